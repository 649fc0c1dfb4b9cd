/*
 * Runs a timed revive offer that ends in one of two ways: Resume accepts it, or StartTimer runs
 * out and fails the level. EnterAsync opens the offer, gives it a new number and starts the
 * countdown, while UseGems and WatchAd lead to Resume. They share _isOfferOpen, which says whether
 * a payment still counts, and _isTimerStopped, which tells the countdown to end quietly. The
 * number lets a late ad reward be matched to the offer it was earned in.
 */
#include "Project/Scripts/UI/SaveMe.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/NoAdDialog.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"

#include <cmath>

using QVR::Core::Analytics::Analytics_Core;
using QVR::Core::Analytics::ParameterMap;
using QVR::Core::Modules::Ads_Core;

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (label) {
        label->SetText(text);
    }
}

} // namespace

Engine::Routine SaveMe::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    if (Engine::Transform* button = adButton.get()) {
        // ExitAsync can stop the pulse at any size between 1 and 1.3, so the scale is put back to
        // 1 before a new pulse starts from it.
        Engine::Tweens::Kill(*button);
        button->SetLocalScale(Engine::Vector3::one());
        Engine::Tweens::Scale(*button, 1.3f, 0.3f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    // An accepted revive leaves this true. It must be cleared before StartTimer begins, or the new
    // countdown would end on its first check.
    _isTimerStopped = false;
    const LevelManager* level = LevelManager::Instance();
    SetText(gemText, Engine::TextForm::Int(level != nullptr ? level->SaveMeGems : Constants::SaveMeGems));
    SetText(totalGemText, ::Header::CounterText(PlayerData::Inventory().gems));
    ++_offer;
    _isOfferOpen = true;
    StartCoroutine(StartTimer());
    // The run's music starts over and fades out under the offer.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect(::Gameplay::RunMusic(), 0.0f, 0.0f, true, 0.5f);
    }
    co_await Engine::NextFrame{};
}

Engine::Routine SaveMe::StartTimer()
{
    // The offer closes with the countdown, also when the screen goes away half-way.
    struct Closing {
        Engine::Ref<SaveMe> screen;
        ~Closing()
        {
            // Runs however the coroutine ends, even when it is destroyed while waiting, so the
            // screen is reached through a reference that is tested first.
            if (SaveMe* open = screen.get()) {
                open->_isOfferOpen = false;
            }
        }
    } closing{Engine::Ref<SaveMe>(this)};

    const double start = Engine::Time::time();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(timeTick.get());
    }
    for (;;) {
        const double elapsed = Engine::Time::time() - start;
        // Tested before the time limit, so a revive accepted just before the limit is reached
        // still wins over failing the level.
        if (_isTimerStopped) {
            co_return;
        }
        if (elapsed >= CountdownSeconds) {
            // Closed before the level fails, so a reward arriving from then on is turned down.
            _isOfferOpen = false;
            if (LevelManager* level = LevelManager::Instance()) {
                level->SetLevelFailed();
            }
            co_return;
        }
        // The label counts whole seconds down from 5 to 1: at 0.4 s it shows 5, at 4.2 s it shows
        // 1. It never shows 0, because the loop ends at 5 s. The indicator shrinks smoothly, half
        // full at 2.5 s.
        SetText(timerText, Engine::TextForm::Int(static_cast<long long>(CountdownSeconds - std::floor(elapsed))));
        if (timeIndicator) {
            timeIndicator->SetFillAmount(static_cast<float>(1.0 - elapsed / CountdownSeconds));
        }
        co_await Engine::NextFrame{};
    }
}

void SaveMe::UseGems()
{
    LevelManager* level = LevelManager::Instance();
    if (!_isOfferOpen || level == nullptr) {
        return;
    }
    ::Inventory& wallet = PlayerData::Inventory();
    // Kept in a local because the level's price is raised below, while the analytics entry and the
    // wallet must both use the old one. A wallet holding exactly the price is enough and ends at
    // 0.
    const int price = level->SaveMeGems;
    if (wallet.gems < price) {
        return;
    }
    const Level* current = level->CurrentLevel();
    Analytics_Core::Resource.Sink(
        price, "gem", "currency",
        ParameterMap{{"spot", "save_me"}, {"level", current != nullptr ? current->name() : ""}});
    wallet.gems -= price;
    // Each paid revive raises the next price by the same step: with a step of 10, a price of 10
    // becomes 20, then 30. Revives by ad leave it alone.
    level->SaveMeGems += Constants::SaveMeGems;
    wallet.Save();
    Resume();
}

void SaveMe::WatchAd()
{
    if (!Ads_Core::IsRewardedAdReady()) {
        // The countdown keeps running while the dialog shows.
        NoAdDialog::Show();
        return;
    }
    const Engine::Ref<SaveMe> self(this);
    const std::uint64_t offer = _offer;
    Ads_Core::ShowRewarded([self, offer](bool reward) {
        if (!reward) {
            return;
        }
        SaveMe* screen = self.get();
        // The countdown ran out while the ad played: the level has failed and been paid already.
        if (screen == nullptr || screen->_offer != offer || !screen->_isOfferOpen) {
            Engine::Debug::Log("Revive reward came after the offer had ended");
            return;
        }
        screen->Resume();
    });
}

// UseGems and the ad callback test the offer before they call this. Closing it here makes a second
// tap on the gem button return without paying again.
void SaveMe::Resume()
{
    _isTimerStopped = true;
    _isOfferOpen = false;
    // Cuts the countdown's tick.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopSound();
    }
    if (LevelManager* level = LevelManager::Instance()) {
        level->SaveMe();
    }
}

Engine::Routine SaveMe::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_await Engine::NextFrame{};
    if (Engine::Transform* button = adButton.get()) {
        // The pulse loops without end (-1), so it has to be killed explicitly.
        Engine::Tweens::Kill(*button);
    }
}
