/*
 * Dumps the session's recorded analytics calls to a text file, first the attribution SDK's records
 * and then the native library's calls. Each group keeps its recorded order, but the two are not
 * interleaved, so the file does not tell how calls of one group fell between those of the other.
 * The helpers turn one record or parameter map into text, and WriteAnalyticsLog does the file work
 * and reports failure.
 */
#include "App/AnalyticsLog.h"

#include "Analytics_Android/Scripts/AnalyticsManager.h"

#include "Platform/Analytics/AnalyticsSdk.h"
#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/TextForm.h"

#include <fstream>
#include <variant>

namespace App {

namespace {

using Engine::Analytics::AnalyticsSdk;
using Kind = AnalyticsSdk::Record::Kind;

// Visitor for a parameter's variant value. Each type has its own overload, so a bool is written by
// the bool form instead of converting to a number.
struct ValueText {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(int value) const { return Engine::TextForm::Int(value); }
    std::string operator()(double value) const { return Engine::TextForm::Double(value); }
    std::string operator()(float value) const { return Engine::TextForm::Float(value); }
    std::string operator()(bool value) const { return Engine::TextForm::Bool(value); }
};

std::string MapText(const Engine::Analytics::SdkMap& map)
{
    std::string text = "{";
    for (const auto& [key, value] : map) {
        // The opening brace makes the size 1, so only the first pair goes without a comma: a=1 and
        // b=2 give "{a: 1, b: 2}".
        text += (text.size() > 1 ? ", " : "") + key + ": " + std::visit(ValueText{}, value);
    }
    return text + "}";
}

std::string RecordText(const AnalyticsSdk::Record& record)
{
    switch (record.kind) {
    case Kind::PreInitialize: return "sdk pre-initialize";
    case Kind::Initialize: return "sdk initialize";
    case Kind::TrackEvent: return "sdk event " + record.name + " " + MapText(record.parameters);
    case Kind::ReportImmediately: return "sdk report events immediately";
    // The click details are read only for this kind, and the impression details only for the next
    // one; a record of either kind must carry its own.
    case Kind::TrackAdClick:
        return "sdk ad click " + record.click->adPlatform + " type " + Engine::TextForm::Int(record.click->adType) +
               " id " + record.click->adId + " via " + record.click->mediationPlatform;
    case Kind::TrackAdImpression:
        return "sdk ad impression " + record.impression->adPlatform + " type " +
               Engine::TextForm::Int(record.impression->adType) + " id " + record.impression->adId + " via " +
               record.impression->mediationPlatform + " eCPM " + Engine::TextForm::Double(record.impression->eCPM) +
               " " + record.impression->currency;
    }
    // Reached only by a kind that none of the cases names.
    return "sdk ?";
}

} // namespace

bool WriteAnalyticsLog(const std::string& path, std::string& error)
{
    // Truncating replaces an earlier log at the same path instead of adding to it.
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "the analytics log " + path + " cannot be written";
        return false;
    }
    for (const AnalyticsSdk::Record& record : AnalyticsSdk::Records()) {
        out << RecordText(record) << "\n"; // the app key is never written
    }
    const std::string library = com::quorvel::analytics::android::AnalyticsManager::JavaClassName;
    for (const Engine::Android::JavaCall& call : Engine::Android::JavaRuntime::Calls()) {
        // The runtime's call list is shared by Java targets, so calls to other classes are dropped
        // here.
        if (call.target != library) {
            continue;
        }
        std::string line = "native " + call.method + "(";
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            line += (i > 0 ? ", " : "") + call.args[i].ToString();
        }
        out << line << ")\n";
    }
    // Flushing before the test brings buffered write errors to light; left to the destructor, they
    // would come after success had been returned.
    out.flush();
    if (!out) {
        error = "the analytics log " + path + " could not be written in full";
        return false;
    }
    return true;
}

} // namespace App
