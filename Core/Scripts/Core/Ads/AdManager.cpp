/*
 * Runs the start-up of the ads in stages. Init starts the networks and requests the configuration;
 * the reply goes to OnAdConfig, which settles the network order and then waits for the remote
 * switches before it starts the interstitial, rewarded and banner set-up. _adDelegateOrder links
 * the stages: InitializeNetworkOrder writes it, and Units reads it to decide which networks enter
 * a waterfall and how often. The order must therefore be settled before the waterfalls are built.
 */
#include "Core/Scripts/Core/Ads/AdManager.h"

#include "Core/Scripts/Core/Ads/AdNetwork.h"
#include "Core/Scripts/Core/Ads/Multiplexer/AdDelegateMultiplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"

#include <algorithm>
#include <exception>

namespace QVR::Ads {

namespace {

constexpr const char* EditorNetwork = "Editor";
constexpr const char* HeliumNetwork = "helium";

// networkName is optional; an unset one equals no name, so an unnamed network fails each of these
// tests.
bool IsNamed(const AdNetwork& network, const char* name) { return network.networkName == name; }

// Equal when both are absent, both texts with the same characters, or both numbers of one value.
bool SameVersion(const Engine::Json& a, const Engine::Json& b)
{
    const auto av = a.find("version");
    const auto bv = b.find("version");
    const bool hasA = av != a.end();
    const bool hasB = bv != b.end();
    if (!hasA || !hasB) {
        return !hasA && !hasB;
    }
    if (av->is_string() && bv->is_string()) {
        return av->get<std::string>() == bv->get<std::string>();
    }
    if (av->is_number() && bv->is_number()) {
        return av->get<double>() == bv->get<double>();
    }
    // Mixed types count as different: the text "3" does not match the number 3.
    return false;
}

void Store(const Engine::Json& document)
{
    Engine::PlayerPrefs::SetString(AdManager::AdConfigKey, Engine::DumpJson(document));
    Engine::PlayerPrefs::Save();
}

} // namespace

std::string ToString(AdManager::Type type) { return type == AdManager::Type::Rewarded ? "Rewarded" : "Interstitial"; }

void AdManager::Init(QVRManager& host)
{
    Module::Init(host);
    SetInstance(this);
    for (const auto& entry : AdNetworks) {
        AdNetwork* network = entry.get();
        if (network == nullptr) {
            continue;
        }
        // One network that throws a standard exception is logged and the others still start.
        try {
            network->Init(*this);
            if (IsNamed(*network, AdNetwork::AdNetwork_QVNative)) {
                // Made without metadata, since the configuration has not been requested yet. This
                // unit lives outside the interstitial waterfall, and Units leaves its network out
                // there.
                QvNativeAd = network->CreateInterstitialDelegate(nullptr);
                if (autoLoadInterstitial && QvNativeAd) {
                    QvNativeAd->LoadAd();
                }
            }
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Failed to initialize " + network->networkName.value_or(network->name()) +
                                    " ad network: " + e.what());
        }
    }
    // The reply may arrive after the manager is gone, so the callback goes through a Ref and does
    // nothing when it is empty.
    const Engine::Ref<AdManager> self(this);
    Core::Utils::NexoUtils::GetAdConfig([self](std::optional<Engine::Json> document) {
        if (AdManager* manager = self.get()) {
            manager->OnAdConfig(std::move(document));
        }
    });
}

void AdManager::OnAdConfig(std::optional<Engine::Json> document)
{
    InitializeNetworkOrder(document);
    QVRManager* host = QVRManager::Instance();
    // Without a host there is nothing to run the waiting coroutine, so the ads are set up at once.
    if (host == nullptr) {
        InitInterstitialAds();
        InitRewardedAds();
        InitBannerAds();
        return;
    }
    host->StartCoroutine(ApplyRemoteSwitches());
}

// The remote switches decide once and for all, so they wait (a few seconds at most) for the fetch.
Engine::Routine AdManager::ApplyRemoteSwitches()
{
    const Engine::Ref<AdManager> self(this);
    // A wait that begins at 12.0 seconds gives up at 17.0. If the configuration is ready already,
    // the loop does not wait for even one frame.
    const double until = Engine::Time::realtimeSinceStartup() + RemoteConfigWaitSeconds;
    while (!Core::Modules::RemoteConfig_Core::IsInitialized() && Engine::Time::realtimeSinceStartup() < until) {
        co_await Engine::NextFrame{};
    }
    if (!Core::Modules::RemoteConfig_Core::IsInitialized()) {
        logger.LogWarning("AdManager >> Remote configuration not ready; the ad switches take their defaults");
    }
    AdManager* manager = self.get();
    if (manager == nullptr) {
        co_return;
    }
    manager->InitInterstitialAds();
    manager->InitRewardedAds();
    manager->InitBannerAds();
}

