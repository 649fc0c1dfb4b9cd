#pragma once

#include "Platform/Engine/Math.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class GameObject;
class ScrollRect;
class Slider;
class Toggle;

// The player's finger on the UI, for tests and the headless player: presses, drags and what the
// screen shows. A press counts only on a pressable control (enabled, active in the hierarchy,
// interactable, under no canvas group that turns interaction off); a press that does not count
// changes nothing and answers false. Nothing here runs per frame.
class UI {
public:
    // Objects by path of names from a root: "Canvas/Footer/map". The first root whose path
    // resolves wins; inactive objects are found too.
    static GameObject* Find(const std::string& path);
    // The path Find takes to reach `gameObject`.
    static std::string PathOf(const GameObject& gameObject);

    static bool Press(Button& button);
    // Presses the object's button, or else its toggle.
    static bool Press(GameObject& gameObject);
    static bool Press(const std::string& path);
    static bool Click(Toggle& toggle);
    static bool SetSliderValue(Slider& slider, float value);
    static bool ScrollTo(ScrollRect& scroll, Vector2 normalizedPosition);
    // The remote's OK key: presses the focused object of the current event system.
    static bool Submit();

    // Active in the hierarchy and not faded out by the canvas groups above it.
    static bool IsVisible(const GameObject& gameObject);
    // The buttons at and under `root` that a press would reach now, in hierarchy order.
    static std::vector<Button*> PressableButtons(const GameObject& root);

    // A modal overlay: while it is active in the hierarchy with a raycast-target image, it takes
    // every press meant for a control outside it on a canvas that sorts below its own.
    static void AddModalBlocker(GameObject& overlay);
    // The modal overlay that takes presses meant for `target`, if any.
    static const GameObject* BlockerOf(const GameObject& target);
    static void ResetStatics();
};

} // namespace Engine
