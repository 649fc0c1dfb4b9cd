/*
 * Fills in what an ad event is about, turning the ad type into its text once at construction, and
 * answers a fixed fallback name for as long as no bidder is set.
 */
#include "Core/Scripts/Core/Analytics/IAdEvents.h"

#include <utility>

namespace QVR::Core::Analytics {

IAdEvents::AdBidDetails::AdBidDetails(Ads::AdDelegate::AdType adType, std::string placementId, std::string placement,
                                      std::string network)
    : placement_(std::move(placement)), placementId_(std::move(placementId)), network_(std::move(network)),
      adType_(Ads::ToString(adType))
{}

std::string IAdEvents::AdBidDetails::Partner() const
{
    if (!partner_ || partner_->empty()) {
        return "unknown";
    }
    return *partner_;
}

} // namespace QVR::Core::Analytics
