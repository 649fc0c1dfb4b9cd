/*
 * Declares a concrete implementation of all five event groups, usable wherever an IAnalyticsEvents
 * is required. Because the base methods are pure virtual, a new event added to any group must be
 * overridden here too, or this class turns abstract and its static instance no longer compiles.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"

namespace QVR::Core::Analytics {

// A listener that ignores every event.
class DefaultAnalyticsEventHandler final : public IAnalyticsEvents {
public:
    // One object can serve all users because the class has no data members; there is no state to
    // share or reset.
    static DefaultAnalyticsEventHandler Instance;

    // Both overloads are needed: declaring just one would hide the other and leave the class
    // abstract.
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
    // With override, the compiler rejects a signature that drifts from the base, such as a changed
    // map parameter.
    void Sink(int amount, const std::string& item, const std::string& itemType,
              const ParameterMap& customParams) override;
    void Source(int amount, const std::string& item, const std::string& itemType,
                const ParameterMap& customParams) override;
    void LogCritical(const std::string& message, const ParameterMap& customParams) override;
    void LogDebug(const std::string& message, const ParameterMap& customParams) override;
    void LogError(const std::string& message, const ParameterMap& customParams) override;
    void LogWarning(const std::string& message, const ParameterMap& customParams) override;
    void LogInfo(const std::string& message, const ParameterMap& customParams) override;
};

} // namespace QVR::Core::Analytics
