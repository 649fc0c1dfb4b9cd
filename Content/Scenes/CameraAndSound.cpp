/*
 * Creates the named audio clips and builds the camera and audio manager objects. RegisterSounds
 * has to run before the audio manager is built, because its clips are fetched by name. Both
 * managers follow one pattern: the root is created inactive, components are added and references
 * filled, and only then is the root switched on. AddCameraAndAudioManagers can be called
 * repeatedly, as it builds a manager only when no instance exists.
 */
#include "Content/Content.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <string>

namespace Content {

namespace {

// The name doubles as the key under which AddAudioManager looks the clip up, so the two spellings
// must match exactly.
struct Sound {
    const char* name;
    float length;
};

// The music loops; the effects are short.
const Sound sounds[] = {
    {"MenuMusic", 96.0f},       {"GameplayMusic", 120.0f},   {"WinMusic", 24.0f},         {"WitchMusic", 64.0f},
    {"BossLevelMusic", 110.0f}, {"StoryBoardMusic1", 48.0f}, {"StoryBoardMusic2", 48.0f}, {"LandingSfx", 1.2f},
    {"ZhurikLaugh", 2.5f},      {"TeleportalSfx", 1.8f},
};

// Looks up only and creates nothing, so a name that was never registered is not made good here.
Engine::AudioClip* Clip(const std::string& name) { return Engine::Resources::Load<Engine::AudioClip>(name); }

// The active flag is applied before the camera component is added, so a camera that should start
// off never gets a moment as a live one. Player has priority 10, the cinematic cameras 11 and the
// boss 20; with the highest active one taking the view, switching a camera on is enough to
// override the player's.
Engine::Cameras::VirtualCamera& AddVirtualCamera(Engine::Transform& parent, const std::string& name, int priority,
                                                 Engine::Vector3 position, bool active)
{
    Engine::GameObject& go = Engine::GameObject::Create(name, &parent);
    go.SetActive(active);
    go.transform().SetPosition(position);
    auto& camera = go.AddComponent<Engine::Cameras::VirtualCamera>();
    camera.SetPriority(priority);
    return camera;
}

// The main camera rides with the manager, so every scene it reaches is seen through the same brain.
void AddCameraManager()
{
    Engine::GameObject& root = Engine::GameObject::Create("CameraManager");
    // Keeps the manager from waking before its cameras are assigned.
    root.SetActive(false);
    auto& feedback = root.AddComponent<Engine::Feedbacks::FeedbackPlayer>();
    auto& shake = feedback.AddFeedback<Engine::Feedbacks::CameraShakeFeedback>();
    shake.SetLabel("CameraShake");
    shake.SetDuration(0.3f);
    shake.SetFrequency(12.0f);
    // A zero weight on z keeps the shake in the x and y directions, without a push along the depth
    // axis.
    shake.SetAxisWeights({0.1f, 0.1f, 0.0f});

    Engine::GameObject& main = Engine::GameObject::Create("Main Camera", &root.transform());
    main.SetTag("MainCamera");
    main.AddComponent<Engine::Camera>();
    main.AddComponent<Engine::Cameras::CameraBrain>().SetDefaultBlend(
        {Engine::Cameras::CameraBlendDefinition::Style::EaseInOut, 0.5f});

    auto& manager = root.AddComponent<CameraManager>();
    Engine::Transform& rig = root.transform();
    auto& player = AddVirtualCamera(rig, "PlayerCam", 10, {0.0f, 3.5f, -7.0f}, true);
    // Same values as the starting position above, so the two should be changed together.
    player.SetFollowOffset({0.0f, 3.5f, -7.0f});
    player.SetAim(Engine::Cameras::VirtualCamera::AimMode::SameAsFollowTarget);
    player.SetFieldOfView(60.0f);
    manager.playerCam.Reset(&player);

    auto& boss = AddVirtualCamera(rig, "BossEnemyCam", 20, {0.0f, 2.0f, 6.0f}, false);
    boss.SetFollowOffset({0.0f, 2.0f, 6.0f});
    manager.bossEnemyCam.Reset(&boss);

    const Engine::Vector3 spawnPlaces[] = {{0.0f, 1.5f, 5.0f}, {2.5f, 1.0f, 2.0f}, {-2.0f, 2.5f, -3.0f}};
    // The bound must match the number of entries in spawnPlaces. The cameras are named
    // CinemacticSpawnCam0 to CinemacticSpawnCam2 and land in the manager's slots 0 to 2.
    for (int i = 0; i < 3; ++i) {
        manager.cinemacticSpawnCam[static_cast<std::size_t>(i)].Reset(
            &AddVirtualCamera(rig, "CinemacticSpawnCam" + std::to_string(i), 11, spawnPlaces[i], false));
    }
    auto& endless = AddVirtualCamera(rig, "CinemacticCam4", 11, {0.0f, 2.0f, 10.0f}, false);
    // In world space the offset keeps its direction when the followed target turns.
    endless.SetBinding(Engine::Cameras::VirtualCamera::BindingMode::WorldSpace);
    endless.SetFollowOffset({0.0f, 2.0f, 10.0f});
    manager.cinemacticCam4.Reset(&endless);
    // Wakes the whole rig at once, with all references set; the boss and cinematic cameras stay
    // off through their own flags.
    root.SetActive(true);
}

void AddAudioManager()
{
    // Holds two sources, the looping one for music first and the one for effects second. Neither
    // is handed to the manager here, so their order and the loop flag are all that tells them
    // apart.
    Engine::GameObject& root = Engine::GameObject::Create("AudioManager");
    root.SetActive(false);
    auto& music = root.AddComponent<Engine::AudioSource>();
    music.SetPlayOnAwake(false);
    music.SetLoop(true);
    auto& sound = root.AddComponent<Engine::AudioSource>();
    sound.SetPlayOnAwake(false);

    auto& manager = root.AddComponent<AudioManager>();
    manager.menuMusic.Reset(Clip("MenuMusic"));
    manager.gameplayMusic.Reset(Clip("GameplayMusic"));
    manager.winMusic.Reset(Clip("WinMusic"));
    manager.witchMusic.Reset(Clip("WitchMusic"));
    manager.bossLevelMusic.Reset(Clip("BossLevelMusic"));
    manager.storyBoardBgMusicSequence1.Reset(Clip("StoryBoardMusic1"));
    manager.storyBoardBgMusicSequence2.Reset(Clip("StoryBoardMusic2"));
    manager.landingSfx.Reset(Clip("LandingSfx"));
    manager.zhurikLaugh.Reset(Clip("ZhurikLaugh"));
    manager.teleportalSfx.Reset(Clip("TeleportalSfx"));
    root.SetActive(true);
}

} // namespace

// Run this before AddCameraAndAudioManagers, which loads these clips by name.
void RegisterSounds()
{
    for (const Sound& sound : sounds) {
        Engine::AudioClip::Create(sound.name, sound.length);
    }
}

void AddCameraAndAudioManagers()
{
    // Built only while none lives: a second camera rig would take the view for the frame before
    // its copy removes itself.
    if (CameraManager::Instance() == nullptr) {
        // Each manager is checked separately, so when only one of them is gone, just that one is
        // rebuilt.
        AddCameraManager();
    }
    if (AudioManager::Instance() == nullptr) {
        AddAudioManager();
    }
}

} // namespace Content
