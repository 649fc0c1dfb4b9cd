#pragma once

#include "Project/Scripts/Core/Enums.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <array>

// The first story level's tutorial: seven steps along the track, each of which slows the game to
// a stop until the player makes the step's gesture. While the tutorial runs, the gesture reader
// asks it about every gesture.
//
// Built so far: the steps and the gesture filter. The steps' feedback sequences and trigger
// volumes, the sweet-meter hint panel and the closing cinematic come with the trigger sequences,
// the UI tutorial and the camera manager.
class TutorialSequence : public Engine::Component {
public:
    static constexpr int StepCount = 7;

    // The step objects, in step order (scene data).
    Engine::Ref<Engine::GameObject> jumpSequence;
    Engine::Ref<Engine::GameObject> slideSequence;
    Engine::Ref<Engine::GameObject> switchLeftSequence;
    Engine::Ref<Engine::GameObject> switchRightSequence;
    Engine::Ref<Engine::GameObject> tackleSequence;
    Engine::Ref<Engine::GameObject> punchSequence;
    Engine::Ref<Engine::GameObject> powerUp;

    // Starts step `id`: the game slows from 0.2 to a stop until the step's gesture comes.
    void PlayTutorial(int id);
    // Whether a gesture goes on to the runner: all of them once every step is passed, otherwise
    // only the waiting step's own gesture, which also passes the step and restores the time scale.
    bool ValidateInput(Enums::InputAction input);

    bool IsPlaying() const { return _isPlaying; }
    int CompletedTutorials() const { return _completedTutorials; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::GameObject* StepObject(int id) const;

    std::array<Enums::InputAction, StepCount> _inputActions{};
    bool _isPlaying = false;
    int _currentTutorial = 0;
    int _completedTutorials = 0;
};
