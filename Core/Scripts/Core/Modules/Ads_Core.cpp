#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/World.h"

namespace QVR::Core::Modules {

Engine::Ref<Ads_Core> Ads_Core::instance_;

namespace {
// A new world is a new process: no ad unit survives it.
const bool resetRegistered = [] {
    Engine::World::AddResetHook([] { Ads_Core::Interstitial.reset(); });
    return true;
}();
} // namespace

Ads_Core* Ads_Core::Instance() { return instance_.get(); }

void Ads_Core::SetInstance(Ads_Core* instance) { instance_.Reset(instance); }

void Ads_Core::LoadInterstitial()
{
    Ads_Core* module = Instance();
    if (module != nullptr && !module->autoLoadInterstitial && Interstitial) {
        Interstitial->LoadAd();
    }
}

void Ads_Core::RegisterSceneLocation(std::optional<std::string> location)
{
    // No banner unit or placement exists before the ad configuration has built them, so every
    // location takes the hide path.
    Logging::QVLog::Ads.Log("Hide Banner : " + location.value_or(""));
}

} // namespace QVR::Core::Modules
