#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

class Level;

namespace Engine {
class Image;
class Text;
} // namespace Engine

// The screen that freezes a run: the HUD's pause button, the back key and the app going to the
// background lead here. It shows the mission of the level being played and its progress, ducks the
// music, and offers to resume or to leave for the main menu.
class PauseMenu : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Text> missionText;
    Engine::Ref<Engine::Image> missionProgress;
    Engine::Ref<Engine::GameObject> mileStonePanel;
    Engine::Ref<Engine::GameObject> endButtonObject;

    // Raised when the player resumes with the resume button (not with the back key).
    Engine::Event<> OnGameplayResume;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    // Back to the run, without the resume event.
    void OnBack() override;

    void Resume();
    void Exit();

    // The level of the run: the story index moves on when the finish piece is laid, so the level is
    // taken when its scene has loaded; the current story level before any level has loaded.
    Level* LevelInPlay() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Level> _levelInPlay;
    Engine::Subscription _levelLoadedSubscription;
};
