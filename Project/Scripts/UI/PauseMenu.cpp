/*
 * Freezes a run by setting the time scale to zero, shows the mission of the level in play, and
 * leads back to the HUD or out to the main menu. Awake listens for level loads and keeps the
 * loaded level, which EnterAsync reads through LevelInPlay. ExitAsync lifts the pause flag but not
 * the time scale, so each way out has to see to that: the HUD ramps it up, and Exit resets it
 * itself.
 */
#include "Project/Scripts/UI/PauseMenu.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"

#include <optional>
#include <string>

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

void ShowScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

} // namespace

void PauseMenu::Awake()
{
    _levelLoadedSubscription = LevelManager::OnLevelSceneLoaded.Listen([this] {
        const LevelManager* level = LevelManager::Instance();
        _levelInPlay.Reset(level != nullptr ? level->CurrentLevel() : nullptr);
    });
}

// With level 4 in play and the story index already moved on to 5, this still returns 4. The level
// manager is asked only while no level has been kept.
Level* PauseMenu::LevelInPlay() const
{
    if (Level* level = _levelInPlay.get()) {
        return level;
    }
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr ? level->CurrentLevel() : nullptr;
}

Engine::Routine PauseMenu::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    LevelManager* level = LevelManager::Instance();
    Engine::Time::SetTimeScale(0.0f);
    if (level != nullptr) {
        level->SetIsPaused(true);
    }
    SetActive(endButtonObject, true);
    // Without a level the label is emptied, so it cannot go on showing an earlier mission.
    if (missionText) {
        const Level* played = LevelInPlay();
        missionText->SetText(played != nullptr ? played->missionObjective : std::string());
    }
    if (missionProgress && level != nullptr) {
        missionProgress->SetFillAmount(level->CurrentMissionProgress());
    }
    QVR::QVRManager::RegisterSceneLocation(std::string(Constants::PauseMenu));
    // The music starts over, ducked at once: the phase music to half, the run's to 0.3.
    if (AudioManager* audio = AudioManager::Instance()) {
        const bool phase = level != nullptr && (level->IsWitchSegment() || level->IsBossLevelPlaying());
        audio->PlayMusicEffect(::Gameplay::RunMusic(), 0.0f, phase ? 0.5f : 0.3f, true, 0.0f);
    }

    const bool uiTutorialComplete = PlayerData::IsUiTutorialComplete();
    if (!uiTutorialComplete) {
        SetActive(endButtonObject, false);
    }
    // A missing level manager counts as story mode. The panel needs both conditions, so it stays
    // hidden in endless runs and until the UI tutorial is complete.
    const bool story = level == nullptr || level->currentMode != GameMode::Endless;
    SetActive(mileStonePanel, story && uiTutorialComplete);
    // Waits for a frame, not for seconds: the time scale is zero by now, so scaled time stands
    // still.
    co_await Engine::NextFrame{};
}

Engine::Routine PauseMenu::ExitAsync(BaseScreen* next)
{
    (void)next;
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetIsPaused(false);
    }
    // The time scale stays: the HUD's enter ramps it back up.
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    co_await Engine::NextFrame{};
}

void PauseMenu::OnBack() { ShowScreen(BaseScreen::Gameplay()); }

void PauseMenu::Resume()
{
    ShowScreen(BaseScreen::Gameplay());
    OnGameplayResume.Invoke();
}

void PauseMenu::Exit()
{
    // This way out does not pass through the HUD, whose enter would ramp the time scale up, so it
    // is set back here.
    Engine::Time::SetTimeScale(1.0f);
    LevelManager* level = LevelManager::Instance();
    if (level != nullptr) {
        level->SetIsLevelPlaying(false);
    }
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    if (level != nullptr) {
        // The menu is shown from the callback handed to LoadHome, not directly after the call.
        level->LoadHome([] { ShowScreen(BaseScreen::MainMenu()); });
    }
}
