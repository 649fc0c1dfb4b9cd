#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"

#include <string>
#include <vector>

namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Analytics {

// The one fan-out of analytics events: every call goes, unchanged, to each registered listener in
// registration order, each inside its own barrier, so a failing listener costs only its own copy of
// the event. Nothing is buffered: a listener gets only what is sent after it registered.
// Main thread only.
class EventsMuliplexer final : public IAnalyticsEvents {
public:
    static EventsMuliplexer Instance;

    // Duplicates are kept: a listener registered twice gets every event twice. The listener must
    // stay alive until it is unregistered (or the world is reset).
    static void RegisterListener(IAnalyticsEvents& listener);
    // Removes the first registration of `listener`, if any; logs either way.
    static void UnregisterListener(IAnalyticsEvents& listener);
    static std::size_t ListenerCount();

    void Log(const std::string& name) override;
    void Log(const std::string& name, const ParameterMap& parameters) override;
    void Requested(const AdBidDetails& bidDetails) override;
    void Loaded(const AdBidDetails& bidDetails) override;
    void Shown(const AdBidDetails& bidDetails) override;
    void Clicked(const AdBidDetails& bidDetails) override;
    void RewardGranted(const AdBidDetails& bidDetails) override;
    void LoadFailed(const AdBidDetails& bidDetails) override;
    void ShowFailed(const AdBidDetails& bidDetails) override;
    void RecordImpression(const ParameterMap& parameters) override;
    void Started(const std::string& levelName, int score) override;
    void Started(const std::string& levelName, const ParameterMap& customParams) override;
    void Completed(const std::string& levelName, int score) override;
    void Completed(const std::string& levelName, const ParameterMap& customParams) override;
    void Failed(const std::string& levelName, int score) override;
    void Failed(const std::string& levelName, const ParameterMap& customParams) override;
    void Sink(int amount, const std::string& item, const std::string& itemType,
              const ParameterMap& customParams) override;
    void Source(int amount, const std::string& item, const std::string& itemType,
                const ParameterMap& customParams) override;
    void LogCritical(const std::string& message, const ParameterMap& customParams) override;
    void LogDebug(const std::string& message, const ParameterMap& customParams) override;
    void LogError(const std::string& message, const ParameterMap& customParams) override;
    void LogWarning(const std::string& message, const ParameterMap& customParams) override;
    void LogInfo(const std::string& message, const ParameterMap& customParams) override;
    static void ResetStatics();

private:
    template <typename Call>
    static void FanOut(const Call& call);

    static std::vector<IAnalyticsEvents*> eventsListeners;
    static Logging::QVLog& logger;
};

} // namespace QVR::Core::Analytics
