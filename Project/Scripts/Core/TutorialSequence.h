#pragma once

#include "Project/Scripts/Core/Enums.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <array>
#include <vector>

namespace Engine::Cameras {
class VirtualCamera;
}
namespace Engine::Feedbacks {
class FeedbackPlayer;
}
class TriggerCollider;
class TriggerSequence;

// The first story level's tutorial: seven steps along the track, each started by its trigger
// volume, which slow the game to a stop until the player makes the step's gesture. While the
// tutorial runs, the gesture reader asks it about every gesture that the run lets through. After
// the last step the closing trigger plays the cinematic: the level completes, the camera shows
// Zhurik, the tutorial is saved as done and the kidnapping story follows.
class TutorialSequence : public Engine::Component {
public:
    static constexpr int StepCount = 7;
    static constexpr int PowerUpStep = 6;

    // The step objects, in step order (scene data); each carries a feedback player and a trigger.
    Engine::Ref<Engine::GameObject> jumpSequence;
    Engine::Ref<Engine::GameObject> slideSequence;
    Engine::Ref<Engine::GameObject> switchLeftSequence;
    Engine::Ref<Engine::GameObject> switchRightSequence;
    Engine::Ref<Engine::GameObject> tackleSequence;
    Engine::Ref<Engine::GameObject> punchSequence;
    Engine::Ref<Engine::GameObject> powerUp;
    // The closing trigger with its own feedback player.
    Engine::Ref<TriggerSequence> cinematicSequence;
    // Shows the villain at the end.
    Engine::Ref<Engine::Cameras::VirtualCamera> zhurikCam;

    // Whether a gesture goes on to the runner: all of them once every step is passed, otherwise
    // only the waiting step's own gesture, which also passes the step and restores the time scale.
    bool ValidateInput(Enums::InputAction input);
    // Starts step `id`: the game slows from 0.2 to a stop, the step's sequence shows the gesture.
    void PlayTutorial(int id);
    // The closing sequence.
    void PlayCinematic();
    // The end of the tutorial, after the level has completed.
    Engine::Routine FocusOnZhurik();

    bool IsPlaying() const { return _isPlaying; }
    int CurrentTutorial() const { return _currentTutorial; }
    int CompletedTutorials() const { return _completedTutorials; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::array<Engine::GameObject*, StepCount> StepObjects() const;
    void OnStepLeft();

    std::vector<Engine::Ref<Engine::Feedbacks::FeedbackPlayer>> _sequences;
    std::vector<Engine::Ref<TriggerCollider>> _triggers;
    std::array<Enums::InputAction, StepCount> _inputActions{};
    bool _isPlaying = false;
    int _currentTutorial = 0;
    int _completedTutorials = 0;
    Engine::Subscription _cinematicSubscription;
    std::vector<Engine::Subscription> _stepSubscriptions;
};
