#pragma once

#include "Core/Scripts/Core/Ads/AdNetwork.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QVR::Ads::Helium {

// The ad network over the ad mediation SDK: registers the banner locations, starts the SDK 3 s
// after its own start-up, reports impression-level revenue, and makes the units.
class AdNetwork_Helium : public AdNetwork {
public:
    static constexpr const char* AD_NETWORK = "helium";
    static constexpr double StartDelaySeconds = 3.0;

    std::string InterstitialPlacement;
    std::string RewardedPlacement;
    std::string BannerPlacement;
    std::vector<BannerMetaData> bannerMetaDatas;
    bool SetGDPR = false;
    bool SetCOPPA = false;
    bool SetUserConsent = false;
    bool SetCCPAConsent = false;

    // The SDK has reported its start, with or without an error.
    static inline bool IsInitialized = false;

    void Init(AdManager& manager) override;
    void RegisterBannerMetaData();
    std::shared_ptr<Core::Ads::AdDelegate> CreateInterstitialDelegate(const AdDelegateMetadata* metadata) override;
    std::shared_ptr<Core::Ads::AdDelegate> CreateRewardedDelegate(const AdDelegateMetadata* metadata) override;
    std::optional<std::vector<std::shared_ptr<Core::Ads::BannerDelegate>>> CreateBannerDelegates() override;

    static void DidStartHelium(const std::optional<std::string>& error);
    static void LogAdRevenueData(const std::string& placement, const Engine::Json& table);
    static void ResetStatics();

private:
    Engine::Routine LoadAsync();

    Engine::Subscription startListener_;
    Engine::Subscription revenueListener_;
};

} // namespace QVR::Ads::Helium
