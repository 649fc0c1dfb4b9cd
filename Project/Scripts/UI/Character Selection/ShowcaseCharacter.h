#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

// On a showcase model: styles it for the screen it shows on each time it is switched on (the home
// screen's idle pose and shadow, the character screen's glowing shadow, no shadow on the endless
// record screen).
class ShowcaseCharacter : public Engine::Component {
public:
    // Scene-bound: the model tapped on the home screen opens the character screen.
    void CharacterSelectScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    bool TakesFrameSteps() const override { return false; }

private:
    std::vector<Engine::Ref<Engine::Animator>> _animator;
    // The model's blob shadows.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderer;
};
