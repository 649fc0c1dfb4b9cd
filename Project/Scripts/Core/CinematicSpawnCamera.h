#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>

// Sits on the runner's animated object and takes the events of its spawn animation (by the method
// names below): each one moves the run-start cinematic on (CameraManager), plays the landing sound
// or shows the landing effect.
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

    // A spawn camera has the view and the player camera is not back yet.
    bool IsCinematicRunning() const { return _cinematicRunning; }

protected:
    void Start() override;
    bool OnAnimationEvent(const std::string& function) override;
    // A runner unloaded in the middle of its cinematic hands the view back to the player camera;
    // else the next run would start with no camera live until its own cinematic ends.
    void OnDisable() override;

private:
    bool _cinematicRunning = false;
};
