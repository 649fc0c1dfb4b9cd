/*
 * Builds the key-value maps that describe ads, levels and resources for analytics. The fixed keys
 * go in first and the caller's extra entries follow through Append, so a clash with a fixed key
 * surfaces while the extras are being added.
 */
#include "Core/Scripts/Core/Analytics/AdapterParameters.h"

namespace QVR::Core::Analytics {

namespace {

// Changes the map in place and returns a reference to it; the callers return by value, so they
// hand out a copy and not a reference to their local.
ParameterMap& Append(ParameterMap& map, const ParameterMap& extra)
{
    for (const auto& [key, value] : extra) {
        map.Add(key, value);
    }
    return map;
}

} // namespace

ParameterMap AdapterParameters::Ad(const IAdEvents::AdBidDetails& bidDetails, bool shortSet)
{
    ParameterMap map{{"placement", bidDetails.Placement()},
                     {"placement_id", bidDetails.PlacementId()},
                     {"network", bidDetails.Network()},
                     {"ad_type", bidDetails.AdType()}};
    // The short set has 4 entries, the full set 6.
    if (!shortSet) {
        map.Add("partner", bidDetails.Partner());
        map.Add("bid_value", bidDetails.BidValue());
    }
    return map;
}

ParameterMap AdapterParameters::Level(const std::string& levelName, const ParameterMap& extra)
{
    ParameterMap map{{"level_name", levelName}};
    return Append(map, extra);
}

ParameterMap AdapterParameters::Level(const std::string& levelName, int score)
{
    return ParameterMap{{"level_name", levelName}, {"score", score}};
}

ParameterMap AdapterParameters::Resource(int amount, const std::string& item, const std::string& itemType,
                                         const ParameterMap& extra)
{
    ParameterMap map{{"amount", amount}, {"item", item}, {"item_type", itemType}};
    return Append(map, extra);
}

} // namespace QVR::Core::Analytics
