#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <optional>
#include <string>

namespace QVR::Core::Analytics {

class IAdEvents {
public:
    // What one ad event is about: the unit, its network, and the winning bid once known.
    class AdBidDetails {
    public:
        AdBidDetails(Ads::AdDelegate::AdType adType, std::string placementId, std::string placement,
                     std::string network);

        const std::string& Placement() const { return placement_; }
        const std::string& PlacementId() const { return placementId_; }
        const std::string& Network() const { return network_; }
        // The ad kind's member name: "interstitial" or "rewarded".
        const std::string& AdType() const { return adType_; }
        // "unknown" while no bidder, or an empty one, is set.
        std::string Partner() const;
        void SetPartner(std::optional<std::string> partner) { partner_ = std::move(partner); }
        float BidValue() const { return bidValue_; }
        void SetBidValue(float bidValue) { bidValue_ = bidValue; }

    private:
        std::string placement_;
        std::string placementId_;
        std::string network_;
        std::string adType_;
        std::optional<std::string> partner_;
        float bidValue_ = 0.0f;
    };

    virtual ~IAdEvents() = default;
    virtual void Requested(const AdBidDetails& bidDetails) = 0;
    virtual void Loaded(const AdBidDetails& bidDetails) = 0;
    virtual void Shown(const AdBidDetails& bidDetails) = 0;
    virtual void Clicked(const AdBidDetails& bidDetails) = 0;
    virtual void RewardGranted(const AdBidDetails& bidDetails) = 0;
    virtual void LoadFailed(const AdBidDetails& bidDetails) = 0;
    virtual void ShowFailed(const AdBidDetails& bidDetails) = 0;
    // One ad impression with its revenue.
    virtual void RecordImpression(const ParameterMap& parameters) = 0;
};

} // namespace QVR::Core::Analytics
