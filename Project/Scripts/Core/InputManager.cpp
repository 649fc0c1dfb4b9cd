/*
 * Polls the mouse, touches and keyboard once a frame and turns them into gesture events. One
 * pointer at a time is tracked through _touchId, from StartTracking to StopTracking, and ReadSwipe
 * judges the distance between its start and last positions. Double taps are timed separately from
 * the touch list, and keys map straight to gestures. Swipes, taps and gesture keys all end in
 * ValidateInput, which asks the run state and then the tutorial before it raises an event.
 */
#include "Project/Scripts/Core/InputManager.h"

#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/TutorialSequence.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/World.h"

#include <cmath>

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

constexpr int MousePointer = 0;
// Frame times add up in floats, so two taps exactly 0.3 s apart must not miss by a rounding.
constexpr double TapTimeTolerance = 1e-4;

} // namespace

void InputManager::Awake()
{
    if (_instance) {
        Engine::Object::Destroy(&gameObject());
        return;
    }
    _instance.Reset(this);
    Engine::Object::DontDestroyOnLoad(&gameObject());
    _touchId = NoTouch;
}

void InputManager::Start()
{
    onSwipeUp.Subscribe([] { Engine::Debug::Log("Swiped Up"); });
    onSwipeDown.Subscribe([] { Engine::Debug::Log("Swiped Down"); });
    onSwipeLeft.Subscribe([] { Engine::Debug::Log("Swiped Left"); });
    onSwipeRight.Subscribe([] { Engine::Debug::Log("Swiped Right"); });
    onDoubleTap.Subscribe([] { Engine::Debug::Log("DoubleTap"); });
}

void InputManager::OnDestroy()
{
    // A destroyed duplicate also gets here, and must not clear the reference to the instance that
    // stays.
    if (_instance.get() == this) {
        _instance.Reset();
    }
}

// ReadSwipe comes last so that it measures the positions read in this same frame. A release stops
// the tracking before that, so a swipe is recognised while the pointer is still down.
void InputManager::Update()
{
    ReadMouse();
    ReadTouches();
    ReadDoubleTap();
    ReadKeyboard();
    ReadSwipe();
}

void InputManager::ReadMouse()
{
    // On a phone the first finger also drives the mouse; the touch list handles it then.
    if (Input::touchCount() > 0) {
        return;
    }
    if (Input::GetMouseButtonDown(0) && _touchId == NoTouch) {
        StartTracking(Input::mousePosition(), MousePointer);
    }
    if (Input::GetMouseButtonUp(0) && _touchId == MousePointer) {
        StopTracking();
    }
    if (Input::GetMouseButton(0) && _touchId == MousePointer) {
        _lastPointerPosition = Input::mousePosition();
    }
}

void InputManager::ReadTouches()
{
    const int count = Input::touchCount();
    // Fingers other than the tracked one are ignored until it lifts. If its Ended entry comes
    // before another finger's Began in the list, the new finger takes over within the same frame.
    for (int i = 0; i < count; ++i) {
        const Engine::Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Ended && touch.fingerId == _touchId) {
            StopTracking();
        } else if (touch.phase == TouchPhase::Moved && touch.fingerId == _touchId) {
            _lastPointerPosition = touch.position;
        } else if (touch.phase == TouchPhase::Began && _touchId == NoTouch) {
            StartTracking(touch.position, touch.fingerId);
        }
    }
}

void InputManager::ReadDoubleTap()
{
    // Only a lone finger counts, so touching with a second finger while the first rests on the
    // screen is no double tap.
    if (Input::touchCount() != 1) {
        return;
    }
    const Engine::Touch touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Began) {
        return;
    }
    const double now = Engine::Time::realtimeSinceStartup();
    // With a first tap at 10.0 s, a second at 10.25 s is inside the 0.3 s window; one at 10.4 s is
    // not and becomes the new first tap below.
    if (now - _lastTapTime <= _doubleTapThreshold + TapTimeTolerance) {
        // The pair is used up even when the taps lie too far apart, so a quick third tap starts a
        // new pair instead of completing a second one.
        _lastTapTime = 0.0;
        if (Vector2::Distance(_lastTouchPoint, touch.position) < DoubleTapDistance) {
            ValidateInput(Enums::InputAction::DoubleTap);
        }
        _lastTouchPoint = Vector2();
        return;
    }
    _lastTouchPoint = touch.position;
    _lastTapTime = now;
}

