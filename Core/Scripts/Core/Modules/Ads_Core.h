#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <functional>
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

    // Receives whether a rewarded show earned the reward.
    using RewardCallback = std::function<void(bool)>;

    // The interstitial unit; none until the ad configuration builds the waterfall.
    static inline std::shared_ptr<Ads::AdDelegate> Interstitial;
    // The rewarded unit; none until the ad configuration builds the waterfall.
    static inline std::shared_ptr<Ads::AdDelegate> RewardedAd;

    static Ads_Core* Instance();

    // Asks the interstitial unit to load when the module loads it on request only.
    static void LoadInterstitial();

    // Shows the interstitial on the host inside the please-wait overlay when the unit has one
    // ready, then runs `afterAd` (may be empty); without a ready unit or a host `afterAd` runs at
    // once. The pacing gates come with the ads module's pacing.
    static void ShowInterstitial(std::function<void()> afterAd = {});

    // A rewarded unit exists and has an ad to show.
    static bool IsRewardedAdReady();
    // Shows the rewarded ad on the host inside the please-wait overlay; `afterAd` (may be empty)
    // learns whether the show earned the reward. With no ready unit it hears false before this
    // returns; a unit that ends its show without a finish notice never calls it.
    static void ShowRewarded(RewardCallback afterAd);

    // Shows or hides the banner for a scene location; called by the host after cross promotion.
    static void RegisterSceneLocation(std::optional<std::string> location);

protected:
    static void SetInstance(Ads_Core* instance);

private:
    static Engine::Routine ShowInterstitialAsync(std::function<void()> afterAd);
    static Engine::Routine ShowRewardedAsync(RewardCallback afterAd);

    static Engine::Ref<Ads_Core> instance_;
};

} // namespace QVR::Core::Modules
