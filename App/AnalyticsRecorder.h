/*
 * Declares an analytics adapter that funnels the hub's whole event interface into one callback.
 * Each override reduces its arguments to a text and a parameter map, so the receiver needs no
 * knowledge of the separate event types. The callback is fixed at construction and is the
 * recorder's only state.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"

#include <functional>
#include <string>

namespace App {

// Listens on the analytics hub like one more adapter and hands each game event on as a line of the
// account: what kind, a short text and its parameters as "key": "text form" pairs.
class AnalyticsRecorder final : public QVR::Core::Analytics::IAnalyticsEvents {
public:
    using ParameterMap = QVR::Core::Analytics::ParameterMap;
    using Listener = std::function<void(const std::string& text, const ParameterMap& parameters)>;

    // The listener must hold a callable: the overrides call it without a check, and an empty
    // std::function throws std::bad_function_call.
    explicit AnalyticsRecorder(Listener sink) : sink_(std::move(sink)) {}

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

    // Progression events come in two forms, with a score or with custom parameters, and both have
    // to be overridden to be heard.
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
    // Common path of the seven overrides that take bid details; `what` is the word that tells them
    // apart in the text.
    void Ad(const std::string& what, const AdBidDetails& bidDetails);

    // Runs inside the event call itself, so slow work here holds up the sender. The map may be a
    // temporary that ends with the call, so a listener that keeps it must copy it. Whatever the
    // callable refers to must live as long as events can arrive.
    Listener sink_;
};

} // namespace App
