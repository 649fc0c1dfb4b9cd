/*
 * Decides when interstitial, rewarded, house native and banner ads may show, and runs the shows as
 * coroutines on the QVRManager instance. Ad units, pacing times and running flags are shared
 * static state. Full-screen shows raise a running flag for their duration, which the interstitial
 * checks consult, and both kinds restart the interstitial pacing. The start-up functions open each
 * ad kind behind a remote switch, and scene location changes drive the banners.
 */
#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

#include <algorithm>

namespace QVR::Core::Modules {

Engine::Ref<Ads_Core> Ads_Core::instance_;
Logging::QVLog& Ads_Core::logger = Logging::QVLog::Ads;

namespace {

constexpr float OverlayLimitSeconds = 5.0f;
// Tolerance of the pacing test, as the engine's waits have.
constexpr double PacingTolerance = 1e-4;

// Each accessor fetches its variable by key. One added here also needs a call in the initialiser
// below to be created during static initialisation.
RC_Variable<int>& InterstitialTimeIntervalVar() { return RC_Variable<int>::Get("interstitial_time_interval"); }
RC_Variable<bool>& EnableInterstitialVar() { return RC_Variable<bool>::Get("enable_interstitial_ads"); }
RC_Variable<bool>& EnableRewardedVar() { return RC_Variable<bool>::Get("enable_rewarded_ads"); }
RC_Variable<bool>& EnableBannerVar() { return RC_Variable<bool>::Get("enable_banner_ads"); }
RC_Variable<int>& NativeAdStartVar() { return RC_Variable<int>::Get("native_ad_start"); }
RC_Variable<int>& NativeAdIntervalVar() { return RC_Variable<int>::Get("native_ad_interval"); }

// Created during static initialisation, as every remote variable of the module is.
[[maybe_unused]] const bool variablesMade = [] {
    InterstitialTimeIntervalVar();
    EnableInterstitialVar();
    EnableRewardedVar();
    EnableBannerVar();
    NativeAdStartVar();
    NativeAdIntervalVar();
    return true;
}();

Engine::Transform* HostTransform()
{
    QVRManager* host = QVRManager::Instance();
    return host != nullptr ? &host->transform() : nullptr;
}

} // namespace

void Ads_Core::ResetStatics()
{
    Interstitial.reset();
    RewardedAd.reset();
    QvNativeAd.reset();
    Banner.reset();
    CanShowInterstitialAd_Delegate = nullptr;
    CanShowBannerAd_Delegate = nullptr;
    nextInterstitialTime = Engine::DateTime::MinValue;
    qvNativeAdSkipsCount = 0;
    // A time before the clock's start, so the pacing test lets the first interstitial through.
    nextInterstitialRealtime_ = -1.0;
    interstitialShowRunning_ = false;
    rewardedShowRunning_ = false;
    requestedBanner_.reset();
}

Ads_Core* Ads_Core::Instance() { return instance_.get(); }

// Unlike ResetStatics, this leaves the ad units, the permission delegates and the native skip
// count as they are.
void Ads_Core::SetInstance(Ads_Core* instance)
{
    instance_.Reset(instance);
    // A module (re)published starts a launch: nothing paced, nothing showing.
    nextInterstitialRealtime_ = -1.0;
    interstitialShowRunning_ = false;
    rewardedShowRunning_ = false;
    requestedBanner_.reset();
}

// Does something only when automatic loading is switched off for the module.
void Ads_Core::LoadInterstitial()
{
    Ads_Core* module = Instance();
    if (module != nullptr && !module->autoLoadInterstitial && Interstitial) {
        Interstitial->LoadAd();
    }
}

// ---- interstitial ----

bool Ads_Core::AnotherAdShows()
{
    const auto showing = [](const std::shared_ptr<Ads::AdDelegate>& unit) {
        return unit && unit->State() == Ads::AdDelegateState::Showing;
    };
    // The flags cover the stretch before a unit reports Showing, as they are raised before ShowAd
    // is called. Banners and the native ad do not count here.
    return interstitialShowRunning_ || rewardedShowRunning_ || showing(Interstitial) || showing(RewardedAd);
}

bool Ads_Core::CanShowInterstitial()
{
    if (Instance() == nullptr || !Interstitial) {
        logger.LogError("Ads module not initialized yet");
        return false;
    }
    if (AnotherAdShows()) {
        logger.Log("Already another ad is showing. Try again after this ad finishes");
        return false;
    }
    // With the next show due at 60.0, a clock of 59.99995 passes thanks to the tolerance, while
    // 59.9 is refused.
    if (Engine::Time::realtimeSinceStartup() + PacingTolerance < nextInterstitialRealtime_) {
        logger.LogError("Ad will be allowed to display after " + nextInterstitialTime.ToString());
        return false;
    }
    // The game's delegate is asked last, once the module's own checks have passed; without a
    // delegate the answer is yes.
    return CanShowInterstitialAd_Delegate ? CanShowInterstitialAd_Delegate() : true;
}

// A positive time overrides the configured interval for this one wait; zero or less uses the
// interval. At clock 100 with an interval of 30, passing 0 allows the next show at 130 and passing
// 5 at 105.
void Ads_Core::ResetInterstitialTime(float time)
{
    const int interval = InterstitialTimeIntervalVar().Value(interstitialTimeInterval);
    interstitialTimeInterval = interval;
    const double seconds = time > 0.0f ? static_cast<double>(time) : static_cast<double>(interval);
    nextInterstitialRealtime_ = Engine::Time::realtimeSinceStartup() + seconds;
    // The wall-clock time serves the refusal message only; the pacing test compares the real-time
    // value, which a changed system clock does not move.
    nextInterstitialTime = Engine::Clock::Now().AddSeconds(seconds);
}

// The callback also runs when no ad shows, so callers can continue their flow from it. Without a
// host it runs at once, inside this call.
void Ads_Core::ShowInterstitial(std::function<void()> afterAd)
{
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        if (afterAd) {
            afterAd();
        }
        return;
    }
    host->StartCoroutine(ShowInterstitialAsync(std::move(afterAd)));
}

