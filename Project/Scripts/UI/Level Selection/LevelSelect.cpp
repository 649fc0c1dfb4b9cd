/*
 * Sets up the story map each time the screen is entered: music, scroll lock, progress display and
 * buttons. Awake fixes the button order once, and a button's place in that list later decides
 * which level it plays. The progress display is worked out afresh from the saved progress and the
 * level manager's list, and stays as it was when that list is missing or empty.
 */
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Level Selection/LevelButton.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>

void LevelSelect::Awake()
{
    std::vector<LevelButton*> buttons = GetComponentsInChildren<LevelButton>(true);
    // Height on the map decides the level number, so moving a button above its neighbour in the
    // scene swaps their levels. The stable sort keeps buttons of equal height in the order they
    // were found.
    std::stable_sort(buttons.begin(), buttons.end(), [](const LevelButton* a, const LevelButton* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    _lvlButtons.clear();
    for (LevelButton* button : buttons) {
        _lvlButtons.emplace_back(button);
    }
}

Engine::Routine LevelSelect::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect(audio->menuMusic.get(), 0.0f, MenuMusicVolume, false, MenuMusicFadeSeconds);
    }
    if (Engine::ScrollRect* scroll = verticalScroll.get()) {
        // The map is held still during the Level1 step, because the tutorial lays its highlighted
        // copy over the level-1 button and scrolling would pull the two apart.
        const bool levelOneStep =
            !PlayerData::IsUiTutorialComplete() &&
            PlayerData::UiTotorialState() == static_cast<int>(UiTutorial::UiTutorialState::Level1);
        scroll->SetEnabled(!levelOneStep);
    }
    ShowProgress();
    SetupButtons();
    co_await Engine::NextFrame{};
}

Engine::Routine LevelSelect::ExitAsync(BaseScreen* next)
{
    (void)next;
    if (Engine::ScrollRect* scroll = verticalScroll.get()) {
        // Unlocks on every exit, whichever tutorial step locked it.
        scroll->SetEnabled(true);
    }
    co_await Engine::NextFrame{};
}

const Level* LevelSelect::UnlockTarget()
{
    const LevelManager* run = LevelManager::Instance();
    if (run == nullptr || run->levels.empty()) {
        return nullptr;
    }
    // A save from a longer story still counts toward the last level there is.
    const std::size_t last = run->levels.size() - 1;
    // The negative case is cut to 0 before the cast, since a negative number would turn into a
    // huge unsigned index. With 10 levels, an unlocked level of 12 gives index 9.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(0, PlayerData::UnlockedLevel())), last);
    return run->levels[index].get();
}

void LevelSelect::ShowProgress()
{
    const Level* target = UnlockTarget();
    if (target == nullptr) {
        return;
    }
    const int completed = PlayerData::CompletedLevel();
    // A level without an unlock count has nothing left to count toward.
    const float ratio = target->characterUnlocksAt > 0
                            ? static_cast<float>(completed) / static_cast<float>(target->characterUnlocksAt)
                            : 1.0f;
    // With 3 levels completed and an unlock count of 5 the bar stands at 0.6 and the label reads
    // "3 / 5"; from 5 completed on, the task line changes to the finished message.
    if (Engine::Image* bar = levelProgress.get()) {
        bar->SetFillAmount(ratio);
    }
    if (Engine::Text* label = progressText.get()) {
        label->SetText(Engine::TextForm::Int(completed) + " / " + Engine::TextForm::Int(target->characterUnlocksAt));
    }
    if (Engine::Text* task = progressTaskText.get()) {
        task->SetText(ratio >= 1.0f ? "You have defeated all the enemies" : target->characterObjective);
    }
    if (Engine::Image* boss = bossImage.get()) {
        boss->SetSprite(target->bossSprite);
    }
}

// Each call adds a click listener to every playable button, so the buttons must be disabled
// between two calls or one click would start the load twice.
void LevelSelect::SetupButtons()
{
    for (std::size_t i = 0; i < _lvlButtons.size(); ++i) {
        // A button that is gone is skipped but still uses up its index, so the levels of the
        // buttons after it do not shift.
        if (LevelButton* button = _lvlButtons[i].get()) {
            button->SetButton(static_cast<int>(i));
        }
    }
}

void LevelSelect::MoveInsideSafeArea()
{
    const Engine::Text* task = progressTaskText.get();
    if (task == nullptr || task->transform().parent() == nullptr) {
        return;
    }
    // The offset goes on the text's parent, so everything under that parent moves together.
    Engine::RectTransform::Of(task->transform().parent()->gameObject())
        .SetAnchoredPosition({0.0f, -Engine::Screen::safeArea().y});
}
