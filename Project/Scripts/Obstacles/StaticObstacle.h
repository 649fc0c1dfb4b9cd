#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

// An obstacle that never moves: no pose record and no reset. Its own tag carries its passing rules.
class StaticObstacle : public DynamicColliderObject {
public:
    Engine::Ref<Engine::AudioClip> hitSfx;
    Engine::Ref<Engine::GameObject> hitVfx;

protected:
    void Start() override;
    void onCollisionStart(Engine::Collider& other) override;
};
