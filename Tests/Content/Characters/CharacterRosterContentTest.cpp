/*
 * Checks the playable characters that the content registers: their order in the AssetManager, the
 * ability and animator of each runner, the showcase models, and which scenes and assets belong to
 * downloaded groups. The Roster table is the expected result for the first two tests and gives the
 * names to load. The fixture registers the content and boots "Home" before each test, and the last
 * test goes on from there into a run with another character.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;

namespace {

// The name serves as the key for loading the runner, as the assetName of its AssetData and, with
// "Showcase" added, as the name of its model.
struct RosterEntry {
    const char* name;
    PowerUps ability;
};

// Each character followed by its costume, which runs with the character's ability.
constexpr RosterEntry Roster[] = {
    {"Toran", PowerUps::EpicCharge},     {"Toran_Warrior", PowerUps::EpicCharge},
    {"Nessa", PowerUps::EnchantedCharm}, {"Nessa_Frost", PowerUps::EnchantedCharm},
    {"Pip", PowerUps::MegaLeap},         {"Pip_KungFu", PowerUps::MegaLeap},
    {"Koko", PowerUps::RollCharge},      {"Koko_Pirate", PowerUps::RollCharge},
    {"Grub", PowerUps::Tornado},         {"Grub_Knight", PowerUps::Tornado},
    {"Oriel", PowerUps::MightyCape},     {"Oriel_Royal", PowerUps::MightyCape},
    {"Zep", PowerUps::ScoreMultiplier},  {"Zep_Ninja", PowerUps::ScoreMultiplier},
    {"Zap", PowerUps::ScoreMultiplier},  {"Zap_Ninja", PowerUps::ScoreMultiplier},
};

class CharacterRoster : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        // The content has to be registered before the boot, which looks up the "Home" scene by
        // name.
        Content::RegisterAll();
        World::Boot("Home");
        // May be null when the scene carries no manager, so the tests that use it assert it first.
        assets = AssetManager::Instance();
    }

    AssetManager* assets = nullptr;
};

TEST_F(CharacterRoster, TheHomeSceneCarriesTheAssetManagerWithTheEightCharactersAndTheirCostumesInOrder)
{
    ASSERT_NE(assets, nullptr);
    std::vector<std::string> names;
    for (const Ref<AssetData>& entry : assets->characters) {
        // An empty slot gets a visible placeholder, so it keeps its place in the list and shows up
        // in the comparison instead of being read through.
        names.push_back(entry ? entry->assetName : "<none>");
    }
    std::vector<std::string> expected;
    for (const RosterEntry& entry : Roster) {
        expected.emplace_back(entry.name);
    }
    // Comparing whole lists catches a missing, an extra and a misplaced entry alike.
    EXPECT_EQ(names, expected);
}

TEST_F(CharacterRoster, EachRunnerHasItsAbilityAndTheRunnerAnimatorAndEachShowcaseModelIsMade)
{
    ASSERT_NE(assets, nullptr);
    // Loaded once and compared by pointer below, so all runners must share this one controller,
    // not merely have equal ones.
    const auto* controller = Resources::Load<RuntimeAnimatorController>("RunnerAnimator");
    ASSERT_NE(controller, nullptr);
    for (const RosterEntry& entry : Roster) {
        SCOPED_TRACE(entry.name);
        // No frame is played between starting the load and asking for the runner, so the coroutine
        // must finish within its first step.
        assets->StartCoroutine(assets->LoadCharacters(entry.name));
        const Prefab runner = assets->GetCharacter(entry.name);
        ASSERT_TRUE(runner.IsValid()) << "shipped with the app, so cached at once";
        GameObject* copy = Resources::Instantiate(runner);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->tag(), "Player");
        ASSERT_NE(copy->GetComponent<Character>(), nullptr);
        EXPECT_EQ(copy->GetComponent<Character>()->ability, entry.ability);
        ASSERT_NE(copy->GetComponent<Animator>(), nullptr);
        EXPECT_EQ(copy->GetComponent<Animator>()->runtimeAnimatorController(), controller);
        Object::Destroy(copy);

        assets->StartCoroutine(assets->LoadShowcaseCharacters(entry.name));
        // Unlike the runner, which comes as a prefab to be copied, the showcase model is a ready
        // object that is kept inactive until it is wanted.
        GameObject* model = assets->GetShowcaseCharacter(entry.name);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), std::string(entry.name) + "Showcase");
        EXPECT_FALSE(model->activeSelf());
    }
}

TEST_F(CharacterRoster, TheFourDownloadedWorldsAndTheCharactersGroupAreRemoteAndTheRestShipsWithTheApp)
{
    // An empty group list means that the scene needs no download. The lists are compared whole, so
    // an unexpected second group fails too.
    const std::pair<const char*, std::vector<std::string>> scenes[] = {
        {"Forest", {"Level6"}},
        {"Mountain", {"Level_16"}},
        {"Underground", {"Level_30"}},
        {"Palace", {"Level_40"}},
        {"Village", {}},
        {"Level1", {}},
        {"Home", {}},
    };
    for (const auto& [scene, groups] : scenes) {
        EXPECT_EQ(AssetCatalog::GroupsOf(scene), groups) << scene;
    }
    // A key can be known to the catalog while its asset is not on the device; the two calls tell
    // these states apart.
    EXPECT_TRUE(AssetCatalog::HasKey("Pip_KungFu"));
    EXPECT_FALSE(AssetCatalog::IsCached("Pip_KungFu"));
}

TEST_F(CharacterRoster, ARunWithAnotherCharacterLoadsItsRunner)
{
    // Chosen before LoadGame, so the run loads the runner for Oriel, whose ability in the table is
    // MightyCape.
    PlayerData::SetCurrentCharacter("Oriel");
    std::vector<PowerUps> started;
    // The ability is read at the moment the event fires, which shows that the runner is already in
    // place when the level scene is reported as loaded.
    LevelManager::OnLevelSceneLoaded.Subscribe([&started] { started.push_back(Player::Instance()->PlayerAbility()); });
    LevelManager::Instance()->LoadGame();
    // Stops at the first event or after 900 frames. If none came the list is still empty and the
    // comparison below fails, as it does when the event fires twice in one frame.
    for (int i = 0; i < 900 && started.empty(); ++i) {
        Frame();
    }
    EXPECT_EQ(started, std::vector<PowerUps>{PowerUps::MightyCape});
}

} // namespace
