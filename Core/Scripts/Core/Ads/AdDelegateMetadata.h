#pragma once

#include "Platform/Engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QVR::Ads {

// One entry of the ad configuration document.
struct AdDelegateMetadata {
    std::optional<std::string> network;
    std::optional<std::string> placement;
    std::optional<std::string> type;
    std::optional<std::string> placementId;
    std::int32_t cacheLimit = 0;

    // An entry of the group `group`; absent keys take their defaults, a null entry gives every
    // field empty.
    static AdDelegateMetadata FromJson(const Engine::Json& entry, const std::string& group);
};

} // namespace QVR::Ads
