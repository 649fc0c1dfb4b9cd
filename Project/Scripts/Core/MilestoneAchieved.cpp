/*
 * Runs the end of a story level as one coroutine that outside calls push along: PlayEffects starts
 * it, and IsMilestoneAchieved releases the wait in its middle. PlayWinMusic stands apart from the
 * coroutine and only prepares player, HUD and music. Managers and screens are looked up again
 * after each wait, since they may be gone by then.
 */
#include "Project/Scripts/Core/MilestoneAchieved.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"

namespace {
constexpr double CelebrationSeconds = 5.0;
constexpr float WinMusicFadeSeconds = 2.0f;
constexpr float WinMusicVolume = 0.6f;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}
} // namespace

void MilestoneAchieved::PlayEffects()
{
    // Cleared before the start, so a mark left from an earlier run cannot skip the wait. A mark
    // set before this call is lost.
    _isMilestoneAchieved = false;
    if (IsPlaying()) {
        StopCoroutine(_sequence);
    }
    _sequence = StartCoroutine(FinishSequence());
}

void MilestoneAchieved::IsMilestoneAchieved() { _isMilestoneAchieved = true; }

void MilestoneAchieved::PlayWinMusic()
{
    if (Player* player = Player::Instance()) {
        // Blocks new double taps before the running ability is ended.
        player->canUseAbility = false;
        player->DisableAbility();
    }
    if (Gameplay* hud = BaseScreen::Gameplay()) {
        SetShown(hud->speedEffect, false);
        SetShown(hud->powerUpBar, false);
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect(audio->winMusic.get(), 0.0f, WinMusicVolume, false, WinMusicFadeSeconds);
    }
}

Engine::Routine MilestoneAchieved::FinishSequence()
{
    SetShown(confetti, true);
    if (LevelManager* level = LevelManager::Instance()) {
        // Also ends the player's score clock, which tests this flag on each round.
        level->SetIsLevelPlaying(false);
    }
    if (Player* player = Player::Instance()) {
        player->MoveOnCentreLane();
    }
    // There is no time limit: without the call to IsMilestoneAchieved the sequence stays here.
    co_await Engine::WaitUntil([this] { return _isMilestoneAchieved; });

    if (Gameplay* hud = BaseScreen::Gameplay()) {
        hud->HideHUD();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect(audio->winMusic.get(), 0.0f, 0.0f, true, WinMusicFadeSeconds);
        if (winSfxTrack) {
            audio->PlayTrack(winSfxTrack.get());
        }
    }
    SetShown(victory, true);
    SetShown(winCamera, true);
    if (Player* player = Player::Instance()) {
        player->Victory();
    }
    co_await Engine::WaitForSeconds(CelebrationSeconds);

    // A death inside the finish piece has completed the level already.
    Player* player = Player::Instance();
    if (player != nullptr && player->IsDead()) {
        co_return;
    }
    if (LevelManager* level = LevelManager::Instance()) {
        // The level is completed before its screen appears, the same order as in
        // Player::StopRunning.
        level->SetLevelComplete();
    }
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::LevelComplete());
    }
}
