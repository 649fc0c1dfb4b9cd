#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Analytics {

// One parameter value as the SDK takes it.
using SdkValue = std::variant<std::string, int, double, float, bool>;
// Parameters in the order they were given.
using SdkMap = std::vector<std::pair<std::string, SdkValue>>;

// The analytics and attribution SDK as the program calls it. Nothing is sent anywhere: every call is
// recorded for tests and the player to read, and the two callbacks come only when a test (or the
// default init answer) delivers them. Safe to call from any thread; callbacks run on the thread that
// delivers them, outside the SDK's lock. World::Reset puts it back to its start.
class AnalyticsSdk {
public:
    using AttributionCallback = std::function<void(int code, const SdkMap& attribution)>;
    using InitCompletedCallback = std::function<void(int code)>;

    struct Settings {
        bool debugMode = false;
        bool logEnabled = false;
        bool gdprArea = false;
        bool adPersonalization = false;
        bool adUserData = false;
        bool report2G = false;
        bool coppa = false;
        bool kidsApp = false;
        int attributionWaitInterval = 0; // seconds
        AttributionCallback attributionCallback;
        InitCompletedCallback initCompletedCallback;
    };

    struct RemoteConfigSettings {
        bool enabled = false;
        int mergeType = 0;
        std::map<std::string, std::string> customIds[3];
    };

    struct AdClick {
        std::string adPlatform;
        int adType = 0;
        std::string adId;
        std::string mediationPlatform;
        std::optional<SdkMap> customProperties;
        std::optional<std::string> checkId;
    };

    struct AdImpression {
        std::string adPlatform;
        std::string mediationPlatform;
        std::optional<std::string> adAppId;
        std::string adId;
        int adType = 0;
        double eCPM = 0.0;
        std::string currency;
        bool rendered = false;
        std::optional<SdkMap> customProperties;
        std::optional<std::string> checkId;
    };

    // One call that reached the SDK.
    struct Record {
        enum class Kind { PreInitialize, Initialize, TrackEvent, ReportImmediately, TrackAdClick, TrackAdImpression };
        Kind kind = Kind::TrackEvent;
        std::string name; // the app key of the two start-up calls, the event name of a tracked event
        SdkMap parameters;
        std::optional<Settings> settings;
        std::optional<RemoteConfigSettings> remoteConfig;
        std::optional<AdClick> click;
        std::optional<AdImpression> impression;
    };

    static void PreInitialize(const std::string& appKey);
    // Keeps the callbacks; unless a test said otherwise the init-completed callback answers 0 at once.
    static void Initialize(const std::string& appKey, Settings settings, RemoteConfigSettings remoteConfig);
    static void TrackEvent(const std::string& name, const SdkMap& parameters);
    static void ReportEventsImmediately();
    static void TrackAdClick(const AdClick& click);
    static void TrackAdImpression(const AdImpression& impression);

    // Test controls.
    // The code the init-completed callback gets when Initialize runs; none holds it back until
    // CompleteInitialization.
    static void SetInitAnswer(std::optional<int> code);
    // Delivers the callbacks kept by Initialize, on the calling thread; false when none is kept.
    static bool CompleteInitialization(int code);
    static bool DeliverAttribution(int code, const SdkMap& attribution);
    // Every later call throws std::runtime_error(message), until cleared with none.
    static void FailCalls(std::optional<std::string> message);

    // What the SDK received, in order.
    static std::vector<Record> Records();
    // The names of tracked events that a ReportEventsImmediately has sent since they were tracked.
    static std::vector<std::string> SentEventNames();
    static bool IsInitialized();

    static void Reset();
};

} // namespace Engine::Analytics
