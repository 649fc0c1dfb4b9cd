/*
 * Checks how AssetManager supplies gameplay templates and showcase models: at once when the prefab
 * is referenced directly, or after some frames when it comes through the asset catalogue. A test
 * starts a load as a coroutine on the manager, steps frames, and reads the result with
 * GetCharacter() or GetShowcaseCharacter(). The catalogue's load and held counts show whether
 * requests were shared, repeated or let go. Dropping the showcase models cancels their pending
 * loads but must leave gameplay template loads running.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;
using QVR::RemoteContent::ContentGroupHandle;

namespace {

// The asset manager with a small catalogue: Toran's templates are given directly, Nessa's and
// Pip's come through the asset system ("<name>Runner", "<name>Showcase"), each load taking the
// default two frames.
class Assets : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        for (const char* name : {"Toran", "Nessa", "Pip"}) {
            const std::string runner = std::string(name) + "Runner";
            const std::string model = std::string(name) + "Model";
            // The name is captured by copy because the factory runs long after this loop's local
            // string is gone.
            Resources::RegisterTemplate(runner, [runner]() -> GameObject& {
                GameObject& go = GameObject::Create(runner);
                go.AddComponent<Character>().minForwardSpeed = 10.0f;
                return go;
            });
            Resources::RegisterTemplate(model, [model]() -> GameObject& {
                GameObject& go = GameObject::Create(model);
                // A place of its own, which differs from the manager's. With the manager at y =
                // -5, a model that took this as a local position would end up at y = -3 instead of
                // 2.
                go.transform().SetPosition({1.0f, 2.0f, 3.0f});
                return go;
            });
            AssetData& entry = Resources::AddAsset<AssetData>(name);
            entry.assetName = name;
            if (std::string(name) == "Toran") {
                entry.assetPrefab = Prefab{runner};
                entry.assetShowcasePrefab = Prefab{model};
            } else {
                AssetCatalog::RegisterTemplate(runner, runner);
                // The catalogue key and the template name differ on purpose: load counts are asked
                // for "NessaShowcase", while the object made is called "NessaModel".
                AssetCatalog::RegisterTemplate(std::string(name) + "Showcase", model);
                entry.assetReferencePrefab = AddressableAssets::AssetReference(runner);
                entry.assetReferenceShowcasePrefab = AddressableAssets::AssetReference(std::string(name) + "Showcase");
            }
            catalogue.emplace_back(&entry);
        }
        GameObject& go = GameObject::Create("AssetManager");
        go.transform().SetPosition({0.0f, -5.0f, 0.0f});
        assets = &go.AddComponent<AssetManager>();
        assets->characters = catalogue;
    }

    // Returns without waiting for the load. A direct template is ready when this returns; a
    // catalogued one needs frames afterwards.
    void Load(const std::string& name) { assets->StartCoroutine(assets->LoadCharacters(name)); }
    void LoadShowcase(const std::string& name) { assets->StartCoroutine(assets->LoadShowcaseCharacters(name)); }
    // Reads the manager's children rather than its cache, so a duplicate or leftover model shows
    // up here too.
    std::vector<GameObject*> Models() const
    {
        std::vector<GameObject*> models;
        for (int i = 0; i < assets->transform().childCount(); ++i) {
            models.push_back(&assets->transform().GetChild(i).gameObject());
        }
        return models;
    }

    std::vector<Ref<AssetData>> catalogue;
    AssetManager* assets = nullptr;
};

// --- content groups ----------------------------------------------------------------------------

TEST_F(Assets, TheWorldScenesMapToTheirContentGroupsAndEveryOtherSceneToNone)
{
    struct Case {
        const char* scene;
        // Empty means that the scene has no content group and GetLevelHandle() must return null.
        std::optional<std::string> group;
    };
    // "forest" finds nothing although "Forest" does, so scene names are matched with their case.
    const Case cases[] = {
        {"Forest", "Level6"},     {"Mountain", "Level_16"},  {"Characters", "Pip_KungFu"}, {"Underground", "Level_30"},
        {"Palace", "Level_40"},   {"Village", std::nullopt}, {"Level1", std::nullopt},     {"Home", std::nullopt},
        {"forest", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto handle = AssetManager::GetLevelHandle(c.scene);
        if (c.group) {
            ASSERT_NE(handle, nullptr) << c.scene;
            EXPECT_EQ(handle->Key(), *c.group);
            EXPECT_EQ(handle, ContentGroupHandle::Get(*c.group)) << "one shared handle per group";
        } else {
            EXPECT_EQ(handle, nullptr) << c.scene;
        }
    }
    std::vector<std::string> keys;
    for (const auto& handle : AssetManager::ContentHandles()) {
        keys.push_back(handle->Key());
    }
    // Compares the order as well as the keys, so reordering the groups fails this test.
    EXPECT_EQ(keys, (std::vector<std::string>{"Level6", "Level_16", "Pip_KungFu", "Level_30", "Level_40"}));
}

// --- gameplay templates --------------------------------------------------------------------------

TEST_F(Assets, ADirectGameplayTemplateIsCachedAtOnce)
{
    Load("Toran");
    // Read with no frame in between. The load count of 0 shows that the asset system was not
    // involved.
    EXPECT_EQ(assets->GetCharacter("Toran").name, "ToranRunner");
    EXPECT_EQ(AssetCatalog::LoadCount("ToranRunner"), 0);
}

TEST_F(Assets, ACataloguedTemplateLoadsOnceThroughTheAssetSystemAndStaysCached)
{
    Load("Nessa");
    Load("Nessa");
    // While a load is running, the getter answers with an invalid prefab instead of waiting.
    EXPECT_FALSE(assets->GetCharacter("Nessa").IsValid());
    // Two frames for the load itself and one more before the result can be read.
    Frames(3);
    EXPECT_EQ(assets->GetCharacter("Nessa").name, "NessaRunner");
    Load("Nessa");
    Frames(3);
    EXPECT_EQ(AssetCatalog::LoadCount("NessaRunner"), 1);
    // The cached template keeps its one hold on the asset. The later request neither loads it
    // again nor adds a hold.
    EXPECT_EQ(AssetCatalog::HeldCount("NessaRunner"), 1);
}

TEST_F(Assets, AFailedTemplateLoadIsLoggedCachesNothingAndIsTriedAgainLater)
{
    AssetCatalog::FailLoads("NessaRunner", "bundle missing");
    Load("Nessa");
    Frames(3);
    EXPECT_FALSE(assets->GetCharacter("Nessa").IsValid());
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Failed to load the character template of Nessa: bundle missing"});
    // A failed load must give back its hold, or the asset would stay held with nothing cached to
    // use it.
    EXPECT_EQ(AssetCatalog::HeldCount("NessaRunner"), 0);

    AssetCatalog::ClearFailures();
    Load("Nessa");
    Frames(3);
    EXPECT_EQ(assets->GetCharacter("Nessa").name, "NessaRunner");
    // The failed attempt counts as a load too, so the successful retry makes two.
    EXPECT_EQ(AssetCatalog::LoadCount("NessaRunner"), 2);
}

TEST_F(Assets, ANameOutsideTheCatalogueUsesTheAppsTemplateOfThatNameOrIsAnError)
{
    // Grub has no catalogue entry but is a registered template, so the name alone finds it. Ghost
    // is neither, which gives the error.
    Resources::RegisterTemplate("Grub", []() -> GameObject& { return GameObject::Create("Grub"); });
    Load("Grub");
    EXPECT_EQ(assets->GetCharacter("Grub").name, "Grub");
    Load("Ghost");
    EXPECT_FALSE(assets->GetCharacter("Ghost").IsValid());
    EXPECT_TRUE(log.Contains(LogType::Error, "No character template named Ghost"));
    // A catalogued template is served only once loaded.
    EXPECT_FALSE(assets->GetCharacter("Pip").IsValid());
}

// --- showcase models -----------------------------------------------------------------------------

TEST_F(Assets, TwoRequestsWhileLoadingMakeOneInactiveModelUnderTheManagerInItsOwnPlace)
{
    LoadShowcase("Nessa");
    // Asked for while the first load is under way. It must join that load, or a second model would
    // appear under the manager.
    LoadShowcase("Nessa");
    Frames(2);
    EXPECT_EQ(assets->GetShowcaseCharacter("Nessa"), nullptr) << "none while it loads";
    Frames(1);
    GameObject* model = assets->GetShowcaseCharacter("Nessa");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "NessaModel");
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(model->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Models(), std::vector<GameObject*>{model});
    EXPECT_EQ(AssetCatalog::LoadCount("NessaShowcase"), 1);

    LoadShowcase("Nessa");
    Frames(3);
    EXPECT_EQ(Models().size(), 1u) << "a cached model is not made again";
}

TEST_F(Assets, ADirectShowcaseModelIsMadeAtOnce)
{
    LoadShowcase("Toran");
    // No frame has passed since the request, so a direct model is made within the call itself.
    GameObject* model = assets->GetShowcaseCharacter("Toran");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(&model->transform().parent()->gameObject(), &assets->gameObject());
}

TEST_F(Assets, DroppingTheModelsDuringALoadLeavesNoModelUntilItIsAskedForAgain)
{
    LoadShowcase("Toran");
    LoadShowcase("Nessa");
    // One frame in, Toran's model already exists and Nessa's two-frame load is half done, so the
    // drop below meets both states.
    Frame();
    assets->DestroyShowcaseCharacter();
    // More frames than a load needs, so a model finished after the drop would have appeared by
    // now.
    Frames(5);
    EXPECT_EQ(assets->GetShowcaseCharacter("Nessa"), nullptr);
    EXPECT_EQ(assets->GetShowcaseCharacter("Toran"), nullptr);
    EXPECT_TRUE(Models().empty());
    EXPECT_EQ(AssetCatalog::HeldCount("NessaShowcase"), 0) << "the abandoned load is let go";

    LoadShowcase("Nessa");
    Frames(3);
    EXPECT_NE(assets->GetShowcaseCharacter("Nessa"), nullptr);
    // The abandoned load and the new one are counted separately: a dropped load is started afresh,
    // not resumed.
    EXPECT_EQ(AssetCatalog::LoadCount("NessaShowcase"), 2);
}

TEST_F(Assets, DroppingTheModelsLeavesAGameplayTemplateLoadThatTheRunnerWaitsFor)
{
    // Chosen before Initialize() starts, so that the player waits for Pip's template.
    PlayerData::SetCurrentCharacter("Pip");
    Player& player = GameObject::Create("Player").AddComponent<Player>();
    player.StartCoroutine(player.Initialize());
    // If dropping the models stopped every coroutine on the manager, this load would end with them
    // and Nessa's template would never arrive.
    Load("Nessa"); // a load running on the manager itself
    LoadShowcase("Pip");
    Frame();
    // A run starts: the menus drop their models while the runner's template still loads.
    assets->DestroyShowcaseCharacter();
    // Four frames in all since the loads began, one more than a catalogued load needs.
    Frames(3);

    EXPECT_TRUE(player.HasCharacter());
    EXPECT_EQ(player.GetCharacter()->gameObject().name(), "PipRunner");
    EXPECT_EQ(assets->GetCharacter("Nessa").name, "NessaRunner");
    // Pip's showcase model is gone while Pip's runner template arrived, so the two loads are kept
    // apart even for the same name.
    EXPECT_EQ(assets->GetShowcaseCharacter("Pip"), nullptr);
}

} // namespace
