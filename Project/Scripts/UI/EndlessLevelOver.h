#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine {
class Button;
class Text;
class Transform;
} // namespace Engine

// The record screen after an endless run that beat its world's best: the world's high score and the
// player's character running in the showcase, until a tap leads on to the level-failed screen.
class EndlessLevelOver : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Text> highScore;
    // The running showcase model, set on entry.
    Engine::Ref<Engine::Transform> characterRunTransform;
    // Where the model runs.
    Engine::Ref<Engine::Transform> characterRunLocationTransform;
    Engine::Ref<Engine::Text> tapText;
    // Full-screen tap, bound to ExitBtn.
    Engine::Ref<Engine::Button> tapButton;

    // Scaled seconds before the tap counts, from the model's load.
    static constexpr double TapDelaySeconds = 2.0;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    void ExitBtn();
    // No caller in the game: the main menu without a scene load.
    void MainMenu();
    // The record of the world whose scene is active.
    void AssignHighScore();

protected:
    void Update() override;

private:
    void SetTapEnabled(bool enabled);
};
