/*
 * Shows the stored record of each endless world on entry and starts a run in a chosen one. A start
 * stores the world's index, sets the mode and then loads the game, in that order.
 * StartEndlessWorld is static, so it works without a selector instance.
 */
#include "Project/Scripts/UI/EndLessLevelSelector.h"

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/Text.h"

namespace {

// An unassigned label is skipped and the other records are still written.
void SetBest(const Engine::Ref<Engine::Text>& label, int highScore)
{
    if (Engine::Text* text = label.get()) {
        text->SetText(EndLessLevelSelector::BestText(highScore));
    }
}

} // namespace

std::string EndLessLevelSelector::BestText(int highScore) { return "BEST: " + Engine::TextForm::Int(highScore); }

Engine::Routine EndLessLevelSelector::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    SetBest(villagehighscore, PlayerData::VillageHighScore());
    SetBest(foresthighScore, PlayerData::ForestHighScore());
    SetBest(mountainhighScore, PlayerData::MountainHighScore());
    SetBest(palacehighScore, PlayerData::PalaceHighScore());
    SetBest(underGroundhighScore, PlayerData::UndergroundHighScore());
    co_await Engine::NextFrame{};
}

Engine::Routine EndLessLevelSelector::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_await Engine::NextFrame{};
}

void EndLessLevelSelector::PlayEndLessTheme(int themeNum) { StartEndlessWorld(themeNum); }

void EndLessLevelSelector::StartEndlessWorld(int themeNum)
{
    // Stored before the manager is checked, so the choice is kept even when no run can start.
    PlayerData::SetCurrentEndLessLevel(themeNum);
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Engine::Debug::LogError("No level manager to start the endless world");
        return;
    }
    // Both the index and the mode have to be in place before LoadGame, since they say what is to
    // be played.
    levels->currentMode = GameMode::Endless;
    levels->LoadGame();
}