void AdManager::InitializeNetworkOrder(const std::optional<Engine::Json>& received)
{
    std::optional<Engine::Json> document;
    if (received && received->is_object()) {
        document = received;
    } else if (received) {
        logger.LogError("AdManager >> The ad configuration is not a JSON object; using the cached one");
    }
    std::optional<Engine::Json> cached;
    const std::string cachedText = Engine::PlayerPrefs::GetString(AdConfigKey, "");
    if (!cachedText.empty()) {
        Engine::Json parsed = Engine::ParseJson(cachedText);
        if (parsed.is_object()) {
            cached = std::move(parsed);
        } else {
            // Kept as it is: a later good document replaces it.
            logger.LogError("AdManager >> The cached \"ad_config\" is not a JSON object; ignored");
        }
    }
    // The order stays unset, which differs from an empty one: Units then takes each eligible
    // network once.
    if (!document && !cached) {
        return;
    }
    if (!document) {
        // The received document is used for this run in either case; the version just decides
        // whether the cache is rewritten. With version 3 cached, a received 4 is stored and a
        // received 3 is not. Two documents without a version count as the same.
        document = cached;
    } else if (!cached || !SameVersion(*document, *cached)) {
        Store(*document);
    }
    std::vector<AdDelegateMetadata> order;
    // Groups are flattened in the sequence of Placements, not of the document, so an entry under
    // "default" comes before one under "rewarded" and wins in GetAdMetaData.
    for (const char* group : Placements) {
        const auto it = document->find(group);
        if (it == document->end()) {
            continue;
        }
        if (it->is_object() || it->is_array()) {
            for (const auto& entry : *it) {
                order.push_back(AdDelegateMetadata::FromJson(entry, group));
            }
        }
    }
    _adDelegateOrder = std::move(order);
}

const AdDelegateMetadata* AdManager::GetAdMetaData(const AdNetwork& network, const std::string& type) const
{
    if (IsNamed(network, EditorNetwork) || !_adDelegateOrder) {
        return nullptr;
    }
    for (const AdDelegateMetadata& entry : *_adDelegateOrder) {
        // The first test matters because two unset optionals compare equal: an entry without a
        // network would otherwise match a network without a name.
        if (entry.network && entry.network == network.networkName && entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Core::Ads::AdDelegate>> AdManager::Units(Type type)
{
    const bool rewarded = type == Type::Rewarded;
    const std::string kind = rewarded ? "rewarded" : "interstitial";
    std::vector<std::shared_ptr<Core::Ads::AdDelegate>> units;
    for (const auto& entry : AdNetworks) {
        AdNetwork* network = entry.get();
        if (network == nullptr || (!rewarded && IsNamed(*network, AdNetwork::AdNetwork_QVNative))) {
            continue;
        }
        // The unit is built from the first matching entry alone; further matches below add the
        // same unit again, not a new one.
        const AdDelegateMetadata* metadata = GetAdMetaData(*network, kind);
        std::shared_ptr<Core::Ads::AdDelegate> unit =
            rewarded ? network->CreateRewardedDelegate(metadata) : network->CreateInterstitialDelegate(metadata);
        // An empty order counts as no order for interstitials, but for rewarded ads it leaves out
        // every network except the editor one.
        const bool orderless = !_adDelegateOrder || (!rewarded && _adDelegateOrder->empty());
        if (IsNamed(*network, EditorNetwork) || orderless) {
            units.push_back(unit);
            continue;
        }
        // Each matching entry gives the network one more place. With networks X, Y and an order X,
        // Y, X of this kind, the list becomes X, X, Y: places are grouped by network and do not
        // follow the order's alternation.
        for (const AdDelegateMetadata& item : *_adDelegateOrder) {
            if (network->networkName && item.network == network->networkName && item.type == kind) {
                units.push_back(unit);
            }
        }
    }
    // Networks later in AdNetworks come first in the waterfall, so the example above ends as Y, X,
    // X.
    std::reverse(units.begin(), units.end());
    return units;
}

void AdManager::InitInterstitial()
{
    Interstitial = std::make_shared<AdDelegateMultiplexer>(Type::Interstitial, Units(Type::Interstitial));
    // Interstitials load ahead only when the setting allows it; the rewarded waterfall starts
    // loading without such a check.
    if (autoLoadInterstitial) {
        Interstitial->LoadAd();
    }
}

void AdManager::InitRewarded()
{
    RewardedAd = std::make_shared<AdDelegateMultiplexer>(Type::Rewarded, Units(Type::Rewarded));
    RewardedAd->LoadAd();
}

void AdManager::InitBanner()
{
    // The loop does not stop at a match, so the last suitable network sets Banner. When none
    // offers a banner, Banner keeps its value.
    for (const auto& entry : AdNetworks) {
        AdNetwork* network = entry.get();
        if (network == nullptr || !network->bannerAds || !IsNamed(*network, HeliumNetwork)) {
            continue;
        }
        const auto banners = network->CreateBannerDelegates();
        if (banners && !banners->empty()) {
            Banner = banners->front();
        }
    }
}

} // namespace QVR::Ads
