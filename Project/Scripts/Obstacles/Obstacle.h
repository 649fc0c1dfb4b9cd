#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

// A track obstacle. Its own tag carries its passing rules: the runner passes while the tag contains
// the name of the runner's state. Once set in motion it resets itself when left resetDistance behind.
class Obstacle : public DynamicColliderObject {
public:
    Engine::Ref<Engine::AudioClip> hitSfx;
    Engine::Ref<Engine::GameObject> hitVfx;
    float resetDistance = 0.0f;
    // Local pose at wake.
    Engine::Vector3 CurrentPosition;
    Engine::Quaternion CurrentRotation;
    // The obstacle has been set in motion.
    bool IsTriggered = false;

    virtual void ResetObstacle();

protected:
    void Awake() override;
    void onCollisionStart(Engine::Collider& other) override;
    void LateUpdate() override;
};
