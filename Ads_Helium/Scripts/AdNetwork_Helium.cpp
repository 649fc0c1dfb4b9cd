/*
 * Connects the ad mediation SDK to the game's ad framework. Init registers the banner locations,
 * subscribes to the SDK's start and revenue notifications and then runs a coroutine that, after a
 * delay, passes on the privacy flags and starts the SDK. The start notification sets the static
 * IsInitialized, which the full-screen units poll before they load. Revenue notifications are
 * turned into a flat parameter map and handed to the analytics hub. The create methods make units
 * from the configured placements on mobile only.
 */
#include "Ads_Helium/Scripts/AdNetwork_Helium.h"

#include "Ads_Helium/Scripts/HeliumAdDelegate.h"
#include "Ads_Helium/Scripts/HeliumBannerAdDelegate.h"
#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Ads/AdsSdk.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <exception>

namespace QVR::Ads::Helium {

using Engine::Ads::AdsSdk;

namespace {

bool OnMobilePlatform()
{
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

// A JSON string is returned bare, because dumping it would wrap it in quotes. Other kinds become
// JSON text, so the number 12 gives 12 and true gives true.
std::string TextOf(const Engine::Json& value)
{
    return value.is_string() ? value.get<std::string>() : Engine::DumpJson(value);
}

} // namespace

void AdNetwork_Helium::ResetStatics() { IsInitialized = false; }

void AdNetwork_Helium::Init(AdManager& manager)
{
    if (!OnMobilePlatform()) {
        return;
    }
    adManager = &manager;
    networkName = AD_NETWORK;
    RegisterBannerMetaData();
    // A repeated Init on the same object keeps its subscriptions, so one revenue notification is
    // not recorded twice. Subscribing comes before the coroutine that starts the SDK, so the start
    // notification finds its listener in place.
    if (!startListener_.Active()) {
        startListener_ = AdsSdk::DidStart.Listen(&AdNetwork_Helium::DidStartHelium);
        revenueListener_ = AdsSdk::DidReceiveImpressionLevelRevenueData.Listen(&AdNetwork_Helium::LogAdRevenueData);
    }
    // With no host the coroutine is not run, the SDK is not started from here, and full-screen
    // units go on waiting for IsInitialized.
    if (QVRManager* host = QVRManager::Instance()) {
        host->StartCoroutine(LoadAsync());
    }
}

void AdNetwork_Helium::RegisterBannerMetaData()
{
    for (const BannerMetaData& entry : bannerMetaDatas) {
        Core::Modules::Ads_Core::RegisterBannerSceneLocation(entry.location, entry.position, nullptr);
    }
}

// The credentials come from the SDK's settings record and go to the SDK only: never to the log.
Engine::Routine AdNetwork_Helium::LoadAsync()
{
    co_await Engine::WaitForSecondsRealtime(StartDelaySeconds);
    // The privacy flags and the test mode are set before Start, so that they are in place when the
    // SDK begins its work.
    AdsSdk::SetSubjectToGDPR(SetGDPR);
    AdsSdk::SetSubjectToCOPPA(SetCOPPA);
    AdsSdk::SetUserHasGivenConsent(SetUserConsent);
    AdsSdk::SetTestMode(Engine::Application::isDebugBuild());
    AdsSdk::SetCCPAConsent(SetCCPAConsent);
    const Engine::Ads::AdsSdkSettings::Record settings = Engine::Ads::AdsSdkSettings::Get();
    AdsSdk::Start(settings.appId, settings.appSignature);
}

std::shared_ptr<Core::Ads::AdDelegate> AdNetwork_Helium::CreateInterstitialDelegate(const AdDelegateMetadata* metadata)
{
    (void)metadata;
    if (!QVRManager::IsMobile()) {
        return nullptr;
    }
    return std::make_shared<HeliumAdDelegate>("Default", InterstitialPlacement, false);
}

std::shared_ptr<Core::Ads::AdDelegate> AdNetwork_Helium::CreateRewardedDelegate(const AdDelegateMetadata* metadata)
{
    (void)metadata;
    if (!QVRManager::IsMobile()) {
        return nullptr;
    }
    return std::make_shared<HeliumAdDelegate>("Default", RewardedPlacement, true);
}

std::optional<std::vector<std::shared_ptr<Core::Ads::BannerDelegate>>> AdNetwork_Helium::CreateBannerDelegates()
{
    if (!QVRManager::IsMobile()) {
        return std::nullopt;
    }
    banner_ = std::make_shared<HeliumBannerAdDelegate>(BannerPlacement, 1);
    return std::vector<std::shared_ptr<Core::Ads::BannerDelegate>>{banner_};
}

void AdNetwork_Helium::DidStartHelium(const std::optional<std::string>& error)
{
    Engine::Debug::Log("didStart: " + error.value_or(""));
    // Set even when an error came with the notification: the units wait on this flag without a
    // time limit, so leaving it false would hold their loads forever.
    IsInitialized = true;
}

void AdNetwork_Helium::LogAdRevenueData(const std::string& placement, const Engine::Json& table)
{
    Engine::Debug::Log("Impression level revenue data for placement: " + placement);
    // A null table ends here, and no impression is recorded for it.
    if (table.is_null()) {
        return;
    }
    Core::Analytics::ParameterMap parameters;
    try {
        if (!table.is_object()) {
            throw std::invalid_argument("the revenue table is not a key-value table");
        }
        for (const auto& [key, value] : table.items()) {
            Engine::Debug::Log("Key : " + key + ", Value : " + TextOf(value));
        }
        Engine::Json document;
        if (const auto ilrd = table.find("ilrd"); ilrd != table.end()) {
            // The "ilrd" entry may be JSON text or an already nested value. Whatever is not an
            // object in the end becomes null, so the lookups below fall back to the outer table.
            document = ilrd->is_string() ? Engine::ParseJson(ilrd->get<std::string>()) : *ilrd;
            if (!document.is_object()) {
                document = Engine::Json();
            }
        }
        // Counts a JSON null as absent and answers false for a node that is no object, so at() is
        // reached only for a key that exists.
        const auto has = [](const Engine::Json& node, const char* key) {
            return node.is_object() && node.contains(key) && !node.at(key).is_null();
        };
        // Only a JSON number is taken. If the document holds "0.02" as text and the table holds
        // the number 0.02, the table's value is used; if neither has a number, the parameter is
        // left out.
        if (has(document, "ad_revenue") && document.at("ad_revenue").is_number()) {
            parameters.Add("ad_revenue", document.at("ad_revenue").get<double>());
        } else if (has(table, "ad_revenue") && table.at("ad_revenue").is_number()) {
            parameters.Add("ad_revenue", table.at("ad_revenue").get<double>());
        }
        // Each pair is the parameter name to report and the key to look up, first in the document
        // and then in the table. A "network_name" of "admob" is thus reported as "partner" with
        // the value "admob".
        const std::pair<const char*, const char*> texts[] = {{"partner", "network_name"},
                                                             {"placement", "placement_name"},
                                                             {"ad_type", "placement_type"},
                                                             {"country", "country"}};
        for (const auto& [name, key] : texts) {
            if (has(document, key)) {
                parameters.Add(name, TextOf(document.at(key)));
            } else if (has(table, key)) {
                parameters.Add(name, TextOf(table.at(key)));
            }
        }
        parameters.Add("network", AD_NETWORK);
    } catch (const std::exception& e) {
        // What was built so far is still reported.
        Engine::Debug::LogError(std::string("Impression level revenue data could not be read: ") + e.what());
    }
    Core::Analytics::Analytics_Core::Ad.RecordImpression(parameters);
}

} // namespace QVR::Ads::Helium
