#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

class AudioTrack;

// Base of the pickups. Pickups live in track pieces and pools and are reused by deactivation and
// reactivation, so every piece of state is restored each time the object is enabled again.
class Collectable : public DynamicColliderObject {
public:
    // A collected pickup is destroyed instead of hidden.
    bool shouldDestroy = false;
    // Played on collection when set.
    Engine::Ref<AudioTrack> sfxTrack;

    // False from collection until the object is enabled again.
    bool CanCollect() const { return _canCollect; }

protected:
    void Awake() override;
    void onCollisionStart(Engine::Collider& collision) override;
    void OnEnable() override;
    // Each pickup calls this first.
    virtual void OnCollect();

private:
    Engine::Vector3 _currentPosition;
    Engine::Vector3 _currentScale;
    Engine::Quaternion _currentRotation;
    bool _canCollect = true;
};
