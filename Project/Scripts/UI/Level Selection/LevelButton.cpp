/*
 * Labels a map button, decides whether it can be played and starts the story level it stands for.
 * SetButton fixes the level number inside a click listener, and a click carries that number to
 * LoadSelectedLevel, which settles the tutorial's saved state before it hands mode and level to
 * the level manager. Listeners pile up with each SetButton call until OnDisable clears them.
 */
#include "Project/Scripts/UI/Level Selection/LevelButton.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

void LevelButton::SetButton(int level)
{
    const int number = level + 1;
    if (Engine::Text* label = lvlText.get()) {
        label->SetText(Engine::TextForm::Int(number));
    }
    const char* trigger = nullptr;
    // With 4 levels completed and level 5 unlocked, index 3 gives number 4 and "complete", index 4
    // gives number 5 and "unlock", and index 5 returns with its label set but no listener.
    if (number <= PlayerData::CompletedLevel()) {
        trigger = "complete";
    } else if (number == PlayerData::UnlockedLevel()) {
        trigger = "unlock";
    } else {
        return;
    }
    if (Engine::Button* press = button.get()) {
        // The listener holds a checked reference, so a click that arrives after the button is
        // destroyed does nothing.
        Engine::Ref<LevelButton> self(*this);
        press->onClick.Subscribe([self, number] {
            if (LevelButton* live = self.get()) {
                live->LoadSelectedLevel(number);
            }
        });
    }
    if (Engine::Animator* states = animator.get()) {
        states->SetTrigger(trigger);
    }
}

void LevelButton::LoadSelectedLevel(int level)
{
    if (level == 1) {
        if (::Footer* footer = BasePanel::Footer()) {
            footer->Interactable(true);
        }
        if (::MainMenu* menu = BaseScreen::MainMenu()) {
            menu->Interactable(true);
        }
        PlayerData::SetIsUiTutorialComplete(true);
        // A finished step is never rewound: the boss lesson of level 5 would come back with its freeze.
        const int sweetorb = static_cast<int>(UiTutorial::UiTutorialState::Sweetorb);
        if (PlayerData::UiTotorialState() < sweetorb) {
            PlayerData::SetUiTotorialState(sweetorb);
        }
        if (ScreenManager* screens = ScreenManager::Instance()) {
            screens->HidePanel(BasePanel::UiTutorial());
        }
    }
    LevelManager* run = LevelManager::Instance();
    if (run == nullptr) {
        return;
    }
    // Mode and level are stored first so that both are in place when the load begins.
    run->currentMode = GameMode::Level;
    PlayerData::SetCurrentLevel(level);
    run->LoadGame();
}

void LevelButton::OnDisable()
{
    if (Engine::Button* press = button.get()) {
        press->onClick.Clear();
    }
}