void InputManager::ReadKeyboard()
{
    // Escape is read before the gesture keys, whose loop may return early.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        onBack.Invoke();
    }
    using Action = Enums::InputAction;
    struct Binding {
        KeyCode arrow;
        KeyCode letter;
        Action action;
    };
    static constexpr Binding bindings[] = {
        {KeyCode::LeftArrow, KeyCode::A, Action::LeftSwipe},
        {KeyCode::RightArrow, KeyCode::D, Action::RightSwipe},
        {KeyCode::UpArrow, KeyCode::W, Action::UpSwipe},
        {KeyCode::DownArrow, KeyCode::S, Action::DownSwipe},
    };
    for (const Binding& binding : bindings) {
        // At most one key gesture is sent per frame, and the table order decides: left and up
        // pressed in the same frame give only the left swipe.
        if (Input::GetKeyDown(binding.arrow) || Input::GetKeyDown(binding.letter)) {
            ValidateInput(binding.action);
            return;
        }
    }
}

void InputManager::ReadSwipe()
{
    if (_touchId == NoTouch || !_isSwiping) {
        return;
    }
    // Relative to the screen width, so the same physical gesture works on every resolution.
    const float width = static_cast<float>(Engine::Screen::width());
    const Vector2 delta = (_lastPointerPosition - _startPointerPosition) / width;
    // On a screen 1080 pixels wide, a move of 3 pixels gives about 0.0028 and waits, while 4
    // pixels give about 0.0037 and count as a swipe.
    if (delta.magnitude() < SwipeThreshold) {
        return;
    }
    // One press yields one swipe. The flag falls before the gate is asked, so a swipe that the
    // gate drops is spent too, and the pointer must lift and press again.
    _isSwiping = false;
    using Action = Enums::InputAction;
    // The larger axis decides: a delta of (0.002, -0.004) is a down swipe. Equal sizes fall to the
    // horizontal branch.
    if (std::fabs(delta.y) > std::fabs(delta.x)) {
        ValidateInput(delta.y < 0.0f ? Action::DownSwipe : Action::UpSwipe);
    } else {
        ValidateInput(delta.x < 0.0f ? Action::LeftSwipe : Action::RightSwipe);
    }
}

void InputManager::OnPointerDown(Vector2 position, int pointerId)
{
    if (_touchId == NoTouch) {
        StartTracking(position, pointerId);
    }
}

void InputManager::OnDrag(Vector2 position, int pointerId)
{
    if (pointerId == _touchId) {
        _lastPointerPosition = position;
    }
}

void InputManager::OnPointerUp(int pointerId)
{
    if (pointerId == _touchId) {
        StopTracking();
    }
}

void InputManager::SelectObject(Engine::GameObject* selected)
{
    // Without a current event system the request is dropped.
    if (Engine::EventSystem* events = Engine::EventSystem::current()) {
        events->SetSelectedGameObject(selected);
    }
}

void InputManager::StartTracking(Vector2 position, int pointerId)
{
    _touchId = pointerId;
    // Both positions start at the same point, so the distance is zero until the pointer moves and
    // nothing is left over from the previous press.
    _startPointerPosition = position;
    _lastPointerPosition = position;
    _isSwiping = true;
}

void InputManager::StopTracking()
{
    _isSwiping = false;
    _touchId = NoTouch;
}

void InputManager::ValidateInput(Enums::InputAction input)
{
    if (!RunAllowsInput() || !TutorialAllows(input)) {
        return;
    }
    switch (input) {
    case Enums::InputAction::UpSwipe: onSwipeUp.Invoke(); break;
    case Enums::InputAction::DownSwipe: onSwipeDown.Invoke(); break;
    case Enums::InputAction::LeftSwipe: onSwipeLeft.Invoke(); break;
    case Enums::InputAction::RightSwipe: onSwipeRight.Invoke(); break;
    case Enums::InputAction::DoubleTap: onDoubleTap.Invoke(); break;
    }
}

bool InputManager::RunAllowsInput() const
{
    const LevelManager* level = LevelManager::Instance();
    const Player* player = Player::Instance();
    // A missing level manager or player closes the gate, and so does a speed of exactly zero.
    return level != nullptr && level->IsLevelPlaying() && !level->IsCameraRotating() && !level->IsPaused() &&
           player != nullptr && player->Speed() != 0.0f;
}

bool InputManager::TutorialAllows(Enums::InputAction input)
{
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->IsTutorialActive()) {
        // Forgetting the tutorial here makes the next active one be looked up afresh in its own
        // scene.
        _tutorialSequence.Reset();
        return true;
    }
    // The search is made only while no tutorial is held; once one is found, later gestures reuse
    // it.
    if (!_tutorialSequence) {
        _tutorialSequence.Reset(Engine::World::FindObjectOfType<TutorialSequence>());
    }
    // A replay of the first level, or an endless run at story index 0, has the flag but no tutorial.
    TutorialSequence* tutorial = _tutorialSequence.get();
    return tutorial == nullptr || tutorial->ValidateInput(input);
}
