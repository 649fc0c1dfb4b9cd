/*
 * Turns one entry of the ad configuration into typed fields, filling absent or null keys with
 * defaults and tolerating values of the wrong JSON type.
 */
#include "Core/Scripts/Core/Ads/AdDelegateMetadata.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace QVR::Ads {

namespace {

// A value's text: a string as it stands, anything else as its JSON text.
std::string TextOf(const Engine::Json& value)
{
    // A number 42 gives "42", so an id written without quotes still works.
    return value.is_string() ? value.get<std::string>() : Engine::DumpJson(value);
}

std::string Text(const Engine::Json& entry, const char* key, const std::string& fallback)
{
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        return fallback;
    }
    return TextOf(*it);
}

std::int32_t ClampToInt(double value)
{
    // NaN would pass both range comparisons below and reach the cast, which is undefined for it.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Truncating first lets 2147483647.5 through as 2147483647; 3000000000 is out of range and
    // gives 0.
    const double truncated = std::trunc(value);
    if (truncated > std::numeric_limits<std::int32_t>::max() || truncated < std::numeric_limits<std::int32_t>::min()) {
        return 0;
    }
    return static_cast<std::int32_t>(truncated);
}

std::int32_t CacheLimit(const Engine::Json& entry)
{
    const auto it = entry.find("cacheLimit");
    if (it == entry.end() || it->is_null()) {
        // A missing limit gives 999, whereas an unusable one gives 0.
        return 999;
    }
    if (it->is_number()) {
        return ClampToInt(it->get<double>());
    }
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12" gives 12, but "12a", "+5" and an empty text give
        // 0.
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    return 0;
}

} // namespace

AdDelegateMetadata AdDelegateMetadata::FromJson(const Engine::Json& entry, const std::string& group)
{
    // Here the text defaults do not apply: the fields stay unset and cacheLimit is 0.
    if (!entry.is_object()) {
        return {};
    }
    AdDelegateMetadata metadata;
    metadata.network = Text(entry, "network", "chartboost");
    metadata.type = Text(entry, "type", "interstitial");
    metadata.placement = Text(entry, "placement", group);
    metadata.placementId = Text(entry, "placementId", "Default");
    metadata.cacheLimit = CacheLimit(entry);
    return metadata;
}

} // namespace QVR::Ads
