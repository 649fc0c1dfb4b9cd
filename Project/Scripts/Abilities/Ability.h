#pragma once

#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <vector>

class Character;

// Base of the timed effects on the runner: one pooled object per PowerUps name, listed in
// Player::activeAbility while it runs. The kinds supply their own start and end; the timer, the
// HUD indicator and the shared effect steps come with them.
class Ability : public Engine::Component {
public:
    // The first child of the ability object (its visual), taken at wake.
    Engine::Ref<Engine::GameObject> child;
    // The kind; each kind sets it when enabled.
    PowerUps PowerUp = PowerUps::None;
    Engine::Ref<Engine::AudioClip> startSfx;
    Engine::Ref<Engine::AudioClip> endSfx;
    // One is played at random when a protective ability absorbs a hit.
    std::vector<Engine::Ref<Engine::AudioClip>> breakingObstacles;
    // The runner; set by the run manager when it takes the special ability.
    Engine::Ref<Character> character;
    float duration = 0.0f;
    float StartTime = 0.0f;

    virtual void ActivateAbility() = 0;
    virtual void DeactivateAbility() = 0;

protected:
    void Awake() override;
};
