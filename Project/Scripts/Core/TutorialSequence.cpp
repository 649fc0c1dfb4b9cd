#include "Project/Scripts/Core/TutorialSequence.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/TextForm.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float StepTimeScale = 0.2f;
constexpr float StopTolerance = 0.05f;
constexpr int PowerUpStep = 6;
constexpr int SweetorbHintState = 3; // UiTutorialState::Sweetorb

} // namespace

void TutorialSequence::Awake()
{
    if (PlayerData::IsTutorialComplete()) {
        Engine::Object::Destroy(&gameObject());
        return;
    }
    using Action = Enums::InputAction;
    _inputActions = {Action::UpSwipe,   Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe,
                     Action::DownSwipe, Action::LeftSwipe, Action::DoubleTap};
}

void TutorialSequence::PlayTutorial(int id)
{
    if (id < 0 || id >= StepCount) {
        Engine::Debug::LogError("Tutorial step out of range: " + Engine::TextForm::Int(id));
        return;
    }
    if (_isPlaying) {
        Engine::Debug::LogError("Tutorial Overlapping. This is not allowed");
    }
    _isPlaying = true;
    _currentTutorial = id;
    Engine::Time::SetTimeScale(StepTimeScale);
    if (id == PowerUpStep) {
        PlayerData::SetUiTotorialState(SweetorbHintState);
    }
}

void TutorialSequence::Update()
{
    if (!_isPlaying) {
        return;
    }
    const float scale = Engine::Time::timeScale();
    if (std::fabs(scale) <= StopTolerance) {
        Engine::Time::SetTimeScale(0.0f);
        return;
    }
    const float fraction = std::min(1.0f, 2.0f * Engine::Time::deltaTime());
    Engine::Time::SetTimeScale(scale - scale * fraction);
}

bool TutorialSequence::ValidateInput(Enums::InputAction input)
{
    if (_completedTutorials >= StepCount) {
        return true;
    }
    if (!_isPlaying || input != _inputActions[static_cast<std::size_t>(_currentTutorial)]) {
        return false;
    }
    _isPlaying = false;
    Engine::Time::SetTimeScale(1.0f);
    if (Engine::GameObject* step = StepObject(_currentTutorial)) {
        step->SetActive(false);
    }
    ++_completedTutorials;
    return true;
}

Engine::GameObject* TutorialSequence::StepObject(int id) const
{
    const std::array<const Engine::Ref<Engine::GameObject>*, StepCount> steps = {
        &jumpSequence, &slideSequence, &switchLeftSequence, &switchRightSequence,
        &tackleSequence, &punchSequence, &powerUp};
    return steps[static_cast<std::size_t>(id)]->get();
}
