/*
 * Registers a builder that assembles one runner object: collision capsule, animator, cinematic
 * receiver, hips and shadow children, then the character component that ties them together.
 * Registration itself only stores the builder. The controller and sound lookups run when the
 * template is built, so those assets must be registered by then to be found.
 */
#include "Content/Content.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/CinematicSpawnCamera.h"
#include "Project/Scripts/Core/ShadowProjection.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Transform.h"

#include <string>

namespace Content {

namespace {

// An already registered clip wins and keeps its own length; `length` counts only when the name is
// not found and a clip is created.
Engine::AudioClip& Clip(const std::string& name, float length)
{
    if (auto* loaded = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return *loaded;
    }
    return Engine::AudioClip::Create(name, length);
}

} // namespace

// The first playable character: the runner template the run manager loads by the character's name.
void RegisterToran()
{
    Engine::Resources::RegisterTemplate("Toran", []() -> Engine::GameObject& {
        auto& root = Engine::GameObject::Create("Toran");
        root.SetTag("Player");

        auto& controller = root.AddComponent<Engine::CharacterController>();
        controller.SetHeight(1.8f);
        controller.SetRadius(0.35f);
        // The centre is half the height, so the capsule spans 0 to 1.8 and its bottom sits at the
        // root's origin.
        controller.SetCenter({0.0f, 0.9f, 0.0f});

        auto& animator = root.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(
            Engine::Resources::Load<Engine::RuntimeAnimatorController>("RunnerAnimator"));
        animator.SetApplyRootMotion(true);
        // Takes the spawn clip's events: the run-start cinematic.
        root.AddComponent<CinematicSpawnCamera>();

        auto& hips = Engine::GameObject::Create("Hips", &root.transform());
        hips.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto& shadow = Engine::GameObject::Create("Shadow", &root.transform()).AddComponent<ShadowProjection>();
        shadow.decalSize = {1.0f, 1.0f, 2.0f};
        shadow.shadowSaleDownPercent = 0.5f;

        // Added after the hips and shadow because it is given pointers to both.
        auto& runner = root.AddComponent<Character>();
        runner.jumpSfx = {&Clip("Toran_Jump_1", 0.4f), &Clip("Toran_Jump_2", 0.4f)};
        runner.slideSfx = {&Clip("Toran_Slide", 0.5f)};
        runner.dashSfx = {&Clip("Toran_Dash", 0.3f)};
        runner.defeatSfx = {&Clip("Toran_Defeat", 1.2f)};
        runner.shadowProjection.Reset(&shadow);
        runner.ability = PowerUps::EpicCharge;
        runner.hips.Reset(&hips.transform());
        runner.minForwardSpeed = 12.0f;
        // Equal to the minimum, so the runner starts at its lowest forward speed.
        runner.currentForwardSpeed = 12.0f;
        runner.defaultJumpHeight = 1.2f;
        runner.flyHeight = 3.0f;
        runner.laneSwitchSpeed = 10.0f;
        runner.laneOffset = 1.25f;
        return root;
    });
}

} // namespace Content
