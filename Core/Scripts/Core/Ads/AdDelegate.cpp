#include "Core/Scripts/Core/Ads/AdDelegate.h"

#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"

#include "Platform/Engine/World.h"

namespace QVR::Core::Ads {

namespace {
// A new world is a new process: nobody listens for a finished ad yet.
const bool resetRegistered = [] {
    Engine::World::AddResetHook([] { AdDelegate::OnAdFinished.Clear(); });
    return true;
}();
} // namespace

Engine::Routine AdDelegate::ShowAd() { co_return; }

void AdDelegate::TriggerAdStarted() { Modules::CrossPromotions_Core::SetEnable(false); }

void AdDelegate::TriggerAdFinished(bool reward)
{
    OnAdFinished.Invoke(reward);
    Modules::CrossPromotions_Core::SetEnable(true);
}

} // namespace QVR::Core::Ads
