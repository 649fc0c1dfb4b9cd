#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"
#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Analytics/AnalyticsSdk.h"

#include <optional>
#include <string>

namespace QVR::Analytics {

// The analytics and attribution SDK's adapter: starts the SDK, listens to the analytics hub and
// sends every event as an SDK event reported at once, ad clicks and revenue through the SDK's own
// reports, and the SDK's attribution answer as "solar_attribution".
class SolarImpl : public Core::Modules::Module, public Core::Analytics::IAnalyticsEvents {
public:
    using ParameterMap = Core::Analytics::ParameterMap;

    // The SDK's app key (editor data; never logged).
    std::string appKey;

    static const ParameterMap EmptyDictionary;

    void Init(QVRManager& manager) override;

    // The SDK's name of a mediation partner; any other text comes back unchanged.
    static std::optional<std::string> GetAdPlatform(const std::optional<std::string>& partner);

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

protected:
    void OnLoad() override {}

private:
    // The SDK may call these on a thread of its own: they only log and call the SDK.
    static void OnInitCompleted(int code);
    static void OnAttributionCallback(int code, const Engine::Analytics::SdkMap& attribution);

    static void SendEvent(const std::string& name, const ParameterMap& parameters);
};

} // namespace QVR::Analytics
