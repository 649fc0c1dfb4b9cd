#pragma once

#include "Project/Scripts/Core/Enums.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

class TutorialSequence;

// Turns touches, the mouse and the keyboard into the five gameplay gestures and the back command.
// A persistent component of the home scene: the first one to wake is the instance and is kept
// across scene loads, a copy brought by a later home load removes itself. Gestures reach their
// listeners only through ValidateInput; the back command (Escape) is never gated.
class InputManager : public Engine::Component {
public:
    static constexpr int NoTouch = -999;
    static constexpr float SwipeThreshold = 0.003f;   // of the screen width
    static constexpr float DoubleTapDistance = 30.0f; // pixels

    static InputManager* Instance() { return _instance.get(); }

    Engine::Event<> onSwipeUp;
    Engine::Event<> onSwipeDown;
    Engine::Event<> onSwipeLeft;
    Engine::Event<> onSwipeRight;
    Engine::Event<> onDoubleTap;
    Engine::Event<> onBack;

    // Pointer events from a source other than the device's touch list, tracked like touches:
    // down starts tracking when nothing is tracked, drag moves the tracked pointer, up ends it.
    void OnPointerDown(Engine::Vector2 position, int pointerId);
    void OnDrag(Engine::Vector2 position, int pointerId);
    void OnPointerUp(int pointerId);

    // Gives the UI's focus navigation to the object (a screen's default button); null clears it.
    void SelectObject(Engine::GameObject* selected);

    // The one gate of every gesture: dropped unless a level plays, the game is not paused, the
    // camera is not turning and the runner moves; during the first-level tutorial the tutorial
    // must also accept it. The run flags are asked first, so a gesture the run drops never reaches
    // the tutorial, whose acceptance passes a step and restores the time scale.
    void ValidateInput(Enums::InputAction input);

    int TrackedPointer() const { return _touchId; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadMouse();
    void ReadTouches();
    void ReadDoubleTap();
    void ReadKeyboard();
    void ReadSwipe();
    void StartTracking(Engine::Vector2 position, int pointerId);
    void StopTracking();
    bool RunAllowsInput() const;
    bool TutorialAllows(Enums::InputAction input);

    static inline Engine::Ref<InputManager> _instance;

    int _touchId = NoTouch;
    Engine::Vector2 _startPointerPosition;
    Engine::Vector2 _lastPointerPosition;
    bool _isSwiping = false;
    double _lastTapTime = 0.0;
    float _doubleTapThreshold = 0.3f;
    Engine::Vector2 _lastTouchPoint;
    Engine::Ref<TutorialSequence> _tutorialSequence;
};
