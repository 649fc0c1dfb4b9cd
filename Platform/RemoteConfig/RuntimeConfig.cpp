/*
 * Wraps one JSON object and reads its keys as typed values, giving the caller's default when a key
 * is missing or its value does not convert. The getters go through Find, then accept either the
 * matching JSON type or a string that spells the value; whole numbers share WholeNumber, which
 * also checks the range. The constructor refuses anything but an object, and the lookups rely on
 * that.
 */
#include "Platform/RemoteConfig/RuntimeConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::RemoteConfig {

namespace {

// The entire text must be consumed and fit T. For int, "12" gives 12, while "12 ", "+12", "12.5",
// an empty string and "3000000000" give nothing.
template <typename T>
std::optional<T> ParseWhole(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<T> WholeNumber(const Json& value)
{
    if (value.is_string()) {
        return ParseWhole<T>(value.get<std::string>());
    }
    // Tested before the signed case because is_number_integer is also true for unsigned values,
    // and one above the int64 maximum would turn negative if read as signed. For int, 3000000000
    // exceeds 2147483647 and yields nothing.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(v);
    }
    // Floating-point numbers land here, so even 3.0 is not taken as a whole number.
    return std::nullopt;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which plain char can produce for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

RuntimeConfig::RuntimeConfig(Json values) : values_(std::move(values))
{
    if (!values_.is_object()) {
        throw std::invalid_argument("a remote configuration is a JSON object");
    }
}

const Json* RuntimeConfig::Find(const std::string& key) const
{
    // The result points into values_, so it must not be kept past the life or reassignment of this
    // configuration.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool RuntimeConfig::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::vector<std::string> RuntimeConfig::GetKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& item : values_.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

bool RuntimeConfig::GetBool(const std::string& key, bool defaultValue) const
{
    const Json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    // Case is ignored, so "TRUE" counts as true. Numbers are not converted: 1 gives the default.
    if (value->is_string()) {
        const std::string text = Lower(value->get<std::string>());
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
    }
    return defaultValue;
}

int RuntimeConfig::GetInt(const std::string& key, int defaultValue) const
{
    const Json* value = Find(key);
    return value == nullptr ? defaultValue : WholeNumber<int>(*value).value_or(defaultValue);
}

std::int64_t RuntimeConfig::GetLong(const std::string& key, std::int64_t defaultValue) const
{
    const Json* value = Find(key);
    return value == nullptr ? defaultValue : WholeNumber<std::int64_t>(*value).value_or(defaultValue);
}

float RuntimeConfig::GetFloat(const std::string& key, float defaultValue) const
{
    const Json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->is_number()) {
        return static_cast<float>(value->get<double>());
    }
    if (value->is_string()) {
        return ParseWhole<float>(value->get<std::string>()).value_or(defaultValue);
    }
    return defaultValue;
}

std::string RuntimeConfig::GetString(const std::string& key, const std::string& defaultValue) const
{
    const Json* value = Find(key);
    // A JSON null reads as missing here, although HasKey reports true for it and GetJson passes it
    // to DumpJson.
    if (value == nullptr || value->is_null()) {
        return defaultValue;
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    return DumpJson(*value);
}

std::string RuntimeConfig::GetJson(const std::string& key, const std::string& defaultValue) const
{
    const Json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    // A string is returned without quotes or escapes, so JSON text stored inside a string value
    // comes out ready to parse.
    if (value->is_string()) {
        return value->get<std::string>();
    }
    return DumpJson(*value);
}

} // namespace Engine::RemoteConfig
