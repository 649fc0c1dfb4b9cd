/*
 * Turns named animation events into camera switches, a camera shake, the landing sound and the
 * landing effect. OnAnimationEvent finds the method for a name, and the methods pass the work to
 * the CameraManager and AudioManager instances, doing without either when it is absent. The three
 * numbered camera switches raise _cinematicRunning and SwitchToPlayerCamera lowers it. OnDisable
 * reads that flag to tell whether the view still has to be handed back.
 */
#include "Project/Scripts/Core/CinematicSpawnCamera.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"

#include "Platform/Engine/Transform.h"

#include <utility>

void CinematicSpawnCamera::Start()
{
    Spawnner* pools = Spawnner::Instance();
    // Without a Spawnner the reference stays empty, and the later steps that use the effect test
    // for that.
    _landingVfx.Reset(pools != nullptr ? pools->GetVfxPrefab("CinematicLandingEffect") : nullptr);
    if (_landingVfx) {
        _landingVfx->SetActive(false);
    }
}

bool CinematicSpawnCamera::OnAnimationEvent(const std::string& function)
{
    using Method = void (CinematicSpawnCamera::*)();
    // Names are compared exactly, including case, so a renamed animation event needs its entry
    // changed here. An unlisted name returns false and does nothing.
    static const std::pair<const char*, Method> methods[] = {
        {"SwitchCamera0", &CinematicSpawnCamera::SwitchCamera0},
        {"LandingSfx", &CinematicSpawnCamera::LandingSfx},
        {"Camera2Shake", &CinematicSpawnCamera::Camera2Shake},
        {"SpawnLandingVFX", &CinematicSpawnCamera::SpawnLandingVFX},
        {"SwitchCamera1", &CinematicSpawnCamera::SwitchCamera1},
        {"SwitchCamera2", &CinematicSpawnCamera::SwitchCamera2},
        {"SwitchToPlayerCamera", &CinematicSpawnCamera::SwitchToPlayerCamera},
        {"PlayerCamLookAtEmpty", &CinematicSpawnCamera::PlayerCamLookAtEmpty},
    };
    for (const auto& [name, method] : methods) {
        if (function == name) {
            (this->*method)();
            return true;
        }
    }
    return false;
}

void CinematicSpawnCamera::SwitchCamera0()
{
    _cinematicRunning = true;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera0();
    }
    // The first shot brings the landing sound with it; the LandingSfx event plays the same sound
    // without a camera change.
    LandingSfx();
}

void CinematicSpawnCamera::LandingSfx()
{
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(audio->landingSfx.get());
    }
}

void CinematicSpawnCamera::Camera2Shake()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->ShakeCamera(false, 1.0f);
    }
    SpawnLandingVFX();
}

void CinematicSpawnCamera::SpawnLandingVFX()
{
    const Player* player = Player::Instance();
    Character* character = player != nullptr ? player->GetCharacter() : nullptr;
    // Needs both the effect from Start and a player with a character; otherwise the landing simply
    // shows no effect.
    if (!_landingVfx || character == nullptr) {
        return;
    }
    // Attached before it is activated, so the effect is already under the character when it first
    // becomes visible.
    _landingVfx->transform().SetParent(&character->transform(), false);
    _landingVfx->SetActive(true);
}

void CinematicSpawnCamera::SwitchCamera1()
{
    _cinematicRunning = true;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera1();
    }
    // The effect serves a single landing: the second shot destroys it instead of hiding it again.
    if (_landingVfx) {
        Engine::Object::Destroy(_landingVfx.get());
    }
}

void CinematicSpawnCamera::SwitchCamera2()
{
    _cinematicRunning = true;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera2();
    }
}

void CinematicSpawnCamera::SwitchToPlayerCamera()
{
    _cinematicRunning = false;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchToPlayerCam();
    }
}

void CinematicSpawnCamera::OnDisable()
{
    // After a finished cinematic the player camera already has the view, so disabling must not
    // switch cameras again.
    if (!_cinematicRunning) {
        return;
    }
    _cinematicRunning = false;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetPlayerCam(camera->PlayerCamFollow());
        camera->SwitchToPlayerCam();
    }
}

void CinematicSpawnCamera::PlayerCamLookAtEmpty()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->EmptyPlayerCamLookAt();
    }
}