Engine::Routine Ads_Core::ShowInterstitialAsync(std::function<void()> afterAd)
{
    // The order matters: CanShowInterstitial returns false for a missing unit, so the pointer is
    // dereferenced only when it is set.
    if (CanShowInterstitial() && Interstitial->IsReady()) {
        // Held for the whole show, so the unit outlives a world that drops the statics.
        const std::shared_ptr<Ads::AdDelegate> unit = Interstitial;
        // A guard object lowers the flag even when the coroutine is destroyed in mid-show. It ends
        // with this block, so the flag is already down when the callback below runs.
        struct Running {
            Running() { interstitialShowRunning_ = true; }
            ~Running() { interstitialShowRunning_ = false; }
        } running;
        co_await UI::AsyncOperationUI::Show(unit->ShowAd(), HostTransform(), OverlayLimitSeconds).Run();
        // Asked for after the wait, since the module may have gone during the show. The pacing
        // interval thus counts from the end of the interstitial.
        if (Ads_Core* module = Instance()) {
            module->ResetInterstitialTime(0.0f);
        }
    }
    if (afterAd) {
        afterAd();
    }
}

bool Ads_Core::IsInterstitialReady() { return Interstitial && Interstitial->IsReady(); }

// ---- rewarded ----

bool Ads_Core::IsRewardedAdReady() { return RewardedAd && RewardedAd->IsReady(); }

