/*
 * Loads and shows one full-screen ad at a time and reports its life to the framework and to
 * analytics. LoadAd starts a coroutine that waits for the SDK's start, sends the request, polls
 * its task frame by frame and keeps the resulting ad in Ad, which ShowAd then shows. SDK
 * notifications arrive through two listeners, one given to the request and one to the ad, and
 * Takes decides which of them counts. The notification handlers and the coroutines share Ad, so
 * both compare ad addresses before they clear it.
 */
#include "Ads_Helium/Scripts/HeliumAdDelegate.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Time.h"

#include <exception>

namespace QVR::Ads::Helium {

using Engine::Ads::AdsSdk;
using Engine::Ads::FullscreenAd;

// Passes SDK notifications on to the unit together with the path they came by. It holds the unit
// weakly: the unit owns its listeners, so a strong pointer back would form a cycle and neither
// would be freed.
class HeliumAdDelegate::Listener : public Engine::Ads::FullscreenAdListener {
public:
    Listener(std::weak_ptr<HeliumAdDelegate> unit, Path path) : unit_(std::move(unit)), path_(path) {}

    void OnAdDidClick(const FullscreenAd& ad) override
    {
        Call([&](HeliumAdDelegate& u) { u.OnAdDidClick(ad, path_); });
    }
    void OnAdDidClose(const FullscreenAd& ad, const std::optional<std::string>&) override
    {
        Call([&](HeliumAdDelegate& u) { u.OnAdDidClose(ad, path_); });
    }
    void OnAdDidExpire(const FullscreenAd& ad) override
    {
        Call([&](HeliumAdDelegate& u) { u.OnAdDidExpire(ad, path_); });
    }
    void OnAdDidReward(const FullscreenAd& ad) override
    {
        Call([&](HeliumAdDelegate& u) { u.OnAdDidReward(ad, path_); });
    }
    void OnAdDidRecordImpression(const FullscreenAd& ad) override
    {
        Call([&](HeliumAdDelegate& u) { u.OnAdDidRecordImpression(ad, path_); });
    }

private:
    template <typename F>
    void Call(F f)
    {
        // The locked pointer keeps the unit alive for the length of the call; once the unit is
        // gone, the notification is dropped.
        if (const auto unit = unit_.lock()) {
            f(*unit);
        }
    }

    std::weak_ptr<HeliumAdDelegate> unit_;
    Path path_;
};

HeliumAdDelegate::HeliumAdDelegate(std::string placement, std::string placementId, bool isRewarded)
    : AdDelegate(std::move(placement), std::move(placementId))
{
    adType = isRewarded ? AdType::rewarded : AdType::interstitial;
    network = AdNetwork_Helium::AD_NETWORK;
}

void HeliumAdDelegate::LoadAd()
{
    logger->Log("Loading " + ToString(adType) + " ad for placement: " + placement);
    // One load at a time: asks while one waits for the SDK or its answer join that one.
    if (loadPending_) {
        return;
    }
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        logger->LogError("No framework host to load the " + ToString(adType) + " ad on");
        return;
    }
    // Set before the coroutine starts, so that one which runs to its end at once still leaves the
    // flag cleared.
    loadPending_ = true;
    host->StartCoroutine(LoadAsync());
}

Engine::Routine HeliumAdDelegate::LoadAsync()
{
    // Holds the unit for as long as the coroutine lives, even if its owner lets go of it during a
    // wait.
    const std::shared_ptr<HeliumAdDelegate> self = shared_from_this();
    // Clears loadPending_ on every way out, an exception included. It is declared after self and
    // so destroyed before it, while the unit still exists.
    struct Pending {
        HeliumAdDelegate& unit;
        ~Pending() { unit.loadPending_ = false; }
    } pending{*self};
    // This wait has no time limit; the load timeout below starts counting only once the request
    // has been made.
    while (!AdNetwork_Helium::IsInitialized) {
        co_await Engine::WaitForSecondsRealtime(StartPollSeconds);
    }
    // Made here and not in the constructor, because shared_from_this works only once a shared_ptr
    // owns the object. Later loads reuse both listeners.
    if (!requestListener_) {
        requestListener_ = std::make_shared<Listener>(self, Path::Request);
        adListener_ = std::make_shared<Listener>(self, Path::Ad);
    }
    Engine::Ads::FullscreenAdLoadRequest request{placementId, {}, requestListener_};
    TriggerAdLoadStarted();
    SetState(Core::Ads::AdDelegateState::Loading);
    std::shared_ptr<Engine::Ads::Task<Engine::Ads::LoadResult>> task;
    try {
        task = AdsSdk::LoadFullscreenAd(std::move(request));
    } catch (const std::exception& e) {
        LoadFailed(e.what());
        co_return;
    }
    // Measured in real time, so a paused or scaled game clock does not stretch it: a request made
    // at 12 s is given up at 42 s.
    const double until = Engine::Time::realtimeSinceStartup() + LoadTimeoutSeconds;
    while (!task->IsCompleted() && Engine::Time::realtimeSinceStartup() < until) {
        co_await Engine::NextFrame{};
    }
    // After a timeout nothing reads the task any more, so an answer that comes later is not taken
    // up.
    if (!task->IsCompleted()) {
        LoadFailed("Load timed out after " + std::to_string(static_cast<int>(LoadTimeoutSeconds)) + " s");
        co_return;
    }
    const Engine::Ads::LoadResult& result = task->Result();
    if (result.error) {
        LoadFailed(*result.error);
        co_return;
    }
    Ad = result.ad;
    if (Ad) {
        // From here on the ad reports through its own listener. Remembering it in listenedAd_
        // makes Takes refuse the same news from the request, and the two counters start afresh for
        // the new ad.
        Ad->SetListener(adListener_);
        listenedAd_ = Ad;
        clickCounted_ = impressionCounted_ = false;
    }
    SetState(Core::Ads::AdDelegateState::Loaded);
    TriggerAdLoadComplete(true);
    Core::Analytics::Analytics_Core::Ad.Loaded(GetBidDetails(Ad.get()));
}

