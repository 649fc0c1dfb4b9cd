#pragma once

#include "Core/Scripts/Core/Analytics/IAdEvents.h"
#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <string>

namespace QVR::Core::Analytics {

// The parameter maps that the analytics back-end adapters build from the hub's events.
class AdapterParameters {
public:
    // "placement", "placement_id", "network", "ad_type", then (unless short) "partner" and "bid_value".
    static ParameterMap Ad(const IAdEvents::AdBidDetails& bidDetails, bool shortSet = false);
    // "level_name", then the extra entries; a repeated key throws std::invalid_argument.
    static ParameterMap Level(const std::string& levelName, const ParameterMap& extra);
    static ParameterMap Level(const std::string& levelName, int score);
    // "amount", "item", "item_type", then the extra entries; a repeated key throws.
    static ParameterMap Resource(int amount, const std::string& item, const std::string& itemType,
                                 const ParameterMap& extra);
};

} // namespace QVR::Core::Analytics
