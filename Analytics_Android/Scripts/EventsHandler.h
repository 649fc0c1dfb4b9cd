/*
 * Declares the adapter that AnalyticsManager creates and registers with the analytics hub. The
 * hub's calls come in through the overridden interface methods and leave through one shared Java
 * object, which is the only state kept here.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"

#include <memory>
#include <string>

namespace Engine::Android {
// A forward declaration is enough for the shared_ptr member and keeps the Java bridge header away
// from files that include this one.
class JavaObject;
}

namespace com::quorvel::analytics::android {

// Forwards every event of the analytics hub to the maker's native analytics library as an event
// name with text parameters.
class EventsHandler final : public QVR::Core::Analytics::IAnalyticsEvents {
public:
    using ParameterMap = QVR::Core::Analytics::ParameterMap;

    // The instance must not be null, because the methods call through it without a check;
    // AnalyticsManager throws before it gets this far with a null one.
    explicit EventsHandler(std::shared_ptr<Engine::Android::JavaObject> nativeInstance);

    void Log(const std::string& name) override;
    void Log(const std::string& name, const ParameterMap& parameters) override;
    void Requested(const AdBidDetails& bidDetails) override;
    void Loaded(const AdBidDetails& bidDetails) override;
    void Shown(const AdBidDetails& bidDetails) override;
    void Clicked(const AdBidDetails& bidDetails) override;
    void RewardGranted(const AdBidDetails& bidDetails) override;
    void LoadFailed(const AdBidDetails& bidDetails) override;
    void ShowFailed(const AdBidDetails& bidDetails) override;
    // Needs the keys "partner", "network", "ad_type", "placement" and "ad_revenue"; if one is
    // missing, the impression is logged as failed and not sent.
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

private:
    // Shared with AnalyticsManager, so the Java object lives until both have let go of it.
    std::shared_ptr<Engine::Android::JavaObject> _nativeInstance;
};

} // namespace com::quorvel::analytics::android
