#pragma once

#include "Project/Scripts/Core/CameraManager.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"

#include <string>

namespace Testing {

// The run's camera rig as a scene holds it: the main camera with a brain that cuts, the player
// camera live, the boss camera above it and the cinematic cameras off, and the shake feedback.
struct CameraRig {
    CameraManager* manager = nullptr;
    Engine::Camera* main = nullptr;
    Engine::Cameras::CameraBrain* brain = nullptr;
    Engine::Feedbacks::FeedbackPlayer* feedback = nullptr;
    Engine::Feedbacks::CameraShakeFeedback* shake = nullptr;

    static CameraRig Make()
    {
        CameraRig rig;
        Engine::GameObject& root = Engine::GameObject::Create("CameraManager");
        root.SetActive(false);
        rig.feedback = &root.AddComponent<Engine::Feedbacks::FeedbackPlayer>();
        rig.shake = &rig.feedback->AddFeedback<Engine::Feedbacks::CameraShakeFeedback>();
        rig.shake->SetDuration(0.3f);
        Engine::GameObject& main = Engine::GameObject::Create("Main Camera", &root.transform());
        main.SetTag("MainCamera");
        rig.main = &main.AddComponent<Engine::Camera>();
        rig.brain = &main.AddComponent<Engine::Cameras::CameraBrain>();
        rig.brain->SetDefaultBlend({Engine::Cameras::CameraBlendDefinition::Style::Cut, 0.0f});
        rig.manager = &root.AddComponent<CameraManager>();
        rig.manager->playerCam.Reset(&Add(root, "PlayerCam", 10, true));
        rig.manager->bossEnemyCam.Reset(&Add(root, "BossEnemyCam", 20, false));
        for (int i = 0; i < 3; ++i) {
            rig.manager->cinemacticSpawnCam[static_cast<std::size_t>(i)].Reset(
                &Add(root, "CinemacticSpawnCam" + std::to_string(i), 11, false));
        }
        rig.manager->cinemacticCam4.Reset(&Add(root, "CinemacticCam4", 11, false));
        root.SetActive(true);
        return rig;
    }

    // The name of the live camera's object, or "" when none is live.
    std::string Live() const
    {
        const Engine::Cameras::VirtualCamera* live = brain->ActiveVirtualCamera();
        return live != nullptr ? live->gameObject().name() : "";
    }

private:
    static Engine::Cameras::VirtualCamera& Add(Engine::GameObject& root, const std::string& name, int priority,
                                               bool active)
    {
        Engine::GameObject& go = Engine::GameObject::Create(name, &root.transform());
        go.SetActive(active);
        auto& camera = go.AddComponent<Engine::Cameras::VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }
};

} // namespace Testing
