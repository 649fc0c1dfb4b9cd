#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

// One level of the level map: completed levels and the one unlocked level can be played, the
// others stay locked. The menu tutorial's level-1 marker carries one too.
class LevelButton : public Engine::Component {
public:
    Engine::Ref<Engine::Text> lvlText;
    Engine::Ref<Engine::Button> button;
    // Triggers "unlock" and "complete".
    Engine::Ref<Engine::Animator> animator;

    // The button of map index `level`, which plays story level `level` + 1. A playable button gets
    // one more click listener (every visit starts clean: disabling the button drops them all).
    void SetButton(int level);
    // Choosing level 1 also ends the menu tutorial, on every choice of it.
    void LoadSelectedLevel(int level);

protected:
    void OnDisable() override;
};
