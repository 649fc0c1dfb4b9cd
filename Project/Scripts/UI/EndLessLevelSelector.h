#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"

namespace Engine {
class Text;
}

// The endless-world selector (Game group, both bars; the header shows the high score on it): the
// best score of each of the five worlds, refreshed on every entry, and the world buttons that start
// an endless run.
class EndLessLevelSelector : public BaseScreen {
public:
    Engine::Ref<Engine::Text> villagehighscore;
    Engine::Ref<Engine::Text> foresthighScore;
    Engine::Ref<Engine::Text> mountainhighScore;
    Engine::Ref<Engine::Text> palacehighScore;
    Engine::Ref<Engine::Text> underGroundhighScore;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    // Starts an endless run in the world at `themeNum` of the level manager's endless worlds.
    void PlayEndLessTheme(int themeNum);
    // What every world button does, the selector's and the items' alike.
    static void StartEndlessWorld(int themeNum);

    // "BEST: " and the record.
    static std::string BestText(int highScore);
};
