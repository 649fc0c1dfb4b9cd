#pragma once

#include "Core/Scripts/Core/Analytics/IAnalyticsEvents.h"

#include <functional>
#include <string>
#include <vector>

namespace HubTest {

using QVR::Core::Analytics::IAnalyticsEvents;
using QVR::Core::Analytics::ParameterMap;

// Writes every call it receives as one line, parameters in their text forms, and keeps the very
// objects it was handed so a test can tell they were not copied. `fail` runs before each record
// and may throw.
class RecordingListener : public IAnalyticsEvents {
public:
    // Entry i here and entry i of `received` describe the same call, since both lists grow
    // together in Record.
    std::vector<std::string> calls;
    // Addresses only, with no ownership: the object may be gone by the time a test looks, so
    // compare these pointers but don't dereference them. Calls that carry no map or ad details
    // store null, which keeps the indexes aligned.
    std::vector<const void*> received;
    // Receives the bare operation name, such as "Loaded", so a test can make one kind of event
    // throw and let the others through. While unset it is skipped.
    std::function<void(const std::string& operation)> fail;

    static std::string Text(const ParameterMap& map)
    {
        std::string text = "{";
        for (const auto& [key, value] : map) {
            // The text starts as "{", so a length above 1 means an entry is already written and a
            // separator is due. Two entries give "{spot=gameplay, level=Level_1}", and an empty
            // map gives "{}".
            text += (text.size() > 1 ? ", " : "") + key + "=" + value.ToText();
        }
        return text + "}";
    }
    static std::string Text(const AdBidDetails& d)
    {
        // The name comes before the id here, the reverse of the constructor's order, and the bid
        // value is left out. Example: "RewardedRevive/rv-123/Helium/rewarded/unknown".
        return d.Placement() + "/" + d.PlacementId() + "/" + d.Network() + "/" + d.AdType() + "/" + d.Partner();
    }

    void Log(const std::string& name) override { Record("Log", name, nullptr); }
    void Log(const std::string& name, const ParameterMap& p) override { Record("Log", name + " " + Text(p), &p); }
    void Requested(const AdBidDetails& d) override { Record("Requested", Text(d), &d); }
    void Loaded(const AdBidDetails& d) override { Record("Loaded", Text(d), &d); }
    void Shown(const AdBidDetails& d) override { Record("Shown", Text(d), &d); }
    void Clicked(const AdBidDetails& d) override { Record("Clicked", Text(d), &d); }
    void RewardGranted(const AdBidDetails& d) override { Record("RewardGranted", Text(d), &d); }
    void LoadFailed(const AdBidDetails& d) override { Record("LoadFailed", Text(d), &d); }
    void ShowFailed(const AdBidDetails& d) override { Record("ShowFailed", Text(d), &d); }
    void RecordImpression(const ParameterMap& p) override { Record("RecordImpression", Text(p), &p); }
    void Started(const std::string& l, int s) override { Record("Started", l + " " + std::to_string(s), nullptr); }
    void Started(const std::string& l, const ParameterMap& p) override { Record("Started", l + " " + Text(p), &p); }
    void Completed(const std::string& l, int s) override { Record("Completed", l + " " + std::to_string(s), nullptr); }
    void Completed(const std::string& l, const ParameterMap& p) override { Record("Completed", l + " " + Text(p), &p); }
    void Failed(const std::string& l, int s) override { Record("Failed", l + " " + std::to_string(s), nullptr); }
    void Failed(const std::string& l, const ParameterMap& p) override { Record("Failed", l + " " + Text(p), &p); }
    void Sink(int a, const std::string& i, const std::string& t, const ParameterMap& p) override
    {
        Record("Sink", std::to_string(a) + " " + i + " " + t + " " + Text(p), &p);
    }
    void Source(int a, const std::string& i, const std::string& t, const ParameterMap& p) override
    {
        Record("Source", std::to_string(a) + " " + i + " " + t + " " + Text(p), &p);
    }
    void LogCritical(const std::string& m, const ParameterMap& p) override
    {
        Record("LogCritical", m + " " + Text(p), &p);
    }
    void LogDebug(const std::string& m, const ParameterMap& p) override { Record("LogDebug", m + " " + Text(p), &p); }
    void LogError(const std::string& m, const ParameterMap& p) override { Record("LogError", m + " " + Text(p), &p); }
    void LogWarning(const std::string& m, const ParameterMap& p) override
    {
        Record("LogWarning", m + " " + Text(p), &p);
    }
    void LogInfo(const std::string& m, const ParameterMap& p) override { Record("LogInfo", m + " " + Text(p), &p); }

private:
    void Record(const std::string& operation, const std::string& arguments, const void* object)
    {
        // Runs before either list is touched, so a call that throws here leaves no trace in them.
        if (fail) {
            fail(operation);
        }
        calls.push_back(operation + "(" + arguments + ")");
        received.push_back(object);
    }
};

} // namespace HubTest
