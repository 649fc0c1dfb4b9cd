#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Ads {

class FullscreenAd;

// The winning bid of a loaded full-screen ad.
struct WinningBid {
    std::string auctionId;
    std::string partnerId;
    double price = 0.0;
    std::string lineItemName;
    std::string lineItemId;
};

// Where a banner view sits on the screen.
enum class ScreenLocation { TopLeft, TopCenter, TopRight, Center, BottomLeft, BottomCenter, BottomRight };
const char* ToString(ScreenLocation location);

// The five notifications of a full-screen ad; each names the ad concerned. The SDK delivers every
// one to the listener of the load request and to the listener set on the loaded ad.
class FullscreenAdListener {
public:
    virtual ~FullscreenAdListener() = default;
    virtual void OnAdDidClick(const FullscreenAd& ad) = 0;
    virtual void OnAdDidClose(const FullscreenAd& ad, const std::optional<std::string>& error) = 0;
    virtual void OnAdDidExpire(const FullscreenAd& ad) = 0;
    virtual void OnAdDidReward(const FullscreenAd& ad) = 0;
    virtual void OnAdDidRecordImpression(const FullscreenAd& ad) = 0;
};

struct FullscreenAdLoadRequest {
    std::string placementId;
    std::map<std::string, std::string> keywords;
    std::weak_ptr<FullscreenAdListener> listener;
};

// A result that arrives in a later frame, on the main thread; callers poll it once a frame.
template <typename T>
class Task {
public:
    bool IsCompleted() const { return completed_; }
    const T& Result() const { return result_; }

    void Complete(T result)
    {
        result_ = std::move(result);
        completed_ = true;
    }

private:
    bool completed_ = false;
    T result_{};
};

struct LoadResult {
    std::optional<std::string> error;
    std::shared_ptr<FullscreenAd> ad;
};

struct ShowResult {
    std::optional<std::string> error;
};

struct BannerLoadResult {
    std::optional<std::string> error;
};

// A loaded full-screen ad. It can be shown once; it expires when its script says so.
class FullscreenAd {
public:
    const std::string& placementId() const { return placementId_; }
    const WinningBid& winningBid() const { return bid_; }
    void SetListener(std::weak_ptr<FullscreenAdListener> listener) { adListener_ = std::move(listener); }
    bool IsShowing() const { return showing_; }

    // Completes once the ad has been dismissed, with an error when it could not show.
    std::shared_ptr<Task<ShowResult>> Show();

private:
    friend class AdsSdk;
    friend struct SdkState;

    std::string placementId_;
    WinningBid bid_;
    std::weak_ptr<FullscreenAdListener> requestListener_;
    std::weak_ptr<FullscreenAdListener> adListener_;
    bool shown_ = false;
    bool showing_ = false;
    bool expired_ = false;
    std::uint64_t id_ = 0;
};

// A banner view: loaded at a screen location, then on screen until reset or destroyed.
class BannerView {
public:
    std::shared_ptr<Task<BannerLoadResult>> Load(const std::string& placementId, ScreenLocation location);
    void Reset();
    void Destroy();
    bool IsOnScreen() const { return onScreen_; }

private:
    friend class AdsSdk;
    friend struct SdkState;
    std::uint64_t id_ = 0;
    std::string placementId_;
    ScreenLocation location_ = ScreenLocation::TopRight;
    bool onScreen_ = false;
    bool destroyed_ = false;
};

// The headless stand-in of the ad mediation SDK. Everything it does comes from a script: a load that
// nobody scripted answers "No Fill", a show that nobody scripted fails, and nothing is ever shown or
// paid that the script did not say. Time is the engine's real time, results arrive on the main
// thread in the frame step after the routines, so a routine polling a task sees it one frame later.
class AdsSdk {
public:
    // ---- what the adapter calls ----
    static void SetSubjectToGDPR(bool value);
    static void SetSubjectToCOPPA(bool value);
    static void SetUserHasGivenConsent(bool value);
    static void SetCCPAConsent(bool value);
    static void SetTestMode(bool value);
    // Raises DidStart after the scripted start delay; a second start is ignored.
    static void Start(const std::string& appId, const std::string& appSignature);
    // The error text, or none on success.
    static inline Event<std::optional<std::string>> DidStart;
    // One call per paid impression: the placement and a table of values (it may hold "ilrd", a JSON
    // text, and flat keys).
    static inline Event<std::string, Json> DidReceiveImpressionLevelRevenueData;

