/*
 * Turns the ad delegate's start and finish events into "ad" entries of the account, and answers on
 * request whether an ad or its waiting overlay is up. The events are pushed through the two
 * subscriptions, while AdShowing reads the current state afresh at each call.
 */
#include "App/AdsWatch.h"

#include "App/Account.h"

#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"

#include "Platform/Engine/TextForm.h"

namespace App {

using QVR::Core::Ads::AdDelegate;

AdsWatch::AdsWatch(Account& account)
{
    // The handlers keep this pointer, so the account has to outlive both subscriptions.
    Account* sink = &account;
    started_ = AdDelegate::OnAdStarted.Listen([sink](AdDelegate::AdType type) {
        const std::string kind = QVR::Core::Ads::ToString(type);
        sink->Add("ad", kind + " ad on screen", {{"event", "started"}, {"type", kind}});
    });
    finished_ = AdDelegate::OnAdFinished.Listen([sink](bool reward) {
        sink->Add("ad", std::string("ad closed, reward ") + Engine::TextForm::Bool(reward),
                  {{"event", "finished"}, {"reward", reward}});
    });
}

bool AdsWatch::AdShowing()
{
    using QVR::Core::Modules::Ads_Core;
    // An empty ad slot counts as not showing.
    const auto showing = [](const std::shared_ptr<AdDelegate>& unit) {
        return unit && unit->State() == QVR::Core::Ads::AdDelegateState::Showing;
    };
    const auto* overlay = QVR::Core::UI::AsyncOperationUI::Current();
    return (overlay != nullptr && overlay->IsShowing()) || showing(Ads_Core::Interstitial) ||
           showing(Ads_Core::RewardedAd);
}

} // namespace App
