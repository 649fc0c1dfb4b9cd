#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Ads/AdDelegateMetadata.h"
#include "Core/Scripts/Core/Ads/BannerDelegate.h"

#include "Platform/Engine/DataAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QVR::Ads {

class AdManager;

// One ad network: an asset that makes the network's interstitial, rewarded and banner units. A null
// unit means the network cannot serve that kind on this device.
class AdNetwork : public Engine::DataAsset {
public:
    struct BannerMetaData {
        std::string location;
        Core::Ads::BannerDelegate::Position position = Core::Ads::BannerDelegate::Position::None;
    };

    static constexpr const char* AdNetwork_QVNative = "AdNetwork_QVNative";

    std::optional<std::string> networkName;
    // The network supplies the default banner.
    bool bannerAds = false;
    AdManager* adManager = nullptr;

    const std::shared_ptr<Core::Ads::BannerDelegate>& Banner() const { return banner_; }

    virtual void Init(AdManager& manager) = 0;
    virtual std::shared_ptr<Core::Ads::AdDelegate> CreateInterstitialDelegate(const AdDelegateMetadata* metadata) = 0;
    virtual std::shared_ptr<Core::Ads::AdDelegate> CreateRewardedDelegate(const AdDelegateMetadata* metadata) = 0;
    virtual std::optional<std::vector<std::shared_ptr<Core::Ads::BannerDelegate>>> CreateBannerDelegates() = 0;

protected:
    std::shared_ptr<Core::Ads::BannerDelegate> banner_;
};

} // namespace QVR::Ads