    // Throws std::runtime_error when the script says the call fails.
    static std::shared_ptr<Task<LoadResult>> LoadFullscreenAd(FullscreenAdLoadRequest request);
    static std::shared_ptr<BannerView> CreateBannerView();

    // ---- what tests and the headless player script ----
    enum class LoadOutcome { Fill, NoFill, Error, NeverAnswer, Throw, FillWithoutAd };
    struct LoadScript {
        LoadOutcome outcome = LoadOutcome::Fill;
        double delaySeconds = 0.5;
        std::string error = "No Fill";
        WinningBid bid{"auction-1", "admob", 0.002, "line-item", "li-1"};
        // Seconds after the fill at which the ad expires; none: it never does.
        std::optional<double> expiresAfter;
    };
    enum class ShowOutcome { Complete, Error, NeverEnds };
    struct ShowScript {
        ShowOutcome outcome = ShowOutcome::Complete;
        double durationSeconds = 2.0;
        bool reward = false;
        bool click = false;
        std::string error = "Show failed";
        // The revenue table reported with the impression; none: no revenue report.
        std::optional<Json> revenue;
    };
    enum class BannerOutcome { Fill, Error, NeverAnswer };
    struct BannerScript {
        BannerOutcome outcome = BannerOutcome::Fill;
        double delaySeconds = 0.5;
        std::string error = "No Fill";
    };

    // Scripts are consumed in order per placement; when a placement's queue is empty its default
    // answers (set by SetDefault...), and without a default the honest one: "No Fill" for loads, a
    // failed show, a failed banner.
    static void ScriptLoad(const std::string& placementId, LoadScript script);
    static void ScriptShow(const std::string& placementId, ShowScript script);
    static void ScriptBanner(const std::string& placementId, BannerScript script);
    static void SetDefaultLoad(std::optional<LoadScript> script);
    static void SetDefaultShow(std::optional<ShowScript> script);
    // The default of one placement, ahead of the common one.
    static void SetDefaultShow(const std::string& placementId, ShowScript script);
    static void SetDefaultBanner(std::optional<BannerScript> script);
    static void SetStartDelay(double seconds);
    static void SetStartError(std::optional<std::string> error);
    // Ends the ad on screen now, as a player closing it would (the show's script decides the reward).
    static bool DismissShowing();
    // Makes every loaded ad of the placement expire now.
    static void ExpireAds(const std::string& placementId);

    // ---- what tests and the headless player read ----
    struct PrivacyFlags {
        std::optional<bool> gdpr, coppa, consent, ccpa, testMode;
    };
    static PrivacyFlags privacyFlags();
    // Flags as they were at the start call.
    static std::optional<PrivacyFlags> flagsAtStart();
    static bool IsStarted();
    static std::optional<std::string> startedAppId();
    static std::optional<std::string> startedAppSignature();
    static int LoadCount(const std::string& placementId);
    static int ShowCount(const std::string& placementId);
    // The ad on screen, if one is.
    static const FullscreenAd* ShowingAd();
    struct BannerOnScreen {
        std::string placementId;
        ScreenLocation location;
    };
    static std::vector<BannerOnScreen> BannersOnScreen();
    static int BannerViewCount();

    static void Reset();
};

// The SDK's settings record (the app's credentials at the vendor): set by the app's packaging, read
// from "ads_sdk_settings.json" in the persistent data folder when not set.
class AdsSdkSettings {
public:
    struct Record {
        std::string appId;
        std::string appSignature;
    };
    static Record Get();
    static void Set(Record record);
    static void Reset();
    static constexpr const char* FileName = "ads_sdk_settings.json";
};

} // namespace Engine::Ads
