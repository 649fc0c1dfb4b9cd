#include "Project/Scripts/Core/CinematicSpawnCamera.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"

#include "Platform/Engine/Transform.h"

void CinematicSpawnCamera::Start()
{
    Spawnner* pools = Spawnner::Instance();
    _landingVfx.Reset(pools != nullptr ? pools->GetVfxPrefab("CinematicLandingEffect") : nullptr);
    if (_landingVfx) {
        _landingVfx->SetActive(false);
    }
}

void CinematicSpawnCamera::SwitchCamera0()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera0();
    }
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
    if (!_landingVfx || character == nullptr) {
        return;
    }
    _landingVfx->transform().SetParent(&character->transform(), false);
    _landingVfx->SetActive(true);
}

void CinematicSpawnCamera::SwitchCamera1()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera1();
    }
    if (_landingVfx) {
        Engine::Object::Destroy(_landingVfx.get());
    }
}

void CinematicSpawnCamera::SwitchCamera2()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchCamera2();
    }
}

void CinematicSpawnCamera::SwitchToPlayerCamera()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SwitchToPlayerCam();
    }
}

void CinematicSpawnCamera::PlayerCamLookAtEmpty()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->EmptyPlayerCamLookAt();
    }
}