// Common end of every failed load. It does not touch Ad, so an ad kept from an earlier load can
// still be shown.
void HeliumAdDelegate::LoadFailed(const std::string& message)
{
    logger->LogError(message);
    SetState(Core::Ads::AdDelegateState::Free);
    TriggerAdLoadComplete(false);
    Core::Analytics::Analytics_Core::Ad.LoadFailed(GetBidDetails(nullptr));
}

Engine::Routine HeliumAdDelegate::ShowAd()
{
    // Without an ad, neither the started nor the finished trigger fires.
    if (!IsReady()) {
        co_return;
    }
    const std::shared_ptr<HeliumAdDelegate> self = shared_from_this();
    // A close or expiry during the show may reset Ad, so this copy keeps the ad alive and
    // identifies it afterwards.
    const std::shared_ptr<FullscreenAd> ad = Ad;
    isReawrded = false;
    TriggerAdStarted();
    const auto task = ad->Show();
    while (!task->IsCompleted()) {
        co_await Engine::NextFrame{};
    }
    if (const auto& error = task->Result().error) {
        logger->LogError(*error);
        Core::Analytics::Analytics_Core::Ad.ShowFailed(GetBidDetails(ad.get()));
        // An ad that failed to show is not shown again.
        if (Ad == ad) {
            // Cleared only while it is still the ad just tried; a load finished in the meantime
            // may have put another one here.
            Ad.reset();
        }
    }
    TriggerAdFinished(isReawrded);
}

Core::Analytics::IAdEvents::AdBidDetails HeliumAdDelegate::GetBidDetails(const FullscreenAd* ad) const
{
    Core::Analytics::IAdEvents::AdBidDetails details(adType, placementId, placement, network);
    // Without an ad, as after a failed load, the details carry no bid value or partner from here.
    if (ad != nullptr) {
        details.SetBidValue(static_cast<float>(ad->winningBid().price));
        details.SetPartner(ad->winningBid().partnerId);
    }
    return details;
}

bool HeliumAdDelegate::Takes(const FullscreenAd& ad, Path path) const
{
    // The ad's own path is accepted for any ad. The request's path counts only for an ad that is
    // not listenedAd_: once an ad has its own listener, a click told by both is taken once.
    return path == Path::Ad || &ad != listenedAd_.get();
}

void HeliumAdDelegate::OnAdDidClick(const FullscreenAd& ad, Path path)
{
    // A second click on the same listened ad is not counted. For an ad without its own listener
    // the flag is neither read nor set.
    if (!Takes(ad, path) || (&ad == listenedAd_.get() && clickCounted_)) {
        return;
    }
    clickCounted_ = clickCounted_ || &ad == listenedAd_.get();
    Core::Analytics::Analytics_Core::Ad.Clicked(GetBidDetails(&ad));
}

void HeliumAdDelegate::OnAdDidClose(const FullscreenAd& ad, Path path)
{
    // The address check keeps a late close of an earlier ad from dropping the one loaded since.
    if (Takes(ad, path) && &ad == Ad.get()) {
        Ad.reset();
    }
}

void HeliumAdDelegate::OnAdDidExpire(const FullscreenAd& ad, Path path)
{
    if (Takes(ad, path) && &ad == Ad.get()) {
        Ad.reset();
        // An expiry also sets the state back to Free, which the close handler does not do.
        SetState(Core::Ads::AdDelegateState::Free);
    }
}

void HeliumAdDelegate::OnAdDidReward(const FullscreenAd& ad, Path path)
{
    if (Takes(ad, path) && &ad == Ad.get()) {
        // ShowAd clears this flag before showing and passes it on when it finishes.
        isReawrded = true;
        Core::Analytics::Analytics_Core::Ad.RewardGranted(GetBidDetails(&ad));
    }
}

void HeliumAdDelegate::OnAdDidRecordImpression(const FullscreenAd& ad, Path path)
{
    // One impression is reported for each listened ad, by the same rule as for clicks.
    if (!Takes(ad, path) || (&ad == listenedAd_.get() && impressionCounted_)) {
        return;
    }
    impressionCounted_ = impressionCounted_ || &ad == listenedAd_.get();
    Core::Analytics::Analytics_Core::Ad.Shown(GetBidDetails(Ad.get()));
}

} // namespace QVR::Ads::Helium
