/*
 * Runs the screen for a won story level and decides where the player goes from it. Entering shows
 * the run, the base class's reward steps call back into OnCoinTurned and OnRewardShown, and the
 * buttons then reload a level or load home. Coin positions are recorded on enable and put back
 * through Reset, both on exit and on disable.
 */
#include "Project/Scripts/UI/LevelComplete.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/RateUs.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/Image.h"

#include <optional>

namespace {

// Compared with the saved tutorial state in NextLevel, so it must stay equal to the number stored
// for the map step.
constexpr int MapTutorialStep = 1;

void ShowScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

} // namespace

bool LevelComplete::IsRateUsLevel(int completedLevel)
{
    return completedLevel == 2 || completedLevel == 6 || completedLevel == 16;
}

void LevelComplete::OnEnable() { RecordCoinPositions(); }

void LevelComplete::OnDisable() { Reset(); }

const char* LevelComplete::SceneLocation() const { return Constants::LevelComplete; }

Engine::Routine LevelComplete::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    ShowRun(false);
    co_await Engine::NextFrame{};
}

void LevelComplete::OnCoinTurned() { SetCoinsText(RunCoins()); }

void LevelComplete::OnRewardShown()
{
    ResultScreen::OnRewardShown();
    RateUs* prompt = rateUs.get();
    // The prompt needs all three: a reference in the scene, a stored rating state of 0, and a
    // completed level of 2, 6 or 16.
    if (prompt == nullptr || PlayerData::RateUs() != 0 || !IsRateUsLevel(PlayerData::CompletedLevel())) {
        return;
    }
    prompt->gameObject().SetActive(true);
    prompt->OnShow();
}

void LevelComplete::NextLevel()
{
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        return;
    }
    // The unfinished tutorial is tested before anything else, so at its map step this button leads
    // to the main menu instead of a level.
    if (!PlayerData::IsUiTutorialComplete() && PlayerData::UiTotorialState() == MapTutorialStep) {
        // The menu is looked up when the callback runs, not when the button is pressed, so the
        // lookup belongs to the home load.
        level->LoadHome([] { ShowScreen(BaseScreen::MainMenu()); });
        return;
    }
    // After the last story level with the final chapter seen there is no next level: home, through
    // the home load, so no level scene stays behind the menu.
    const int lastLevel = static_cast<int>(level->levels.size()) - 1;
    // With 21 entries the last index is 20. Replaying level 20 before LastLevelCompleted is set
    // still falls through to ReloadLevel.
    if (PlayerData::CurrentLevel() == lastLevel && PlayerData::LastLevelCompleted()) {
        level->LoadHome([] {
            if (Footer* footer = BasePanel::Footer()) {
                footer->Home();
            } else {
                ShowScreen(BaseScreen::MainMenu());
            }
        });
        return;
    }
    level->ReloadLevel();
}

void LevelComplete::LevelSelect()
{
    if (LevelManager* level = LevelManager::Instance()) {
        level->LoadHome([] { ShowScreen(BaseScreen::LevelSelect()); });
    }
}

void LevelComplete::ImageBounce()
{
    Engine::Image* panel = savemePanel.get();
    if (panel == nullptr) {
        return;
    }
    Engine::Transform& transform = panel->transform();
    // Both targets are measured from where the panel stands now: from y = 100 it drops to -200,
    // then rises to -175 and stays there.
    const Engine::Vector3 start = transform.localPosition();
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::LocalMoveY(transform, start.y - 300.0f, 0.2f))
        .Append(Engine::Tweens::LocalMoveY(transform, start.y - 275.0f, 0.25f))
        .SetTarget(transform);
}

Engine::Routine LevelComplete::ExitAsync(BaseScreen* next)
{
    (void)next;
    Reset();
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    co_await Engine::NextFrame{};
}
