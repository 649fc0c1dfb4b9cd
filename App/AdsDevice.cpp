/*
 * Sets the default answers the ad SDK gives to loads, shows and banners, as one of two whole
 * setups chosen by a single flag. The filling setup gives plain shows no reward and then scripts
 * the rewarded placement separately. The other setup fails loads and banners and also switches off
 * the editor network in the shared content.
 */
#include "App/AdsDevice.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "Content/Content.h"
#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/Ads/Editor/AdNetwork_Editor.h"

#include "Platform/Ads/AdsSdk.h"
#include "Platform/Engine/Json.h"

namespace App {

using Engine::Ads::AdsSdk;

void AdsDevice::Script(bool fill)
{
    if (fill) {
        AdsSdk::LoadScript load;
        load.delaySeconds = 1.0;
        AdsSdk::SetDefaultLoad(load);
        AdsSdk::ShowScript show;
        show.durationSeconds = 3.0;
        show.reward = false;
        show.revenue = Engine::Json{{"ilrd", R"({"network_name": "admob", "placement_name": "Default",
                                               "placement_type": "fullscreen", "country": "IN",
                                               "ad_revenue": 0.002})"}};
        AdsSdk::SetDefaultShow(show);
        // Only the rewarded placement pays.
        show.reward = true;
        // The placement's name is held by the network adapter, so it is looked up there. The cast
        // gives null for other adapters, which are passed over.
        for (const auto& network : Content::AdsModule().AdNetworks) {
            if (const auto* sdk = dynamic_cast<const QVR::Ads::Helium::AdNetwork_Helium*>(network.get())) {
                AdsSdk::SetDefaultShow(sdk->RewardedPlacement, show);
            }
        }
        AdsSdk::SetDefaultBanner(AdsSdk::BannerScript{});
        return;
    }
    AdsSdk::LoadScript none;
    none.outcome = AdsSdk::LoadOutcome::NoFill;
    AdsSdk::SetDefaultLoad(none);
    // Banners have a script of their own, so the load outcome set above does not cover them.
    AdsSdk::SetDefaultBanner(AdsSdk::BannerScript{AdsSdk::BannerOutcome::Error, 0.5, "No Fill"});
    for (const auto& network : Content::AdsModule().AdNetworks) {
        if (auto* editor = dynamic_cast<EditorAds::AdNetwork_Editor*>(network.get())) {
            editor->EnabledForEditor = false;
            editor->EnabledForDevice = false;
        }
    }
}

} // namespace App
