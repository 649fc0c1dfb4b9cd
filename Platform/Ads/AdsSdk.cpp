/*
 * Plays out full-screen ads, banners and SDK start-up from scripts, against the engine's real-time
 * clock. Calls on AdsSdk, FullscreenAd and BannerView change one shared SdkState, pick a script
 * and queue their outcome as a timed action; TweenStep later runs the due actions, which complete
 * tasks, notify listeners and raise events. A task is therefore still open when the call returns
 * it. Scripts and defaults must be set before the load or show that should use them, because the
 * choice is made at the call. The settings record lives in a separate slot that resetting the SDK
 * leaves alone.
 */
#include "Platform/Ads/AdsSdk.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Engine::Ads {

namespace {
// Pairs each enumerator with its text; a new ScreenLocation needs an entry here too.
constexpr auto ScreenLocationNames = Engine::NamesOf<ScreenLocation>({{ScreenLocation::TopLeft, "TopLeft"},
                                                                      {ScreenLocation::TopCenter, "TopCenter"},
                                                                      {ScreenLocation::TopRight, "TopRight"},
                                                                      {ScreenLocation::Center, "Center"},
                                                                      {ScreenLocation::BottomLeft, "BottomLeft"},
                                                                      {ScreenLocation::BottomCenter, "BottomCenter"},
                                                                      {ScreenLocation::BottomRight, "BottomRight"}});
} // namespace

const char* ToString(ScreenLocation location)
{
    return Engine::TextForm::Enum(ScreenLocationNames, location, "TopRight");
}

// Everything the ads SDK remembers between calls. It sits outside the unnamed namespaces because
// FullscreenAd and BannerView name it as a friend, which lets it reach their private fields.
struct SdkState : Subsystem {
    // One queued action. The order number breaks ties between equal times and is also the handle
    // that Cancel looks for.
    struct Due {
        double at = 0.0;
        std::uint64_t order = 0;
        std::function<void()> action;
    };

    // Each flag is optional, so one that was never set stays distinct from one set to false.
    AdsSdk::PrivacyFlags flags;
    // Filled by the first Start call, and its presence is what marks the SDK as already started.
    std::optional<AdsSdk::PrivacyFlags> flagsAtStart;
    bool started = false;
    std::optional<std::string> appId;
    std::optional<std::string> appSignature;
    double startDelay = 0.5;
    std::optional<std::string> startError;

    std::map<std::string, std::deque<AdsSdk::LoadScript>> loads;
    std::map<std::string, std::deque<AdsSdk::ShowScript>> shows;
    std::map<std::string, std::deque<AdsSdk::BannerScript>> banners;
    std::optional<AdsSdk::LoadScript> defaultLoad;
    std::optional<AdsSdk::ShowScript> defaultShow;
    // Defaults for single placements; these come after the placement's queue and before
    // defaultShow.
    std::map<std::string, AdsSdk::ShowScript> placementShows;
    std::optional<AdsSdk::BannerScript> defaultBanner;
    std::map<std::string, int> loadCounts;
    std::map<std::string, int> showCounts;

    // Weak references, so the lists keep no ad or view alive. Entries whose object is gone stay
    // until Reset, so readers must lock each one and skip the empty ones.
    std::vector<std::weak_ptr<FullscreenAd>> ads;
    std::vector<std::weak_ptr<BannerView>> views;
    // The ad on screen and how its show ends.
    std::shared_ptr<FullscreenAd> showing;
    // Set together with showing and showingScript in Show, and taken out again in FinishShow.
    std::shared_ptr<Task<ShowResult>> showingTask;
    AdsSdk::ShowScript showingScript;
    // Order number of the queued end of the current show. Order numbers start at 1, so the initial
    // 0 matches no entry.
    std::uint64_t showingEnd = 0;

    std::vector<Due> due;
    std::uint64_t nextOrder = 0;
    std::uint64_t nextId = 0;

    static SdkState& Get()
    {
        static SdkState state;
        // The static initializer registers the state exactly once, on the first Get, however often
        // Get is called.
        static const bool registered = (World::AddSubsystem(state), true);
        (void)registered;
        return state;
    }

    // Queues an action and returns its handle. A negative delay counts as zero, and even a zero
    // delay waits for a TweenStep, so callers get their task back before it completes.
    std::uint64_t After(double seconds, std::function<void()> action)
    {
        const std::uint64_t order = ++nextOrder;
        due.push_back({Time::realtimeSinceStartup() + std::max(0.0, seconds), order, std::move(action)});
        return order;
    }

