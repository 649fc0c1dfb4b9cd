#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Ads/BannerDelegate.h"
#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Modules {

// Base of the ads module and the one way the rest of the system reaches ads. The concrete module
// publishes itself in its Init and builds the units once the ad configuration is known; until then
// every gate answers false and every show answers at once.
class Ads_Core : public Module {
public:
    // Seconds between interstitials; the remote value replaces it at every pacing reset.
    std::int32_t interstitialTimeInterval = 30;
    // The interstitial waterfall loads by itself once built; when false it loads only on LoadInterstitial.
    bool autoLoadInterstitial = true;

    using RewardCallback = std::function<void(bool)>;
    using BoolDelegate = std::function<bool()>;

    static inline std::shared_ptr<Ads::AdDelegate> Interstitial;
    static inline std::shared_ptr<Ads::AdDelegate> RewardedAd;
    // The maker's house native ad; only a network named "AdNetwork_QVNative" sets it.
    static inline std::shared_ptr<Ads::AdDelegate> QvNativeAd;
    static inline std::shared_ptr<Ads::BannerDelegate> Banner;
    // Optional last vetoes; unset means allowed.
    static inline BoolDelegate CanShowInterstitialAd_Delegate;
    static inline BoolDelegate CanShowBannerAd_Delegate;
    // When the next interstitial may show, on the local clock, for the log text only: the gate
    // itself compares real time since start, which no clock change moves.
    static inline Engine::DateTime nextInterstitialTime = Engine::DateTime::MinValue;
    static inline std::int32_t qvNativeAdSkipsCount = 0;
    static Logging::QVLog& logger;

    static Ads_Core* Instance();

    // ---- the game's and the framework's entry points ----
    static void LoadInterstitial();
    // Shows a ready interstitial inside the please-wait overlay when the gate allows, then runs
    // `afterAd` (may be empty); otherwise `afterAd` runs at once.
    static void ShowInterstitial(std::function<void()> afterAd = {});
    static bool IsRewardedAdReady();
    static bool IsInterstitialReady();
    // `afterAd` (may be empty) hears whether this show earned the reward. With no ready unit, or while
    // another rewarded show runs, it hears false before this returns.
    static void ShowRewarded(RewardCallback afterAd);
    static bool CanShowInterstitial();
    static bool CanShowBanner();
    static void RegisterBannerSceneLocation(const std::optional<std::string>& sceneLocation,
                                            Ads::BannerDelegate::Position position,
                                            std::shared_ptr<Ads::BannerDelegate> banner);
    // Shows or hides the banner for a scene location; called by the host after cross promotion.
    static void RegisterSceneLocation(std::optional<std::string> location);
    static void ShowBannerAd(Ads::BannerDelegate::Position position);
    static bool ShowQvNativeAd(std::function<void()> afterAd, bool force);
    static void UnregisterBanner() {}

    // ---- the module's own steps ----
    // `time` seconds, or the interval when 0 or less.
    void ResetInterstitialTime(float time);
    void InitInterstitialAds();
    void InitRewardedAds();
    void InitBannerAds();
    static void ResetStatics();

protected:
    virtual void InitInterstitial() = 0;
    virtual void InitRewarded() = 0;
    virtual void InitBanner() = 0;

    static void SetInstance(Ads_Core* instance);

private:
    static Engine::Routine ShowInterstitialAsync(std::function<void()> afterAd);
    static Engine::Routine ShowRewardedAsync(RewardCallback afterAd);
    static Engine::Routine CacheNativeAdsConfig();
    static Engine::Routine ShowQvNativeAdAsync(std::shared_ptr<Ads::AdDelegate> unit, std::function<void()> afterAd);
    static bool AnotherAdShows();

    static Engine::Ref<Ads_Core> instance_;
    // Real time since start before which no interstitial shows.
    static inline double nextInterstitialRealtime_ = -1.0;
    // A show routine runs from its start to its end, also before its unit reports Showing.
    static inline bool interstitialShowRunning_ = false;
    static inline bool rewardedShowRunning_ = false;
    // The banner asked to show last; it may still be loading.
    static inline std::shared_ptr<Ads::BannerDelegate> requestedBanner_;
};

} // namespace QVR::Core::Modules
