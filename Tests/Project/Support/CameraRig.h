#pragma once

#include "Content/Content.h"
#include "Support/ComponentAt.h"

#include "Project/Scripts/Core/CameraManager.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"

#include <string>

namespace Testing {

// The content's camera rig of the home scene (Content::AddCameraAndAudioManagers, which brings the
// sound player too): the main camera with its brain, the player camera live, the boss and cinematic
// cameras off, and the shake feedback. Its brain cuts, so a test reads the camera it switched to in
// the same frame.
struct CameraRig {
    CameraManager* manager = nullptr;
    Engine::Camera* main = nullptr;
    Engine::Cameras::CameraBrain* brain = nullptr;
    Engine::Feedbacks::FeedbackPlayer* feedback = nullptr;
    Engine::Feedbacks::CameraShakeFeedback* shake = nullptr;

    static CameraRig Make()
    {
        Content::AddCameraAndAudioManagers();
        CameraRig rig;
        rig.manager = CameraManager::Instance();
        Engine::Transform& root = rig.manager->transform();
        rig.feedback = rig.manager->GetComponent<Engine::Feedbacks::FeedbackPlayer>();
        rig.shake = rig.feedback->GetFeedbackOfType<Engine::Feedbacks::CameraShakeFeedback>();
        rig.main = ComponentAt<Engine::Camera>(root, "Main Camera");
        rig.brain = ComponentAt<Engine::Cameras::CameraBrain>(root, "Main Camera");
        rig.brain->SetDefaultBlend({Engine::Cameras::CameraBlendDefinition::Style::Cut, 0.0f});
        return rig;
    }

    // The name of the live camera's object, or "" when none is live.
    std::string Live() const
    {
        // Reads through brain, so the rig has to come from Make and not from the default
        // constructor.
        const Engine::Cameras::VirtualCamera* live = brain->ActiveVirtualCamera();
        return live != nullptr ? live->gameObject().name() : "";
    }
};

} // namespace Testing