void Ads_Core::ShowRewarded(RewardCallback afterAd)
{
    // A null host stands for each of three refusals: no ad ready, a rewarded show already running,
    // or no manager. They all answer the callback with false below.
    QVRManager* host = IsRewardedAdReady() && !rewardedShowRunning_ ? QVRManager::Instance() : nullptr;
    if (rewardedShowRunning_) {
        // One rewarded show at a time: a second ask would otherwise hear the first show's reward.
        logger.Log("Already another ad is showing. Try again after this ad finishes");
    }
    if (host == nullptr) {
        if (afterAd) {
            afterAd(false);
        }
        return;
    }
    host->StartCoroutine(ShowRewardedAsync(std::move(afterAd)));
}

Engine::Routine Ads_Core::ShowRewardedAsync(RewardCallback afterAd)
{
    const std::shared_ptr<Ads::AdDelegate> unit = RewardedAd;
    if (!unit || !unit->IsReady()) {
        if (afterAd) {
            afterAd(false);
        }
        co_return;
    }
    // Listens for this show only, also when the routine is stopped half-way.
    struct Running {
        Engine::Subscription finished;
        Running() { rewardedShowRunning_ = true; }
        ~Running() { rewardedShowRunning_ = false; }
    } running;
    // Pacing restarts before the show here, so the interstitial interval counts from the start of
    // a rewarded ad.
    if (Ads_Core* module = Instance()) {
        module->ResetInterstitialTime(0.0f);
    }
    if (afterAd) {
        // Shared rather than captured by value, so that copies of the listener see one flag and
        // the const call operator can still set it.
        auto answered = std::make_shared<bool>(false);
        running.finished = Ads::AdDelegate::OnAdFinished.Listen([unit, afterAd, answered](bool reward) {
            // Only the finish of one of this waterfall's units, and only once.
            const Ads::AdDelegate* finishing = Ads::AdDelegate::FinishingUnit();
            if (*answered || finishing == nullptr || !unit->Holds(*finishing)) {
                return;
            }
            *answered = true;
            // The flag is set before this call, so a finish raised from within the callback cannot
            // answer a second time.
            afterAd(reward);
        });
    }
    co_await UI::AsyncOperationUI::Show(unit->ShowAd(), HostTransform(), OverlayLimitSeconds).Run();
}

// ---- start-up gates ----

void Ads_Core::InitInterstitialAds()
{
    // A first value for calls made before the remote configuration is there; the routine started
    // next reads it again afterwards. Both happen even when interstitials are switched off.
    qvNativeAdSkipsCount = NativeAdStartVar().Value(0);
    if (QVRManager* host = QVRManager::Instance()) {
        host->StartCoroutine(CacheNativeAdsConfig());
    }
    if (Instance() != nullptr && EnableInterstitialVar().Value(true)) {
        InitInterstitial();
    }
}

void Ads_Core::InitRewardedAds()
{
    if (Instance() != nullptr && EnableRewardedVar().Value(true)) {
        InitRewarded();
    }
}

void Ads_Core::InitBannerAds()
{
    if (Instance() != nullptr && EnableBannerVar().Value(true)) {
        InitBanner();
    }
}

Engine::Routine Ads_Core::CacheNativeAdsConfig()
{
    // Checks once per frame and has no time limit, so it waits as long as the configuration stays
    // uninitialised.
    while (!RemoteConfig_Core::IsInitialized()) {
        co_await Engine::NextFrame{};
    }
    qvNativeAdSkipsCount = NativeAdStartVar().Value(0);
}

// ---- house native ad ----

bool Ads_Core::ShowQvNativeAd(std::function<void()> afterAd, bool force)
{
    bool mayShow = true;
    if (!force) {
        // With a count of 2, two unforced calls are skipped and the third may show. If no ad is
        // ready then, the count goes on below zero and later calls stay allowed. A forced call
        // does not use up a skip.
        const std::int32_t skips = qvNativeAdSkipsCount;
        qvNativeAdSkipsCount = skips - 1;
        mayShow = skips <= 0;
    }
    QVRManager* host = QVRManager::Instance();
    if (mayShow && QvNativeAd && QvNativeAd->IsReady() && host != nullptr) {
        host->StartCoroutine(ShowQvNativeAdAsync(QvNativeAd, std::move(afterAd)));
        // Forced shows restart the count as well. A negative interval is treated as 0, which skips
        // nothing.
        qvNativeAdSkipsCount = std::max(0, NativeAdIntervalVar().Value(0));
        return true;
    }
    // Reached by skipped calls too, so loading is requested before the ad's turn comes.
    if (QvNativeAd) {
        QvNativeAd->LoadAd();
    }
    if (afterAd) {
        afterAd();
    }
    return false;
}

