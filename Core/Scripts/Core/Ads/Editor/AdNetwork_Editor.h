#pragma once

#include "Core/Scripts/Core/Ads/AdNetwork.h"
#include "Core/Scripts/QVRManager.h"

#include <vector>

namespace EditorAds {

// The test ad network of debug builds: its units are always loaded and show a plain full-screen
// test panel. A release build gets no units from it.
class AdNetwork_Editor : public QVR::Ads::AdNetwork {
public:
    static constexpr const char* AD_NETWORK = "Editor";

    bool EnabledForEditor = false;
    bool EnabledForDevice = false;
    std::vector<QVR::QVRManager::DeviceFormType> EnableAdsForDeviceType;

    bool CanShowAds() const { return canShowAds_; }
    bool AdsEnabled() const;

    void Init(QVR::Ads::AdManager& manager) override;
    std::shared_ptr<QVR::Core::Ads::AdDelegate>
    CreateInterstitialDelegate(const QVR::Ads::AdDelegateMetadata* metadata) override;
    std::shared_ptr<QVR::Core::Ads::AdDelegate>
    CreateRewardedDelegate(const QVR::Ads::AdDelegateMetadata* metadata) override;
    std::optional<std::vector<std::shared_ptr<QVR::Core::Ads::BannerDelegate>>> CreateBannerDelegates() override
    {
        return std::nullopt;
    }

private:
    std::shared_ptr<QVR::Core::Ads::AdDelegate> Create(bool rewarded);

    bool canShowAds_ = false;
};

} // namespace EditorAds
