#include "Core/Scripts/Core/Utils/PreConfigMetadata.h"

#include <algorithm>
#include <cctype>

namespace QVR::Core::Utils {

namespace {

// Null means the key is absent. A key that holds a JSON null still gives a pointer, and the
// converters decide what that means.
const Engine::Json* Member(const Engine::Json& node, const char* key)
{
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

} // namespace

PreConfigMetadata::PreConfigMetadata(const std::optional<Engine::Json>& node)
{
    if (!node || !node->is_object()) {
        return;
    }
    if (const auto* value = Member(*node, "enable_vfr")) {
        enableVfr = AsBool(*value);
    }
    if (const auto* value = Member(*node, "disable_brightdata")) {
        disableBrightData = AsBool(*value);
    }
    if (const auto* value = Member(*node, "disable_promo")) {
        disablePromo = AsBool(*value);
    }
    if (const auto* value = Member(*node, "country")) {
        // A null country is no country: the default stays.
        country = AsText(*value).value_or(country);
    }
    if (const auto* value = Member(*node, "ad_config_url")) {
        adConfigUrl = AsText(*value);
    }
    if (const auto* value = Member(*node, "house_ad_config_url")) {
        qvAdConfigUrl = AsText(*value);
    }
}

bool PreConfigMetadata::AsBool(const Engine::Json& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0.0;
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text == "true";
    }
    return false;
}

std::optional<std::string> PreConfigMetadata::AsText(const Engine::Json& value)
{
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // The number 7 becomes "7".
    return Engine::DumpJson(value);
}

} // namespace QVR::Core::Utils
