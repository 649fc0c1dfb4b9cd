/*
 * Turns stored text into typed values, with an empty optional as the answer to text that does not
 * parse. The four number parsers share one template, which trims, drops a plus and then demands
 * that the whole rest is consumed. Booleans use the same trimming but compare whole words, while
 * JSON falls back from the stored text to the default. No state is kept between calls.
 */
#include "Core/Scripts/Core/DataManagement/ValueText.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

namespace QVR::Core::DataManagement {

namespace {

// The view points into the caller's string, so it must not outlive it. Text of spaces alone gives
// an empty view.
std::string_view Trimmed(const std::string& text)
{
    std::string_view view(text);
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) {
        view.remove_prefix(1);
    }
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) {
        view.remove_suffix(1);
    }
    return view;
}

// from_chars takes a minus but no plus; a plus is dropped only before a digit or point, so "+-1" fails.
std::string_view WithoutPlus(std::string_view view)
{
    if (view.size() >= 2 && view.front() == '+' &&
        (std::isdigit(static_cast<unsigned char>(view[1])) || view[1] == '.')) {
        view.remove_prefix(1);
    }
    return view;
}

template <typename T>
std::optional<T> ParseWhole(const std::string& text)
{
    const std::string_view view = WithoutPlus(Trimmed(text));
    if (view.empty()) {
        return std::nullopt;
    }
    T value{};
    const char* end = view.data() + view.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(view.data(), end, value, std::chars_format::general);
    } else {
        result = std::from_chars(view.data(), end, value, 10);
    }
    // Both tests are needed: "12.5" as an int stops at the point without an error, and
    // "2147483648" is consumed whole but reports out of range for a 32-bit int.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<bool> ValueText::ParseBool(const std::string& text)
{
    const std::string_view view = Trimmed(text);
    if (EqualsIgnoreCase(view, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(view, "False")) {
        return false;
    }
    return std::nullopt;
}

std::optional<int> ValueText::ParseInt(const std::string& text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ValueText::ParseLong(const std::string& text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> ValueText::ParseFloat(const std::string& text) { return ParseWhole<float>(text); }
std::optional<double> ValueText::ParseDouble(const std::string& text) { return ParseWhole<double>(text); }

Engine::Json ValueText::JsonNode(const std::optional<std::string>& stored,
                                 const std::optional<std::string>& defaultText)
{
    // A stored text wins as soon as it parses, so a JSON null there is returned and the default is
    // not tried.
    if (stored) {
        Engine::Json node = Engine::ParseJson(*stored);
        if (!node.is_discarded()) {
            return node;
        }
    }
    if (defaultText) {
        Engine::Json node = Engine::ParseJson(*defaultText);
        if (!node.is_discarded()) {
            return node;
        }
    }
    return Engine::Json();
}

} // namespace QVR::Core::DataManagement
