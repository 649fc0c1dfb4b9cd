#pragma once

#include "Content/Content.h"
#include "Content/Tracks/RunEffects.h"
#include "Project/Support/CameraRig.h"
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/CanvasGroup.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

// A pooled ability object's component: it lists itself as running while started, as the kinds do.
class RecordingAbility : public Ability {
public:
    int activations = 0;
    int deactivations = 0;

    // Each call appends an entry without looking for an earlier one, so starting the same ability
    // twice leaves it in the player's list twice. A single DeactivateAbility then clears both.
    void ActivateAbility() override
    {
        ++activations;
        Player::Instance()->activeAbility.emplace_back(this);
    }
    void DeactivateAbility() override
    {
        ++deactivations;
        auto& list = Player::Instance()->activeAbility;
        // The remove and erase pair drops the entries equal to this ability and keeps the others
        // in order. When the ability is not in the list, nothing is erased.
        list.erase(std::remove(list.begin(), list.end(), Engine::Ref<Ability>(this)), list.end());
        // The object is switched off and not destroyed, so the same component can be started again
        // and its counters carry on.
        gameObject().SetActive(false);
    }
};

// The home scene's run managers, a HUD and the content's runner "Toran" on its animation
// controller "RunnerAnimator".
class RunnerFixture : public SaveDataFixture {
protected:
    // The content's Toran starts at this speed.
    static constexpr float StartSpeed = 12.0f;

    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
        Content::RegisterRunEffects();
        // The pooled abilities record how the run starts and ends them; what each kind does has
        // tests of its own.
        for (PowerUps kind : {PowerUps::EpicCharge, PowerUps::Armor, PowerUps::MightyCape, PowerUps::Magneto}) {
            RegisterAbility(kind);
        }

        Engine::GameObject& managers = Engine::GameObject::Create("Managers");
        level = &managers.AddComponent<LevelManager>();
        Content::RegisterSounds();
        camera = CameraRig::Make().manager;
        audio = AudioManager::Instance();
        pools = &Engine::GameObject::Create("Spawnner").AddComponent<Spawnner>();
        pools->vfxPrefabData = Content::RunEffectEntries();
        for (PowerUps kind : {PowerUps::EpicCharge, PowerUps::Armor, PowerUps::MightyCape, PowerUps::Magneto}) {
            pools->vfxPrefabData.push_back({ToString(kind), {ToString(kind)}});
        }

        Engine::GameObject& hudObject = Engine::GameObject::Create("Gameplay");
        hudCanvas = &hudObject.AddComponent<Engine::CanvasGroup>();
        hud = &hudObject.AddComponent<Gameplay>();
        hud->speedEffect.Reset(&Engine::GameObject::Create("SpeedEffect", &hudObject.transform()));
        hud->Initialize();

        input = &Engine::GameObject::Create("InputManager").AddComponent<InputManager>();
        followTarget = &Engine::GameObject::Create("FollowTarget");
        followTarget->transform().SetPosition({0.0f, 2.0f, -4.0f});
        Engine::GameObject& playerObject = Engine::GameObject::Create("Player");
        playerObject.SetActive(false);
        player = &playerObject.AddComponent<Player>();
        player->followTarget.Reset(followTarget);
        playerObject.SetActive(true);
    }

    // The runner loaded and placed, standing in its spawn state.
    Character& Load()
    {
        // The character is created by this call, so the runner can be fetched only after it. The
        // pointer is kept for the helpers below and is null in a test that has not loaded one.
        player->LoadCharacter();
        runner = player->GetCharacter();
        return *runner;
    }

    // Loaded, spawned and running on the ground.
    Character& Run()
    {
        Load();
        runner->TriggerSequence(Enums::AnimationSequence::Spawn);
        // The spawn clip with its cinematic lasts 2.5 s.
        for (int i = 0; i < 240 && !runner->IsRunning(); ++i) {
            Frame();
        }
        Frames(2);
        return *runner;
    }

    // Loaded and started by the score clock, as a level start does.
    Character& StartLevel()
    {
        Load();
        // The level is marked as playing before the player starts. No frame is stepped here, so a
        // test sees the state right after the start and moves time on itself.
        level->SetIsLevelPlaying(true);
        player->StartRunning();
        return *runner;
    }

    // These two getters read through the runner pointer without a check, so they need Load, Run or
    // StartLevel first.
    Engine::Vector3 RunnerPosition() const { return runner->transform().position(); }
    Engine::Animator& RunnerAnimator() const { return *runner->GetComponent<Engine::Animator>(); }

    // Each pooled effect and ability object lives in the Spawnner under its key.
    Engine::GameObject* Pooled(const std::string& key) const { return pools->GetVfxPrefab(key); }
    // A missing object and a switched-off one both give false. The effect templates create their
    // objects switched off, so true means that something has turned the effect on since.
    bool Shown(const std::string& key) const
    {
        const Engine::GameObject* effect = Pooled(key);
        return effect != nullptr && effect->activeSelf();
    }
    // The result is dereferenced at once, so this is only for the kinds registered in SetUp, whose
    // templates carry a RecordingAbility.
    RecordingAbility& PooledAbility(PowerUps kind) const
    {
        return *Pooled(ToString(kind))->GetComponent<RecordingAbility>();
    }
    // Starts a pooled ability as its pickup or double tap would.
    RecordingAbility& Activate(PowerUps kind) const
    {
        RecordingAbility& ability = PooledAbility(kind);
        // The template leaves the kind unset on the component, so it is written here before the
        // ability starts. The object is then parented to the runner and switched on, and only
        // after that started, which puts it in the player's active list.
        ability.PowerUp = kind;
        ability.transform().SetParent(&runner->transform(), false);
        ability.gameObject().SetActive(true);
        ability.ActivateAbility();
        return ability;
    }

    std::vector<std::string> Sounds() const { return Engine::AudioPlayLog::Clips(); }

    // A collider carrying a tag, as obstacles and enemies hand theirs to the run manager.
    Engine::Collider& TaggedCollider(const std::string& tag)
    {
        // The tag goes into the object's name too, so contacts with different tags can be told
        // apart by name.
        Engine::GameObject& go = Engine::GameObject::Create("Contact " + tag);
        go.SetTag(tag);
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        // The box is put 50 units up and 500 back, out of the runner's way, so that contact comes
        // from the test handing the collider over and not from an overlap.
        go.transform().SetPosition({0.0f, 50.0f, -500.0f});
        return box;
    }

    // These pointers own nothing: the objects belong to the engine's world. SetUp fills them for
    // each test, except runner, which waits for Load.
    LevelManager* level = nullptr;
    InputManager* input = nullptr;
    CameraManager* camera = nullptr;
    AudioManager* audio = nullptr;
    Spawnner* pools = nullptr;
    Gameplay* hud = nullptr;
    Engine::CanvasGroup* hudCanvas = nullptr;
    Engine::GameObject* followTarget = nullptr;
    Player* player = nullptr;
    Character* runner = nullptr;

private:
    static void RegisterAbility(PowerUps kind)
    {
        const std::string key = ToString(kind);
        Engine::Resources::RegisterTemplate(key, [key]() -> Engine::GameObject& {
            Engine::GameObject& go = Engine::GameObject::Create(key);
            // A child object gives the ability something below its root, so switching the root off
            // hides the child with it.
            Engine::GameObject::Create("Visual", &go.transform());
            go.AddComponent<RecordingAbility>();
            // The instance is handed out switched off, and Activate turns it on after setting its
            // kind and parent.
            go.SetActive(false);
            return go;
        });
    }
};

} // namespace Testing
