#pragma once

#include "Core/Scripts/Core/Ads/AdDelegateMetadata.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace QVR::Ads {

class AdNetwork;

// The ads module: starts its ad networks, asks the backend for the ad configuration (kept in the
// preferences under "ad_config"), and builds one waterfall per ad kind and the default banner.
class AdManager : public Core::Modules::Ads_Core {
public:
    enum class Type { Interstitial = 0, Rewarded = 1 };

    static constexpr const char* AdConfigKey = "ad_config";
    static constexpr std::array<const char*, 4> Placements{"default", "start", "middle", "rewarded"};
    // How long the configuration callback waits for remote configuration before it applies the
    // remote switches; past it the switches read their defaults.
    static constexpr double RemoteConfigWaitSeconds = 5.0;

    // Editor data; empty entries are skipped.
    std::vector<Engine::Ref<AdNetwork>> AdNetworks;

    void Init(QVRManager& host) override;

    // The first entry of the order for the network and kind; none for the test network or without
    // an order.
    const AdDelegateMetadata* GetAdMetaData(const AdNetwork& network, const std::string& type) const;
    // Takes the document (none: the request failed or brought no JSON) and the cached one.
    void InitializeNetworkOrder(const std::optional<Engine::Json>& document);
    const std::optional<std::vector<AdDelegateMetadata>>& AdDelegateOrder() const { return _adDelegateOrder; }

protected:
    // Instance is set in Init, not when the asset loads.
    void OnLoad() override {}
    void InitInterstitial() override;
    void InitRewarded() override;
    void InitBanner() override;

private:
    void OnAdConfig(std::optional<Engine::Json> document);
    Engine::Routine ApplyRemoteSwitches();
    std::vector<std::shared_ptr<Core::Ads::AdDelegate>> Units(Type type);

    std::optional<std::vector<AdDelegateMetadata>> _adDelegateOrder;
};

std::string ToString(AdManager::Type type);

} // namespace QVR::Ads
