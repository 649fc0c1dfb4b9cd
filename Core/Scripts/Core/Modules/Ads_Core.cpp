#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/World.h"

namespace QVR::Core::Modules {

Engine::Ref<Ads_Core> Ads_Core::instance_;

namespace {
// A new world is a new process: no ad unit survives it.
const bool resetRegistered = [] {
    Engine::World::AddResetHook([] {
        Ads_Core::Interstitial.reset();
        Ads_Core::RewardedAd.reset();
    });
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

void Ads_Core::ShowInterstitial(std::function<void()> afterAd)
{
    QVRManager* host = Interstitial && Interstitial->IsReady() ? QVRManager::Instance() : nullptr;
    if (host == nullptr) {
        if (afterAd) {
            afterAd();
        }
        return;
    }
    host->StartCoroutine(ShowInterstitialAsync(std::move(afterAd)));
}

Engine::Routine Ads_Core::ShowInterstitialAsync(std::function<void()> afterAd)
{
    const std::shared_ptr<Ads::AdDelegate> unit = Interstitial;
    if (unit && unit->IsReady()) {
        QVRManager* host = QVRManager::Instance();
        co_await UI::AsyncOperationUI::Show(unit->ShowAd(), host != nullptr ? &host->transform() : nullptr, 5.0f).Run();
    }
    if (afterAd) {
        afterAd();
    }
}

bool Ads_Core::IsRewardedAdReady() { return RewardedAd && RewardedAd->IsReady(); }

void Ads_Core::ShowRewarded(RewardCallback afterAd)
{
    // Not ready: the answer comes at once, without a host.
    if (!IsRewardedAdReady()) {
        if (afterAd) {
            afterAd(false);
        }
        return;
    }
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        if (afterAd) {
            afterAd(false);
        }
        return;
    }
    host->StartCoroutine(ShowRewardedAsync(std::move(afterAd)));
}

Engine::Routine Ads_Core::ShowRewardedAsync(RewardCallback afterAd)
{
    // Held for the whole show, so a unit replaced meanwhile still finishes its ad.
    const std::shared_ptr<Ads::AdDelegate> unit = RewardedAd;
    if (!unit || !unit->IsReady()) {
        if (afterAd) {
            afterAd(false);
        }
        co_return;
    }
    // The callback listens for this show only, also when the routine is stopped half-way.
    struct Listening {
        Engine::Event<bool>::Token token = 0;
        ~Listening()
        {
            if (token != 0) {
                Ads::AdDelegate::OnAdFinished.Unsubscribe(token);
            }
        }
    } listening;
    if (afterAd) {
        listening.token = Ads::AdDelegate::OnAdFinished.Subscribe(afterAd);
    }
    QVRManager* host = QVRManager::Instance();
    co_await UI::AsyncOperationUI::Show(unit->ShowAd(), host != nullptr ? &host->transform() : nullptr, 5.0f).Run();
}

void Ads_Core::RegisterSceneLocation(std::optional<std::string> location)
{
    // No banner unit or placement exists before the ad configuration has built them, so every
    // location takes the hide path.
    Logging::QVLog::Ads.Log("Hide Banner : " + location.value_or(""));
}

} // namespace QVR::Core::Modules
