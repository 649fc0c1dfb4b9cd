#pragma once

// Input as the game reads it, one frame at a time. Nothing comes from a device: a test or the
// headless player's autopilot queues what the player does through InputSim, and the frame driver
// calls Input::BeginFrame at the start of each frame to make that the frame's state. Edges (down,
// up) are the difference between this frame's held state and the last one's. Main thread only.

#include "Platform/Engine/Math.h"

#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

std::string ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    int tapCount = 1;
};

// The mouse keys stay last: everything from Mouse0 on reads the mouse buttons.
#define ENGINE_KEY_CODES(X)                                                                                            \
    X(None)                                                                                                            \
    X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4)       \
        X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L)  \
            X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(KeypadEnter) X(UpArrow)            \
                X(DownArrow) X(RightArrow) X(LeftArrow) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10)   \
                    X(F11) X(F12) X(RightShift) X(LeftShift) X(RightControl) X(LeftControl) X(RightAlt) X(LeftAlt)     \
                        X(Mouse0) X(Mouse1) X(Mouse2)

#define ENGINE_KEY_CODE_MEMBER(name) name,
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_CODE_MEMBER) };
#undef ENGINE_KEY_CODE_MEMBER

std::string ToString(KeyCode key);

class Input {
public:
    static int touchCount();
    // Throws std::out_of_range for an index outside [0, touchCount()).
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }

    // As on a phone, the first touch also drives mouse button 0 and the mouse position.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held, or gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // The default virtual buttons: "Cancel" (Escape), "Submit" (Return, KeypadEnter, Space),
    // "Jump" (Space), "Fire1" (LeftControl, mouse 0), "Fire2" (LeftAlt, mouse 1), "Fire3"
    // (LeftShift, mouse 2). An unknown name reads false and logs an Error once.
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);
    // "Horizontal" (Left/A, Right/D) and "Vertical" (Down/S, Up/W): -1, 0 or 1, with no smoothing.
    static float GetAxisRaw(const std::string& axisName);
    static float GetAxis(const std::string& axisName) { return GetAxisRaw(axisName); }

    // Called by the frame driver before anything else in the frame reads input.
    static void BeginFrame();
    // Nothing held, nothing queued.
    static void Reset();
};

// The driver's side: what the player does, taking effect at the next BeginFrame.
class InputSim {
public:
    // Touches last one frame; set them again for every frame a finger stays down.
    static void SetTouches(std::vector<Touch> touches);
    // Held from the next frame until ReleaseKey.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down in the next frame, up in the one after.
    static void TapKey(KeyCode key);
    // Mouse button 0 held or not from the next frame on, at `position`.
    static void SetMouse(bool buttonHeld, Vector2 position);
    // Button 0 down at `position` in the next frame, up in the one after.
    static void TapMouse(Vector2 position);
};

} // namespace Engine
