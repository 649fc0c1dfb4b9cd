/*
 * Reports the hub's analytics events to a second analytics SDK. Init starts the SDK and then
 * registers this object as a listener. Ordinary events go through SendEvent, which converts the
 * parameters, tracks the event and asks for immediate delivery, swallowing whatever is thrown.
 * Clicks and revenue impressions also have typed SDK records, which are sent only below
 * ReportThreshold. The SDK's own callbacks are static and log their result; a successful
 * attribution is sent back out as an event.
 */
#include "Analytics_Solar/Scripts/SolarImpl.h"

#include "Core/Scripts/Core/Analytics/AdapterParameters.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"

#include <map>
#include <variant>

namespace QVR::Analytics {

using Core::Analytics::AdapterParameters;
using Core::Analytics::EnumValue;
using Core::Analytics::ParameterValue;
using Engine::Analytics::AnalyticsSdk;
using Engine::Analytics::SdkMap;
using Engine::Analytics::SdkValue;

// Stands in for the parameters of events that are logged by name alone.
const SolarImpl::ParameterMap SolarImpl::EmptyDictionary;

namespace {

constexpr const char* Prefix = "QVR Solar >> ";
constexpr float ReportThreshold = 100.0f; // clicks and impressions above this bid or eCPM are not reported

void Note(const std::string& message) { Engine::Debug::Log(Prefix + message); }

// Visitor that turns each kind of stored parameter into an SDK value. Numbers and flags keep their
// type, and an enum value is sent as its name.
struct ToSdkValue {
    SdkValue operator()(const std::string& value) const { return value; }
    SdkValue operator()(int value) const { return value; }
    SdkValue operator()(double value) const { return value; }
    SdkValue operator()(float value) const { return value; }
    SdkValue operator()(bool value) const { return value; }
    SdkValue operator()(const EnumValue& value) const { return value.name; }
};

// Keeps the order of the parameters as the map gives them; the result is a list of pairs, not a
// lookup table.
SdkMap ToSdk(const Core::Analytics::ParameterMap& parameters)
{
    SdkMap map;
    map.reserve(parameters.Count());
    for (const auto& [key, value] : parameters) {
        map.emplace_back(key, std::visit(ToSdkValue{}, value.storage()));
    }
    return map;
}

// The SDK's ad type codes.
int AdTypeCode(const std::string& adType) { return adType == "rewarded" ? 1 : 3; }

// A parameter the revenue report cannot do without; throws when it is missing.
const ParameterValue& Required(const Core::Analytics::ParameterMap& parameters, const std::string& key)
{
    // The returned reference points into the caller's map and is valid only as long as that map is
    // left unchanged.
    const ParameterValue* value = parameters.Find(key);
    if (value == nullptr) {
        throw std::out_of_range("missing \"" + key + "\"");
    }
    return *value;
}

} // namespace

void SolarImpl::Init(QVRManager& manager)
{
    Module::Init(manager);
    // Has to come before Initialize, and with the same key.
    AnalyticsSdk::PreInitialize(appKey);
    AnalyticsSdk::Settings settings;
    settings.logEnabled = true;
    settings.attributionWaitInterval = 0;
    // Both callbacks are static functions, so the SDK holds no pointer to this object and may call
    // them whatever its lifetime.
    settings.attributionCallback = &SolarImpl::OnAttributionCallback;
    settings.initCompletedCallback = &SolarImpl::OnInitCompleted;
    AnalyticsSdk::RemoteConfigSettings remoteConfig;
    remoteConfig.enabled = true;
    remoteConfig.mergeType = 0;
    AnalyticsSdk::Initialize(appKey, std::move(settings), std::move(remoteConfig));
    // Registered last, so that no hub event reaches the SDK through this object before Initialize
    // has been called.
    Core::Analytics::EventsMuliplexer::RegisterListener(*this);
}

// Translates a partner id into the platform name the SDK is given. The match is exact and
// case-sensitive: "admob" gives "AdMob", an id outside the table comes back unchanged, and an
// absent partner stays absent.
std::optional<std::string> SolarImpl::GetAdPlatform(const std::optional<std::string>& partner)
{
    static const std::map<std::string, std::string> platforms = {
        {"admob", "AdMob"},       {"vungle", "Vungle"},       {"is", "IronSource"},  {"facebook", "Facebook"},
        {"applovin", "AppLovin"}, {"mintegral", "Mintegral"}, {"unity", "UnityAds"},
    };
    if (!partner) {
        return partner;
    }
    const auto it = platforms.find(*partner);
    return it != platforms.end() ? it->second : *partner;
}

void SolarImpl::OnInitCompleted(int code)
{
    Note(code == 0 ? "SDK initialization completed" : "SDK initialization completed : " + Engine::TextForm::Int(code));
}

void SolarImpl::OnAttributionCallback(int code, const SdkMap& attribution)
{
    // Any code but 0 counts as a failure; it is logged, and no attribution event is sent.
    if (code != 0) {
        Note("Attribution Failed: " + Engine::TextForm::Int(code));
        return;
    }
    Note("Attribution Succeeded");
    ParameterMap map;
    // Finds the first entry with this name and gives its value as text, whatever type the SDK
    // delivered. An absent name gives no value, so the parameter is left out and not sent as empty
    // text.
    const auto text = [&attribution](const std::string& key) -> std::optional<std::string> {
        for (const auto& [name, value] : attribution) {
            if (name == key) {
                return std::visit([](const auto& v) { return ParameterValue(v).ToText(); }, value);
            }
        }
        return std::nullopt;
    };
    if (auto campaign = text("turl_campaign_name")) {
        map.Add("campaign", *campaign);
    }
    if (auto channel = text("channel_name")) {
        map.Add("channel", *channel);
    }
    // Sent even when neither name was found, in which case the event has no parameters.
    SendEvent("solar_attribution", map);
}

void SolarImpl::SendEvent(const std::string& name, const ParameterMap& parameters)
{
    Note("Event Logging : " + name);
    try {
        AnalyticsSdk::TrackEvent(name, ToSdk(parameters));
        // Asks for delivery after each event, so events do not wait for a later batch.
        AnalyticsSdk::ReportEventsImmediately();
    } catch (...) {
        // Analytics must never cost the game anything: the event is lost for this SDK only.
    }
}

void SolarImpl::Log(const std::string& name) { SendEvent(name, EmptyDictionary); }
void SolarImpl::Log(const std::string& name, const ParameterMap& parameters) { SendEvent(name, parameters); }

void SolarImpl::Requested(const AdBidDetails& bidDetails)
{
    SendEvent("ad_requested", AdapterParameters::Ad(bidDetails, true));
}
void SolarImpl::Loaded(const AdBidDetails& bidDetails) { SendEvent("ad_loaded", AdapterParameters::Ad(bidDetails)); }
// The event name is "ad_impression", though the hub calls it shown. The typed impression record
// with the revenue comes from RecordImpression instead.
void SolarImpl::Shown(const AdBidDetails& bidDetails) { SendEvent("ad_impression", AdapterParameters::Ad(bidDetails)); }

// Reports a click in up to two forms. A bid of 2.5 gives both the typed click record and the
// "ad_click" event; a bid of 150 gives the event alone.
void SolarImpl::Clicked(const AdBidDetails& bidDetails)
{
    // An absent partner becomes empty text, since the record and the event both need a string.
    const std::string platform = GetAdPlatform(bidDetails.Partner()).value_or("");
    // "rewarded" gives 1, and every other type gives 3.
    const int adType = AdTypeCode(bidDetails.AdType());
    if (bidDetails.BidValue() < ReportThreshold) {
        AnalyticsSdk::AdClick click;
        click.adPlatform = platform;
        click.adType = adType;
        click.adId = bidDetails.PlacementId();
        click.mediationPlatform = bidDetails.Network();
        AnalyticsSdk::TrackAdClick(click);
    }
    SendEvent("ad_click", ParameterMap{{"ad_platform", platform},
                                       {"ad_type", adType},
                                       {"ad_id", bidDetails.PlacementId()},
                                       {"mediation_platform", bidDetails.Network()}});
}

void SolarImpl::RewardGranted(const AdBidDetails& bidDetails)
{
    SendEvent("ad_rewarded", AdapterParameters::Ad(bidDetails));
}
void SolarImpl::LoadFailed(const AdBidDetails& bidDetails)
{
    SendEvent("ad_load_failed", AdapterParameters::Ad(bidDetails, true));
}
void SolarImpl::ShowFailed(const AdBidDetails& bidDetails)
{
    SendEvent("ad_show_failed", AdapterParameters::Ad(bidDetails));
}

// Fills the typed impression record from the parameter map. The required values are all read
// before anything is tracked, so one missing key throws, ends in the log below and leaves nothing
// reported.
void SolarImpl::RecordImpression(const ParameterMap& parameters)
{
    try {
        AnalyticsSdk::AdImpression impression;
        impression.adPlatform = GetAdPlatform(Required(parameters, "partner").ToText()).value_or("");
        impression.adType = AdTypeCode(Required(parameters, "ad_type").ToText());
        impression.adId = Required(parameters, "placement").ToText();
        impression.mediationPlatform = Required(parameters, "network").ToText();
        // Revenue comes for a single impression and eCPM is for a thousand: 0.02 becomes 20 and is
        // reported, while 0.25 becomes 250 and is only noted in the log.
        const float eCPM = static_cast<float>(Required(parameters, "ad_revenue").Get<double>()) * 1000.0f;
        impression.eCPM = eCPM;
        impression.currency = "USD";
        impression.rendered = true;
        if (eCPM < ReportThreshold) {
            AnalyticsSdk::TrackAdImpression(impression);
            Note("Logging Ad Impression Successful");
        } else {
            Note("Ad Impression not reported: eCPM " + Engine::TextForm::Float(eCPM) + " is not below 100");
        }
    } catch (const std::exception& failure) {
        Note("Logging Impression Revenue error");
        // The exception stops here, so the caller that reported the impression carries on.
        Engine::Debug::LogException(failure);
    }
}

// The two overloads of each level event share one event name; they differ only in whether the
// parameters are built from a score or from a custom map.
void SolarImpl::Started(const std::string& levelName, int score)
{
    SendEvent("level_started", AdapterParameters::Level(levelName, score));
}
void SolarImpl::Started(const std::string& levelName, const ParameterMap& customParams)
{
    SendEvent("level_started", AdapterParameters::Level(levelName, customParams));
}
void SolarImpl::Completed(const std::string& levelName, int score)
{
    SendEvent("level_completed", AdapterParameters::Level(levelName, score));
}
void SolarImpl::Completed(const std::string& levelName, const ParameterMap& customParams)
{
    SendEvent("level_completed", AdapterParameters::Level(levelName, customParams));
}
void SolarImpl::Failed(const std::string& levelName, int score)
{
    SendEvent("level_failed", AdapterParameters::Level(levelName, score));
}
void SolarImpl::Failed(const std::string& levelName, const ParameterMap& customParams)
{
    SendEvent("level_failed", AdapterParameters::Level(levelName, customParams));
}

// Spending and earning are built in the same way and told apart by the event name.
void SolarImpl::Sink(int amount, const std::string& item, const std::string& itemType, const ParameterMap& customParams)
{
    SendEvent("resource_sink", AdapterParameters::Resource(amount, item, itemType, customParams));
}
void SolarImpl::Source(int amount, const std::string& item, const std::string& itemType,
                       const ParameterMap& customParams)
{
    SendEvent("resource_source", AdapterParameters::Resource(amount, item, itemType, customParams));
}

// Error events are not sent to this SDK.
void SolarImpl::LogCritical(const std::string&, const ParameterMap&) {}
void SolarImpl::LogDebug(const std::string&, const ParameterMap&) {}
void SolarImpl::LogError(const std::string&, const ParameterMap&) {}
void SolarImpl::LogWarning(const std::string&, const ParameterMap&) {}
void SolarImpl::LogInfo(const std::string&, const ParameterMap&) {}

} // namespace QVR::Analytics