Engine::Routine Ads_Core::ShowQvNativeAdAsync(std::shared_ptr<Ads::AdDelegate> unit, std::function<void()> afterAd)
{
    co_await unit->ShowAd();
    // The next ad is requested before the callback, which may itself ask for another show.
    unit->LoadAd();
    if (afterAd) {
        afterAd();
    }
}

// ---- banners ----

bool Ads_Core::CanShowBanner()
{
    if (Instance() == nullptr || !Banner) {
        logger.LogError("Banner Ads not initialized yet");
        return false;
    }
    if (QVRManager::IsTV()) {
        logger.Log("Ads are not allowed on TV");
        return false;
    }
    if (ProxyAnalytics_Core::IsActivePeer()) {
        Engine::Debug::LogError("Player is active BrightData Peer");
        return false;
    }
    return CanShowBannerAd_Delegate ? CanShowBannerAd_Delegate() : true;
}

void Ads_Core::RegisterBannerSceneLocation(const std::optional<std::string>& sceneLocation,
                                           Ads::BannerDelegate::Position position,
                                           std::shared_ptr<Ads::BannerDelegate> banner)
{
    // A location without a name registers nothing. Registering a known one again replaces both its
    // banner and its position.
    if (!sceneLocation || sceneLocation->empty()) {
        return;
    }
    // The banner may be null; RegisterSceneLocation then uses the default one. The two maps are
    // filled together, because the position map decides whether a location is known.
    Ads::BannerDelegate::SceneLocationToBanner[*sceneLocation] = std::move(banner);
    Ads::BannerDelegate::SceneLocationToPosition[*sceneLocation] = position;
}

// A known location shows its banner unless one is already up or loading. Everything else,
// including a known location where CanShowBanner refuses, falls through to the hiding part at the
// end.
void Ads_Core::RegisterSceneLocation(std::optional<std::string> location)
{
    using Ads::BannerDelegate;
    const bool pending = requestedBanner_ && requestedBanner_->State() == Ads::AdDelegateState::Loading;
    if (location && !location->empty()) {
        const auto position = BannerDelegate::SceneLocationToPosition.find(*location);
        if (position != BannerDelegate::SceneLocationToPosition.end()) {
            std::shared_ptr<BannerDelegate> banner = BannerDelegate::SceneLocationToBanner[*location];
            if (!banner) {
                banner = Banner;
            }
            if (banner && CanShowBanner()) {
                // A banner on screen, or one on its way there, stays where it is.
                if (BannerDelegate::ActiveBanner() != nullptr || pending) {
                    return;
                }
                logger.Log("Show Banner : " + *location);
                // Remembered so that a later location change can call off a banner that is still
                // loading and therefore not active yet.
                requestedBanner_ = banner;
                banner->Show(position->second);
                return;
            }
        }
    }
    logger.Log("Hide Banner : " + location.value_or(""));
    // The banner on screen is hidden first; the pending one is considered only when none is
    // active.
    if (BannerDelegate* active = BannerDelegate::ActiveBanner()) {
        active->Hide();
    } else if (pending) {
        // Still loading for the location just left: it must not come up over the next one.
        requestedBanner_->Hide();
    }
}

// Shows the default banner directly, without asking CanShowBanner and without recording it as the
// requested one.
void Ads_Core::ShowBannerAd(Ads::BannerDelegate::Position position)
{
    if (Banner) {
        Banner->Show(position);
    }
}

} // namespace QVR::Core::Modules
