#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of the ads module and the one way the rest of the system reaches ads. The concrete module
// publishes itself in its Init; until then no banner is known, so a scene location only hides.
class Ads_Core : public Module {
public:
    // The interstitial waterfall loads by itself once built; when false it loads only on LoadInterstitial.
    bool autoLoadInterstitial = true;

    // The interstitial unit; none until the ad configuration builds the waterfall.
    static inline std::shared_ptr<Ads::AdDelegate> Interstitial;

    static Ads_Core* Instance();

    // Asks the interstitial unit to load when the module loads it on request only.
    static void LoadInterstitial();

    // Shows or hides the banner for a scene location; called by the host after cross promotion.
    static void RegisterSceneLocation(std::optional<std::string> location);

protected:
    static void SetInstance(Ads_Core* instance);

private:
    static Engine::Ref<Ads_Core> instance_;
};

} // namespace QVR::Core::Modules