    // Does nothing when the action has already run or the number was never given out.
    void Cancel(std::uint64_t order)
    {
        due.erase(std::remove_if(due.begin(), due.end(), [order](const Due& d) { return d.order == order; }),
                  due.end());
    }

    // After the frame's routines: every result that is due, in the order it became due.
    void TweenStep() override
    {
        // The small margin lets rounding not cost a frame: an action due at 2.0 runs when the
        // clock reads 1.9999995, since 2.0000005 is past it.
        const double now = Time::realtimeSinceStartup() + 1e-6;
        // Due entries are moved out before any runs, because an action may call After and grow the
        // due list, which would invalidate an iterator over it. Whatever an action queues waits
        // for a later step, even with no delay.
        std::vector<Due> ready;
        for (auto it = due.begin(); it != due.end();) {
            if (it->at <= now) {
                ready.push_back(std::move(*it));
                it = due.erase(it);
            } else {
                ++it;
            }
        }
        // Equal times fall back to queueing order, so a show of zero length still reports its
        // impression before its close.
        std::sort(ready.begin(), ready.end(),
                  [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
        for (Due& d : ready) {
            // An exception from one listener or handler is logged here, so the remaining due
            // actions still run.
            try {
                d.action();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }

    // Assigning a fresh value also empties the queue, so tasks still waiting on a queued action
    // never complete. The temporary is not registered, because registration happens in Get.
    void Reset() override { *this = SdkStateValues(); }

    // Every field back to its first value; the registration stays.
    static SdkState SdkStateValues() { return SdkState(); }

    // Every notification reaches the request's listener and the ad's own.
    template <typename F>
    static void Notify(const std::shared_ptr<FullscreenAd>& ad, F call)
    {
        // Both listeners are locked before either is called, so neither can be destroyed by what
        // the other does. A listener that is gone is skipped, and one object set in both places is
        // called twice.
        const auto request = ad->requestListener_.lock();
        const auto own = ad->adListener_.lock();
        if (request) {
            call(*request);
        }
        if (own) {
            call(*own);
        }
    }

    // Ends the current show in a fixed order: reward if scripted, then close, then task
    // completion. A caller that sees the task completed can rely on the listeners having been told
    // already.
    void FinishShow(bool dismissedByPlayer)
    {
        (void)dismissedByPlayer;
        // The show's state is moved out and cleared before any listener runs, so a listener may
        // start another ad from its close notification without meeting "Another ad is showing" or
        // having its new show wiped.
        const std::shared_ptr<FullscreenAd> ad = std::move(showing);
        const std::shared_ptr<Task<ShowResult>> task = std::move(showingTask);
        // A copy, because a show started by a listener overwrites showingScript.
        const AdsSdk::ShowScript script = showingScript;
        showing.reset();
        showingTask.reset();
        if (!ad) {
            return;
        }
        ad->showing_ = false;
        if (script.reward) {
            Notify(ad, [&](FullscreenAdListener& l) { l.OnAdDidReward(*ad); });
        }
        Notify(ad, [&](FullscreenAdListener& l) { l.OnAdDidClose(*ad, std::nullopt); });
        task->Complete(ShowResult{});
    }
};

namespace {

// Picks the script for one request: the front of the placement's queue, which is used up, or else
// the fallback, which is copied and can answer any number of times. With two queued scripts and a
// default, the third request gets the default. The result is empty when there is neither.
template <typename Script>
std::optional<Script> Take(std::map<std::string, std::deque<Script>>& queues, const std::string& placementId,
                           const std::optional<Script>& fallback)
{
    auto it = queues.find(placementId);
    if (it != queues.end() && !it->second.empty()) {
        Script script = std::move(it->second.front());
        it->second.pop_front();
        return script;
    }
    return fallback;
}

// A function-local slot for the record given to Set; empty means that Get reads the file.
std::optional<AdsSdkSettings::Record>& SettingsSlot()
{
    static std::optional<AdsSdkSettings::Record> record;
    return record;
}

} // namespace

// Checks the ad, picks a script and queues the show's events. Each refusal comes back as a task
// that completes with an error in a later step, not as an exception.
std::shared_ptr<Task<ShowResult>> FullscreenAd::Show()
{
    SdkState& s = SdkState::Get();
    auto task = std::make_shared<Task<ShowResult>>();
    std::shared_ptr<FullscreenAd> self;
    // The state needs a shared pointer to keep the ad alive on screen, and this finds the one that
    // owns this object. The list is emptied by Reset, so an ad loaded before a Reset is refused
    // here.
    for (const auto& weak : s.ads) {
        if (auto ad = weak.lock(); ad && ad.get() == this) {
            self = ad;
        }
    }
    const auto fail = [&](std::string error) {
        s.After(0.0, [task, error] { task->Complete(ShowResult{error}); });
        return task;
    };
    if (!self) {
        return fail("Ad is not known to the SDK");
    }
    if (shown_) {
        return fail("Ad already shown");
    }
    if (expired_) {
        return fail("Ad expired");
    }
    if (s.showing) {
        return fail("Another ad is showing");
    }
    // Counted only after the checks above, so a refused repeat, an expired ad or a show during
    // another one leaves the count unchanged, while a show with no script still counts.
    ++s.showCounts[placementId_];
    const auto own = s.placementShows.find(placementId_);
    const std::optional<AdsSdk::ShowScript> script =
        Take(s.shows, placementId_, own != s.placementShows.end() ? own->second : s.defaultShow);
    // The ad is not marked as shown here, so it can be tried again once a script exists.
    if (!script) {
        return fail("No show scripted for placement " + placementId_);
    }
    // A scripted failure uses the ad up: the next Show answers "Ad already shown".
    if (script->outcome == AdsSdk::ShowOutcome::Error) {
        shown_ = true;
        return fail(script->error);
    }
    shown_ = true;
    showing_ = true;
    s.showing = self;
    s.showingTask = task;
    s.showingScript = *script;
    // The captured shared pointer keeps the ad alive until its impression is delivered. Listeners
    // hear of the impression before the revenue event is raised.
    s.After(0.0, [self, revenue = script->revenue] {
        SdkState::Notify(self, [&](FullscreenAdListener& l) { l.OnAdDidRecordImpression(*self); });
        if (revenue) {
            AdsSdk::DidReceiveImpressionLevelRevenueData.Invoke(self->placementId_, *revenue);
        }
    });
    // The click falls halfway through: a show of 2.0 seconds reports it at 1.0 and closes at 2.0.
    if (script->click) {
        s.After(script->durationSeconds / 2.0,
                [self] { SdkState::Notify(self, [&](FullscreenAdListener& l) { l.OnAdDidClick(*self); }); });
    }
    // A show that never ends queues no finish and stays on screen until DismissShowing or a reset.
    if (script->outcome == AdsSdk::ShowOutcome::Complete) {
        s.showingEnd = s.After(script->durationSeconds, [] { SdkState::Get().FinishShow(false); });
    }
    return task;
}

std::shared_ptr<Task<BannerLoadResult>> BannerView::Load(const std::string& placementId, ScreenLocation location)
{
    SdkState& s = SdkState::Get();
    auto task = std::make_shared<Task<BannerLoadResult>>();
    placementId_ = placementId;
    location_ = location;
    const std::optional<AdsSdk::BannerScript> script = Take(s.banners, placementId, s.defaultBanner);
    const std::uint64_t id = id_;
    if (!script) {
        s.After(0.0, [task] { task->Complete(BannerLoadResult{"No Fill"}); });
        return task;
    }
    if (script->outcome == AdsSdk::BannerOutcome::NeverAnswer) {
        return task;
    }
    // Finds the view's own entry to hold it weakly, so a pending load does not keep a dropped view
    // alive.
    std::weak_ptr<BannerView> weak;
    for (const auto& v : s.views) {
        if (auto view = v.lock(); view && view->id_ == id) {
            weak = view;
        }
    }
    s.After(script->delaySeconds, [task, weak, script = *script] {
        if (script.outcome == AdsSdk::BannerOutcome::Error) {
            task->Complete(BannerLoadResult{script.error});
            return;
        }
        // A view dropped or destroyed while loading stays off screen, yet the task still completes
        // without an error.
        const auto view = weak.lock();
        if (view && !view->destroyed_) {
            view->onScreen_ = true;
        }
        task->Complete(BannerLoadResult{});
    });
    return task;
}

void BannerView::Reset() { onScreen_ = false; }

// Permanent: later loads on this view can complete, but they no longer put it on screen.
void BannerView::Destroy()
{
    onScreen_ = false;
    destroyed_ = true;
}

void AdsSdk::SetSubjectToGDPR(bool value) { SdkState::Get().flags.gdpr = value; }
void AdsSdk::SetSubjectToCOPPA(bool value) { SdkState::Get().flags.coppa = value; }
void AdsSdk::SetUserHasGivenConsent(bool value) { SdkState::Get().flags.consent = value; }
void AdsSdk::SetCCPAConsent(bool value) { SdkState::Get().flags.ccpa = value; }
void AdsSdk::SetTestMode(bool value) { SdkState::Get().flags.testMode = value; }

// Copies the flags by value, so privacy setters called afterwards change privacyFlags but not
// flagsAtStart.
void AdsSdk::Start(const std::string& appId, const std::string& appSignature)
{
    SdkState& s = SdkState::Get();
    if (s.flagsAtStart) {
        return;
    }
    s.flagsAtStart = s.flags;
    s.appId = appId;
    s.appSignature = appSignature;
    // The delay is fixed now, but the error is read when the action runs, so SetStartError still
    // counts if called before then.
    s.After(s.startDelay, [] {
        SdkState& state = SdkState::Get();
        state.started = true;
        DidStart.Invoke(state.startError);
    });
}

// Picks a script at the call and builds the ad only when the delay has passed. The count goes up
// first, so calls that throw or never answer are counted too.
std::shared_ptr<Task<LoadResult>> AdsSdk::LoadFullscreenAd(FullscreenAdLoadRequest request)
{
    SdkState& s = SdkState::Get();
    ++s.loadCounts[request.placementId];
    std::optional<LoadScript> script = Take(s.loads, request.placementId, s.defaultLoad);
    if (!script) {
        // A default LoadScript means a fill, so the outcome has to be changed; its delay of 0.5
        // seconds and its "No Fill" text are kept.
        script = LoadScript{};
        script->outcome = LoadOutcome::NoFill;
    }
    // Thrown straight from the call, before a task exists.
    if (script->outcome == LoadOutcome::Throw) {
        throw std::runtime_error(script->error);
    }
    auto task = std::make_shared<Task<LoadResult>>();
    if (script->outcome == LoadOutcome::NeverAnswer) {
        return task;
    }
    s.After(script->delaySeconds, [task, request = std::move(request), script = *script] {
        SdkState& state = SdkState::Get();
        if (script.outcome == LoadOutcome::NoFill || script.outcome == LoadOutcome::Error) {
            task->Complete(LoadResult{script.error, nullptr});
            return;
        }
        // Completes with neither error nor ad, so a caller must check the ad pointer as well as
        // the error.
        if (script.outcome == LoadOutcome::FillWithoutAd) {
            task->Complete(LoadResult{});
            return;
        }
        auto ad = std::shared_ptr<FullscreenAd>(new FullscreenAd());
        ad->placementId_ = request.placementId;
        ad->bid_ = script.bid;
        ad->requestListener_ = request.listener;
        ad->id_ = ++state.nextId;
        // Listed before the task completes, so a caller can show the ad as soon as it sees the
        // result.
        state.ads.push_back(ad);
        if (script.expiresAfter) {
            const std::weak_ptr<FullscreenAd> weak = ad;
            // Counted from the fill, not from the request: a delay of 0.5 and an expiry of 3
            // seconds end the ad about 3.5 seconds after the load call. An ad shown or expired
            // earlier is left alone.
            state.After(*script.expiresAfter, [weak] {
                const auto expiring = weak.lock();
                if (!expiring || expiring->shown_ || expiring->expired_) {
                    return;
                }
                expiring->expired_ = true;
                SdkState::Notify(expiring, [&](FullscreenAdListener& l) { l.OnAdDidExpire(*expiring); });
            });
        }
        task->Complete(LoadResult{std::nullopt, ad});
    });
    return task;
}

std::shared_ptr<BannerView> AdsSdk::CreateBannerView()
{
    SdkState& s = SdkState::Get();
    auto view = std::shared_ptr<BannerView>(new BannerView());
    // Ads and views draw from one counter, so their ids never coincide until a reset restarts it.
    view->id_ = ++s.nextId;
    s.views.push_back(view);
    return view;
}

void AdsSdk::ScriptLoad(const std::string& placementId, LoadScript script)
{
    SdkState::Get().loads[placementId].push_back(std::move(script));
}

void AdsSdk::ScriptShow(const std::string& placementId, ShowScript script)
{
    SdkState::Get().shows[placementId].push_back(std::move(script));
}

void AdsSdk::ScriptBanner(const std::string& placementId, BannerScript script)
{
    SdkState::Get().banners[placementId].push_back(std::move(script));
}

void AdsSdk::SetDefaultLoad(std::optional<LoadScript> script) { SdkState::Get().defaultLoad = std::move(script); }
void AdsSdk::SetDefaultShow(std::optional<ShowScript> script) { SdkState::Get().defaultShow = std::move(script); }
void AdsSdk::SetDefaultShow(const std::string& placementId, ShowScript script)
{
    SdkState::Get().placementShows[placementId] = std::move(script);
}
void AdsSdk::SetDefaultBanner(std::optional<BannerScript> script) { SdkState::Get().defaultBanner = std::move(script); }
void AdsSdk::SetStartDelay(double seconds) { SdkState::Get().startDelay = std::max(0.0, seconds); }
void AdsSdk::SetStartError(std::optional<std::string> error) { SdkState::Get().startError = std::move(error); }

// Works at once: the listeners have been called and the show's task is complete when this returns.
// It returns false when nothing is on screen.
bool AdsSdk::DismissShowing()
{
    SdkState& s = SdkState::Get();
    if (!s.showing) {
        return false;
    }
    // Without this the old end would hit a later show: if a 2-second show is dismissed at 0.5 and
    // another starts at 1.0, the leftover entry would close the new one at 2.0.
    s.Cancel(s.showingEnd);
    s.FinishShow(true);
    return true;
}

// Skips ads that were already shown, including the one on screen. Setting the flag before
// notifying also silences the ad's own expiry timer later.
void AdsSdk::ExpireAds(const std::string& placementId)
{
    SdkState& s = SdkState::Get();
    for (const auto& weak : s.ads) {
        const auto ad = weak.lock();
        if (!ad || ad->placementId_ != placementId || ad->shown_ || ad->expired_) {
            continue;
        }
        ad->expired_ = true;
        SdkState::Notify(ad, [&](FullscreenAdListener& l) { l.OnAdDidExpire(*ad); });
    }
}

AdsSdk::PrivacyFlags AdsSdk::privacyFlags() { return SdkState::Get().flags; }
std::optional<AdsSdk::PrivacyFlags> AdsSdk::flagsAtStart() { return SdkState::Get().flagsAtStart; }
bool AdsSdk::IsStarted() { return SdkState::Get().started; }
std::optional<std::string> AdsSdk::startedAppId() { return SdkState::Get().appId; }
std::optional<std::string> AdsSdk::startedAppSignature() { return SdkState::Get().appSignature; }

// Looks up with find, so asking about an unknown placement gives 0 without adding an entry.
int AdsSdk::LoadCount(const std::string& placementId)
{
    const auto& counts = SdkState::Get().loadCounts;
    const auto it = counts.find(placementId);
    return it != counts.end() ? it->second : 0;
}

int AdsSdk::ShowCount(const std::string& placementId)
{
    const auto& counts = SdkState::Get().showCounts;
    const auto it = counts.find(placementId);
    return it != counts.end() ? it->second : 0;
}

// The pointer carries no ownership; the state holds its reference only until the show ends.
const FullscreenAd* AdsSdk::ShowingAd() { return SdkState::Get().showing.get(); }

std::vector<AdsSdk::BannerOnScreen> AdsSdk::BannersOnScreen()
{
    std::vector<BannerOnScreen> out;
    for (const auto& weak : SdkState::Get().views) {
        if (const auto view = weak.lock(); view && view->onScreen_) {
            out.push_back({view->placementId_, view->location_});
        }
    }
    return out;
}

// Counts views that are still held and not destroyed, whether or not they were ever loaded.
int AdsSdk::BannerViewCount()
{
    int count = 0;
    for (const auto& weak : SdkState::Get().views) {
        if (const auto view = weak.lock(); view && !view->destroyed_) {
            ++count;
        }
    }
    return count;
}

// The two events are static members outside SdkState, so their handlers have to be cleared
// separately.
void AdsSdk::Reset()
{
    SdkState::Get().Reset();
    DidStart.Clear();
    DidReceiveImpressionLevelRevenueData.Clear();
}

// A record given to Set wins; otherwise the file is read anew on each call. A file that cannot be
// opened gives an empty record without a log entry.
AdsSdkSettings::Record AdsSdkSettings::Get()
{
    if (SettingsSlot()) {
        return *SettingsSlot();
    }
    const std::filesystem::path path = std::filesystem::path(Application::persistentDataPath()) / FileName;
    std::ifstream in(path);
    if (!in) {
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json node = ParseJson(text.str());
    if (!node.is_object()) {
        Debug::LogError(std::string("Ads SDK: ") + FileName + " is not a JSON object; no app credentials");
        return {};
    }
    Record record;
    // Each field is taken separately, and a missing or non-string value leaves it empty: a text
    // app_id beside a numeric app_signature yields the id and an empty signature.
    if (const auto it = node.find("app_id"); it != node.end() && it->is_string()) {
        record.appId = it->get<std::string>();
    }
    if (const auto it = node.find("app_signature"); it != node.end() && it->is_string()) {
        record.appSignature = it->get<std::string>();
    }
    return record;
}

void AdsSdkSettings::Set(Record record) { SettingsSlot() = std::move(record); }

void AdsSdkSettings::Reset() { SettingsSlot().reset(); }

} // namespace Engine::Ads
