/*
 * Turns analytics hub events into calls on a Java object. Ad, level and resource events get their
 * parameters mostly from AdapterParameters and go through the two Log methods, which call the
 * native "logEvent". Ad revenue takes a path of its own: RecordImpression picks out five values
 * and calls "logAdImpressionEvent" directly. That method catches standard exceptions itself, while
 * the others let a failure pass to the caller.
 */
#include "Analytics_Android/Scripts/EventsHandler.h"

#include "Core/Scripts/Core/Analytics/AdapterParameters.h"

#include "Platform/Android/JavaObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"

#include <utility>
#include <vector>

namespace com::quorvel::analytics::android {

using QVR::Core::Analytics::AdapterParameters;

namespace {

constexpr double RevenueThreshold = 0.1; // impressions worth this much or more are not reported

// Looks up a parameter that must be present and writes its text into out, which it also returns. A
// missing key throws, and the message names the key.
const std::string& Text(const QVR::Core::Analytics::ParameterMap& parameters, const std::string& key, std::string& out)
{
    const auto* value = parameters.Find(key);
    if (value == nullptr) {
        throw std::out_of_range("missing \"" + key + "\"");
    }
    out = value->ToText();
    return out;
}

} // namespace

EventsHandler::EventsHandler(std::shared_ptr<Engine::Android::JavaObject> nativeInstance)
    : _nativeInstance(std::move(nativeInstance))
{}

// Sends the bare name, with no parameter array at all.
void EventsHandler::Log(const std::string& name) { _nativeInstance->Call("logEvent", name); }

void EventsHandler::Log(const std::string& name, const ParameterMap& parameters)
{
    std::vector<std::string> keysAndValues;
    // Two slots for each parameter, because keys and values alternate in one flat list: a score of
    // 5 and a levelName of "A" become score, 5, levelName, A, in the map's order. The receiver has
    // to read the list in pairs.
    keysAndValues.reserve(parameters.Count() * 2);
    for (const auto& [key, value] : parameters) {
        keysAndValues.push_back(key);
        keysAndValues.push_back(value.ToText());
    }
    _nativeInstance->Call("logEvent", name, std::move(keysAndValues));
}

// The ad events differ only in the name they send; the bid details go through the same conversion
// to parameters.
void EventsHandler::Requested(const AdBidDetails& bidDetails)
{
    Log("ad_requested", AdapterParameters::Ad(bidDetails));
}
void EventsHandler::Loaded(const AdBidDetails& bidDetails) { Log("ad_loaded", AdapterParameters::Ad(bidDetails)); }
void EventsHandler::Shown(const AdBidDetails& bidDetails) { Log("ad_shown", AdapterParameters::Ad(bidDetails)); }
void EventsHandler::Clicked(const AdBidDetails& bidDetails) { Log("ad_clicked", AdapterParameters::Ad(bidDetails)); }
void EventsHandler::RewardGranted(const AdBidDetails& bidDetails)
{
    Log("ad_rewarded", AdapterParameters::Ad(bidDetails));
}
void EventsHandler::LoadFailed(const AdBidDetails& bidDetails)
{
    Log("ad_load_failed", AdapterParameters::Ad(bidDetails));
}
void EventsHandler::ShowFailed(const AdBidDetails& bidDetails)
{
    Log("ad_show_failed", AdapterParameters::Ad(bidDetails));
}

void EventsHandler::RecordImpression(const ParameterMap& parameters)
{
    try {
        std::string partner, network, adType, placement;
        // All four texts and the revenue are read before the native call, so a missing one means
        // that nothing is sent, not a partial record.
        Text(parameters, "partner", partner);
        Text(parameters, "network", network);
        Text(parameters, "ad_type", adType);
        Text(parameters, "placement", placement);
        const auto* revenueValue = parameters.Find("ad_revenue");
        if (revenueValue == nullptr) {
            throw std::out_of_range("missing \"ad_revenue\"");
        }
        // With the limit at 0.1, a revenue of 0.02 is sent and logged, while 0.25 is passed over
        // without a log line.
        const double revenue = revenueValue->Get<double>();
        if (revenue < RevenueThreshold) {
            _nativeInstance->Call("logAdImpressionEvent", partner, network, adType, placement, revenue,
                                  std::string("USD"));
            Engine::Debug::Log("AnalyticsManager: ad impression revenue " + Engine::TextForm::Double(revenue) +
                               " USD logged");
        }
    } catch (const std::exception& failure) {
        // The failure ends here as two log lines, so a table without a partner or a revenue does
        // not disturb the code that reported the impression.
        Engine::Debug::Log("AnalyticsManager: logging the ad impression revenue failed");
        Engine::Debug::Log(failure.what());
    }
}

// This overload has an event name of its own and builds its two parameters in place; the overload
// below sends "level_started" with parameters from AdapterParameters.
void EventsHandler::Started(const std::string& levelName, int score)
{
    Log("Progression_Started", ParameterMap{{"levelName", levelName}, {"score", score}});
}
void EventsHandler::Started(const std::string& levelName, const ParameterMap& customParams)
{
    Log("level_started", AdapterParameters::Level(levelName, customParams));
}
// Both overloads send the same event name, so on the receiving side a score and a set of custom
// parameters differ only in the parameters. The Failed pair works the same way.
void EventsHandler::Completed(const std::string& levelName, int score)
{
    Log("level_completed", AdapterParameters::Level(levelName, score));
}
void EventsHandler::Completed(const std::string& levelName, const ParameterMap& customParams)
{
    Log("level_completed", AdapterParameters::Level(levelName, customParams));
}
void EventsHandler::Failed(const std::string& levelName, int score)
{
    Log("level_failed", AdapterParameters::Level(levelName, score));
}
void EventsHandler::Failed(const std::string& levelName, const ParameterMap& customParams)
{
    Log("level_failed", AdapterParameters::Level(levelName, customParams));
}

// Spending and earning share one parameter layout, so the event name alone tells them apart; the
// amount is passed on with its sign unchanged.
void EventsHandler::Sink(int amount, const std::string& item, const std::string& itemType,
                         const ParameterMap& customParams)
{
    Log("resource_sink", AdapterParameters::Resource(amount, item, itemType, customParams));
}
void EventsHandler::Source(int amount, const std::string& item, const std::string& itemType,
                           const ParameterMap& customParams)
{
    Log("resource_source", AdapterParameters::Resource(amount, item, itemType, customParams));
}

// Error events are not sent to the native library.
void EventsHandler::LogCritical(const std::string&, const ParameterMap&) {}
void EventsHandler::LogDebug(const std::string&, const ParameterMap&) {}
void EventsHandler::LogError(const std::string&, const ParameterMap&) {}
void EventsHandler::LogWarning(const std::string&, const ParameterMap&) {}
void EventsHandler::LogInfo(const std::string&, const ParameterMap&) {}

} // namespace com::quorvel::analytics::android
