#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

// Sits on the runner's animated object and takes the events of its spawn animation: each one moves
// the run-start cinematic on (CameraManager), plays the landing sound or shows the landing effect.
class CinematicSpawnCamera : public Engine::Component {
public:
    // The pooled effect "CinematicLandingEffect", hidden until the landing.
    Engine::Ref<Engine::GameObject> _landingVfx;

    // Spawn-animation events, in the order the animation usually fires them.
    void SwitchCamera0();
    void LandingSfx();
    void Camera2Shake();
    void SpawnLandingVFX();
    void SwitchCamera1();
    void SwitchCamera2();
    void SwitchToPlayerCamera();
    void PlayerCamLookAtEmpty();

protected:
    void Start() override;
};
