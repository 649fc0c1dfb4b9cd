#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Object.h"

// Base of every enemy and boss. It wakes tagged "Enemy" with a trigger collider that accepts the
// runner; each kind decides its contact through Player::OnEnemyTriggered and plays its own
// reaction. The health, the lane snap, the resets and the defeat flight come with the kinds.
class Enemy : public DynamicColliderObject {
public:
    float health = 0.0f;
    // Score points for defeating the enemy.
    int hitPoints = 100;
    float resetDistance = 0.0f;
    // The enemy has been set off (attack or run).
    bool IsTriggered = false;
    Engine::Ref<Engine::AudioClip> tauntSfx;
    Engine::Ref<Engine::AudioClip> attackSfx;
    Engine::Ref<Engine::AudioClip> defeatSfx;

protected:
    void Awake() override;
};
