/*
 * Formats each analytics event as a short text whose first words name its kind, and passes it with
 * its parameters straight to the listener. Nothing is stored or filtered, so the listener hears
 * events in the order they arrive. Events with bid details go through the shared Ad helper, and
 * the rest build their text in place.
 */
#include "App/AnalyticsRecorder.h"

#include "Platform/Engine/TextForm.h"

namespace App {

namespace {

// Starts with a space because it is appended directly to a level name: "Level3" with 120 ends as
// "Level3 score 120".
std::string Score(int score) { return " score " + Engine::TextForm::Int(score); }

} // namespace

// An event without parameters still passes an empty map, so the listener has one signature to
// handle.
void AnalyticsRecorder::Log(const std::string& name) { sink_("custom " + name, {}); }
void AnalyticsRecorder::Log(const std::string& name, const ParameterMap& parameters)
{
    sink_("custom " + name, parameters);
}

// Ad type and placement go into the readable text, while the network and placement id travel as
// parameters. For "loaded", a type "rewarded" and a placement "Default" give "ad loaded rewarded
// Default".
void AnalyticsRecorder::Ad(const std::string& what, const AdBidDetails& bidDetails)
{
    sink_("ad " + what + " " + bidDetails.AdType() + " " + bidDetails.Placement(),
          {{"network", bidDetails.Network()}, {"placementId", bidDetails.PlacementId()}});
}

void AnalyticsRecorder::Requested(const AdBidDetails& bidDetails) { Ad("requested", bidDetails); }
void AnalyticsRecorder::Loaded(const AdBidDetails& bidDetails) { Ad("loaded", bidDetails); }
void AnalyticsRecorder::Shown(const AdBidDetails& bidDetails) { Ad("shown", bidDetails); }
void AnalyticsRecorder::Clicked(const AdBidDetails& bidDetails) { Ad("clicked", bidDetails); }
void AnalyticsRecorder::RewardGranted(const AdBidDetails& bidDetails) { Ad("reward granted", bidDetails); }
void AnalyticsRecorder::LoadFailed(const AdBidDetails& bidDetails) { Ad("load failed", bidDetails); }
void AnalyticsRecorder::ShowFailed(const AdBidDetails& bidDetails) { Ad("show failed", bidDetails); }
// An impression arrives with its parameters already built, so it skips Ad and its text names
// neither type nor placement.
void AnalyticsRecorder::RecordImpression(const ParameterMap& parameters) { sink_("ad impression", parameters); }

// The score overloads put the number in the text and send no parameters; the map overloads leave
// the text bare and hand the caller's map on.
void AnalyticsRecorder::Started(const std::string& levelName, int score)
{
    sink_("progression started " + levelName + Score(score), {});
}
void AnalyticsRecorder::Started(const std::string& levelName, const ParameterMap& customParams)
{
    sink_("progression started " + levelName, customParams);
}
void AnalyticsRecorder::Completed(const std::string& levelName, int score)
{
    sink_("progression completed " + levelName + Score(score), {});
}
void AnalyticsRecorder::Completed(const std::string& levelName, const ParameterMap& customParams)
{
    sink_("progression completed " + levelName, customParams);
}
void AnalyticsRecorder::Failed(const std::string& levelName, int score)
{
    sink_("progression failed " + levelName + Score(score), {});
}
void AnalyticsRecorder::Failed(const std::string& levelName, const ParameterMap& customParams)
{
    sink_("progression failed " + levelName, customParams);
}

// The amount is written as given, and only the word "sink" or "source" tells spending from
// earning. An amount of 50 with item "Revive" and type "Gems" reads "resource sink 50 Revive
// (Gems)".
void AnalyticsRecorder::Sink(int amount, const std::string& item, const std::string& itemType,
                             const ParameterMap& customParams)
{
    sink_("resource sink " + Engine::TextForm::Int(amount) + " " + item + " (" + itemType + ")", customParams);
}

void AnalyticsRecorder::Source(int amount, const std::string& item, const std::string& itemType,
                               const ParameterMap& customParams)
{
    sink_("resource source " + Engine::TextForm::Int(amount) + " " + item + " (" + itemType + ")", customParams);
}

// The severity survives only as the first word of the text, so a listener that sorts by level has
// to read it from there.
void AnalyticsRecorder::LogCritical(const std::string& message, const ParameterMap& customParams)
{
    sink_("critical " + message, customParams);
}
void AnalyticsRecorder::LogDebug(const std::string& message, const ParameterMap& customParams)
{
    sink_("debug " + message, customParams);
}
void AnalyticsRecorder::LogError(const std::string& message, const ParameterMap& customParams)
{
    sink_("error " + message, customParams);
}
void AnalyticsRecorder::LogWarning(const std::string& message, const ParameterMap& customParams)
{
    sink_("warning " + message, customParams);
}
void AnalyticsRecorder::LogInfo(const std::string& message, const ParameterMap& customParams)
{
    sink_("info " + message, customParams);
}

} // namespace App
