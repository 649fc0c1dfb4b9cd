#include "Content/Characters/CharacterRoster.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/CinematicSpawnCamera.h"
#include "Project/Scripts/Core/PowerUps.h"
#include "Project/Scripts/Core/ShadowProjection.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"
#include "Project/Scripts/UI/Character Selection/ShowcaseCharacter.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

namespace {

struct CharacterEntry {
    const char* name;
    PowerUps ability;
    float height; // of the runner's body
    float speed;  // forward speed at the start of a run
    // The character is available once PlayerData::CompletedLevel reaches this story level index: a
    // plain level for Nessa, the boss level whose release comic frees each of the others.
    int unlockAtLevel;
};

// The roster in the menus' order. Each special ability is a PowerUps kind; the twins share theirs.
constexpr CharacterEntry Roster[] = {
    {"Toran", PowerUps::EpicCharge, 1.8f, 12.0f, 0},     {"Nessa", PowerUps::EnchantedCharm, 1.6f, 12.0f, 3},
    {"Pip", PowerUps::MegaLeap, 1.1f, 12.5f, 5},         {"Koko", PowerUps::RollCharge, 1.2f, 12.5f, 9},
    {"Grub", PowerUps::Tornado, 1.7f, 11.5f, 11},        {"Oriel", PowerUps::MightyCape, 1.7f, 12.0f, 15},
    {"Zep", PowerUps::ScoreMultiplier, 1.4f, 12.0f, 13}, {"Zap", PowerUps::ScoreMultiplier, 1.4f, 12.0f, 13},
};

// Each character's costume: another avatar of the same runner and ability, with its own unlock
// level, later than its character's.
struct CostumeEntry {
    const char* name;
    const char* character;
    int unlockAtLevel;
};
constexpr CostumeEntry Costumes[] = {
    {"Toran_Warrior", "Toran", 2}, {"Nessa_Frost", "Nessa", 4},  {"Pip_KungFu", "Pip", 6}, {"Koko_Pirate", "Koko", 10},
    {"Grub_Knight", "Grub", 12},   {"Oriel_Royal", "Oriel", 16}, {"Zep_Ninja", "Zep", 14}, {"Zap_Ninja", "Zap", 14},
};

// Every avatar: the character itself, then its costumes.
struct Avatar {
    std::string name;
    const CharacterEntry* entry;
};

std::vector<Avatar> Avatars()
{
    std::vector<Avatar> avatars;
    for (const CharacterEntry& entry : Roster) {
        avatars.push_back({entry.name, &entry});
        for (const CostumeEntry& costume : Costumes) {
            if (std::string_view(costume.character) == entry.name) {
                avatars.push_back({costume.name, &entry});
            }
        }
    }
    return avatars;
}

// The downloadable content groups and the world scenes they carry ("Pip_KungFu" carries the
// "Characters" scene, which this build has no builder for). Sizes are those of the built groups.
struct GroupEntry {
    const char* group;
    // Null when the group brings no scene to register.
    const char* scene;
    std::int64_t bytes;
};
constexpr GroupEntry Groups[] = {
    {"Level6", "Forest", 6 * 1024 * 1024},    {"Level_16", "Mountain", 7 * 1024 * 1024},
    {"Pip_KungFu", nullptr, 2 * 1024 * 1024}, {"Level_30", "Underground", 8 * 1024 * 1024},
    {"Level_40", "Palace", 9 * 1024 * 1024},
};

// A clip that is already loaded keeps its own length; `length` counts only when the clip has to be
// created.
Engine::AudioClip& Clip(const std::string& name, float length)
{
    if (auto* loaded = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return *loaded;
    }
    return Engine::AudioClip::Create(name, length);
}

// Looked up each time a template builds an object, not at registration, so the controller has to
// be in Resources by then.
Engine::RuntimeAnimatorController* RunnerAnimator()
{
    return Engine::Resources::Load<Engine::RuntimeAnimatorController>("RunnerAnimator");
}

// A costume runs, sounds and jumps as its character does.
void RegisterRunner(const CharacterEntry& entry, const std::string& avatarName)
{
    Engine::Resources::RegisterTemplate(avatarName, [entry, avatarName]() -> Engine::GameObject& {
        const std::string name = entry.name;
        auto& root = Engine::GameObject::Create(avatarName);
        root.SetTag("Player");

        auto& controller = root.AddComponent<Engine::CharacterController>();
        controller.SetHeight(entry.height);
        controller.SetRadius(0.35f);
        controller.SetCenter({0.0f, entry.height / 2.0f, 0.0f});

        auto& animator = root.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(RunnerAnimator());
        animator.SetApplyRootMotion(true);
        // Takes the spawn clip's events: the run-start cinematic.
        root.AddComponent<CinematicSpawnCamera>();

        auto& hips = Engine::GameObject::Create("Hips", &root.transform());
        hips.transform().SetLocalPosition({0.0f, entry.height * 0.55f, 0.0f});
        auto& shadow = Engine::GameObject::Create("Shadow", &root.transform()).AddComponent<ShadowProjection>();
        shadow.decalSize = {1.0f, 1.0f, 2.0f};
        shadow.shadowSaleDownPercent = 0.5f;

        auto& runner = root.AddComponent<Character>();
        runner.jumpSfx = {&Clip(name + "_Jump_1", 0.4f), &Clip(name + "_Jump_2", 0.4f)};
        runner.slideSfx = {&Clip(name + "_Slide", 0.5f)};
        runner.dashSfx = {&Clip(name + "_Dash", 0.3f)};
        runner.defeatSfx = {&Clip(name + "_Defeat", 1.2f)};
        runner.shadowProjection.Reset(&shadow);
        runner.ability = entry.ability;
        runner.hips.Reset(&hips.transform());
        runner.minForwardSpeed = entry.speed;
        runner.currentForwardSpeed = entry.speed;
        runner.defaultJumpHeight = 1.2f;
        runner.flyHeight = 3.0f;
        runner.laneSwitchSpeed = 10.0f;
        runner.laneOffset = 1.25f;
        return root;
    });
}

// The menus' model: the avatar standing on its stage with its blob shadow, animated by the
// runner's controller and styled for the screen it shows on.
void RegisterShowcase(const CharacterEntry& entry, const std::string& avatarName)
{
    const std::string name = avatarName + "Showcase";
    Engine::Resources::RegisterTemplate(name, [name, entry]() -> Engine::GameObject& {
        auto& root = Engine::GameObject::Create(name);
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(RunnerAnimator());
        auto& model = Engine::GameObject::Create("Model", &root.transform());
        model.transform().SetLocalScale({1.0f, entry.height / 1.8f, 1.0f});
        Engine::GameObject::Create("Shadow", &root.transform()).AddComponent<Engine::SpriteRenderer>();
        root.AddComponent<ShowcaseCharacter>();
        return root;
    });
}

void RegisterCatalogue()
{
    for (const Avatar& avatar : Avatars()) {
        auto& data = Engine::Resources::AddAsset<AssetData>(avatar.name + "AssetData");
        data.assetName = avatar.name;
        data.assetPrefab = Engine::Prefab{avatar.name};
        data.assetShowcasePrefab = Engine::Prefab{avatar.name + "Showcase"};
    }
    for (const GroupEntry& group : Groups) {
        Engine::AddressableAssets::AssetCatalog::RegisterGroup(group.group, group.bytes);
        if (group.scene != nullptr) {
            Engine::AddressableAssets::AssetCatalog::RegisterScene(group.scene, group.scene, group.group);
        }
    }
}

void AddAssetManager()
{
    Engine::GameObject& go = Engine::GameObject::Create("AssetManager");
    // Filled before it wakes, as it would be from a scene file.
    go.SetActive(false);
    auto& assets = go.AddComponent<AssetManager>();
    for (const Avatar& avatar : Avatars()) {
        assets.characters.emplace_back(Engine::Resources::Load<AssetData>(avatar.name + "AssetData"));
    }
    go.SetActive(true);
}

} // namespace

std::optional<int> CharacterUnlockLevel(std::string_view name)
{
    for (const CharacterEntry& entry : Roster) {
        if (name == entry.name) {
            return entry.unlockAtLevel;
        }
    }
    for (const CostumeEntry& costume : Costumes) {
        if (name == costume.name) {
            return costume.unlockAtLevel;
        }
    }
    return std::nullopt;
}

std::vector<RosterCharacter> RosterCharacters()
{
    std::vector<RosterCharacter> characters;
    for (const CharacterEntry& entry : Roster) {
        RosterCharacter character{entry.name, entry.ability, {}};
        for (const Avatar& avatar : Avatars()) {
            if (avatar.entry == &entry) {
                character.avatars.push_back(avatar.name);
            }
        }
        characters.push_back(std::move(character));
    }
    return characters;
}

void RegisterCharacterRoster()
{
    for (const Avatar& avatar : Avatars()) {
        if (!Engine::Resources::HasTemplate(avatar.name)) {
            RegisterRunner(*avatar.entry, avatar.name);
        }
        RegisterShowcase(*avatar.entry, avatar.name);
    }
    RegisterCatalogue();
    Engine::SceneManager::sceneLoaded.Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() == "Home") {
            AddAssetManager();
        }
    });
}

} // namespace Content
