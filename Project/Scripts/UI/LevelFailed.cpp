/*
 * Runs the screen for a lost run and adapts it to the mode the run was played in. The level
 * manager's current mode picks the map button's sprite on entry and its destination on a press.
 * Enabling records how the coin icons lie, and Reset puts them back, so OnEnable has to come
 * before the first Reset that is meant to restore rotations.
 */
#include "Project/Scripts/UI/LevelFailed.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"

#include <optional>

namespace {

void ShowScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

bool IsEndless()
{
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->currentMode == GameMode::Endless;
}

} // namespace

void LevelFailed::OnEnable()
{
    RecordCoinPositions();
    // Cleared first because the screen can be enabled many times; otherwise old entries would pile
    // up and entry i would no longer belong to child i.
    initialRotation.clear();
    if (coinsGroup) {
        for (int i = 0; i < coinsGroup->transform().childCount(); ++i) {
            initialRotation.push_back(coinsGroup->transform().GetChild(i).rotation());
        }
    }
}

void LevelFailed::Reset()
{
    ResultScreen::Reset();
    if (!coinsGroup) {
        return;
    }
    for (int i = 0; i < coinsGroup->transform().childCount(); ++i) {
        // A child added after the recording has no stored rotation and is left as it is.
        if (static_cast<std::size_t>(i) < initialRotation.size()) {
            coinsGroup->transform().GetChild(i).SetRotation(initialRotation[static_cast<std::size_t>(i)]);
        }
    }
}

const char* LevelFailed::SceneLocation() const { return Constants::LevelFailed; }

Engine::Routine LevelFailed::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    const std::size_t index = IsEndless() ? 1 : 0;
    // A list with too few sprites leaves the button's present image in place.
    if (buttonImage && index < replacementImages.size()) {
        buttonImage->SetSprite(replacementImages[index]);
    }
    ShowRun(true);
    co_await Engine::NextFrame{};
}

void LevelFailed::Run()
{
    if (LevelManager* level = LevelManager::Instance()) {
        level->ReloadLevel();
    }
}

void LevelFailed::LevelSelect()
{
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        return;
    }
    // The mode is read at the press, before the home load starts, so nothing done during loading
    // can change the destination.
    if (IsEndless()) {
        level->LoadHome([] { ShowScreen(BaseScreen::MainMenu()); });
    } else {
        level->LoadHome([] { ShowScreen(BaseScreen::LevelSelect()); });
    }
}

Engine::Routine LevelFailed::ExitAsync(BaseScreen* next)
{
    (void)next;
    Reset();
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    co_await Engine::NextFrame{};
}
