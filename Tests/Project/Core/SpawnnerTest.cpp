/*
 * Checks the object that hands out copies of named templates: reusable pools, one shared effect,
 * curve or boss per key, and the clean-up of everything it made. The fixture registers small
 * templates and an "Arena" scene whose builder creates the pools, so loading that scene again
 * replaces them. Tests reach the current pools through Spawnner::Instance and read failures from
 * the captured log. Destruction is checked after a Frame, since destroyed objects go at the end of
 * a frame and not at the call.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::GameObject;
using Engine::Resources;

// A scene of its own for the pools, as every level scene carries one.
class SpawnnerTest : public Testing::EngineFixture {
protected:
    // The templates are registered before the scene loads, because the pools built by the scene
    // refer to them by name.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Resources::RegisterTemplate("Spear", []() -> GameObject& { return GameObject::Create("Spear"); });
        Resources::RegisterTemplate("Dust", []() -> GameObject& {
            GameObject& go = GameObject::Create("Dust");
            // Made inactive, so a fresh effect can be told from one that a test has switched on.
            go.SetActive(false);
            return go;
        });
        Resources::RegisterTemplate("SameLaneCurve", []() -> GameObject& {
            GameObject& go = GameObject::Create("SameLaneCurve");
            auto& curve = go.AddComponent<QuadraticCurve>();
            curve.EndPoint.Reset(&GameObject::Create("End", &go.transform()).transform());
            curve.EndPoint->SetLocalPosition({0.0f, 0.0f, 10.0f});
            return go;
        });
        // This template exists but carries no QuadraticCurve, which separates a missing component
        // from a missing template.
        Resources::RegisterTemplate("NoCurve", []() -> GameObject& { return GameObject::Create("NoCurve"); });
        Resources::RegisterTemplate("Brute", []() -> GameObject& {
            GameObject& go = GameObject::Create("Brute");
            go.AddComponent<Engine::BoxCollider>();
            // The health of 30 marks a fresh copy: the replay test sets the old boss to 0 and
            // expects 30 from the new one.
            go.AddComponent<MeleeEnemy>().health = 30.0f;
            return go;
        });
        // The builder runs on each load of "Arena", so a second LoadScene brings new pools.
        Engine::SceneManager::RegisterScene("Arena", [] { MakePools(); });
        Engine::SceneManager::LoadScene("Arena");
    }

    static Spawnner& MakePools()
    {
        Spawnner& made = GameObject::Create("Spawnner").AddComponent<Spawnner>();
        // "DustEffect" is listed twice to show that the first entry wins, and "Broken" names a
        // template that is not registered.
        made.vfxPrefabData = {{"DustEffect", {"Dust"}}, {"DustEffect", {"Spear"}}, {"Broken", {"Missing"}}};
        made.curvePrefabData = {{"SameLaneEnemy", {"SameLaneCurve"}}, {"LeftLaneEnemy", {"NoCurve"}}};
        return made;
    }

    // Looks the instance up at each call, because a scene load replaces it. It must not be called
    // once the pools are destroyed, as Instance then answers null.
    static Spawnner& Pools() { return *Spawnner::Instance(); }
};

TEST_F(SpawnnerTest, PoolHandsOutAnInactiveCopyBeforeMakingANewOne)
{
    GameObject* first = Pools().GetPoolPrefab("Spear", {"Spear"});
    // The first copy is still active, so this request has to make another.
    GameObject* second = Pools().GetPoolPrefab("Spear", {"Spear"});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf()) << "a copy is answered as the template makes it";
    EXPECT_EQ(first->transform().parent(), &Pools().transform());

    // The second copy is freed first. A pool that answered the copy freed earliest would return it
    // and fail the next check.
    second->SetActive(false);
    first->SetActive(false);
    EXPECT_EQ(Pools().GetPoolPrefab("Spear", {"Spear"}), first) << "the first free copy in creation order";
    EXPECT_EQ(Pools().PoolSize("Spear"), 2u);
}

TEST_F(SpawnnerTest, PoolWithoutTemplateLogsAndAnswersNone)
{
    // An unregistered template name and an empty reference end the same way: null and one error
    // per request.
    EXPECT_EQ(Pools().GetPoolPrefab("Rock", {"Rock"}), nullptr);
    EXPECT_EQ(Pools().GetPoolPrefab<MeleeEnemy>("Rock", {}), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"PrefabData not found for key : Rock", "PrefabData not found for key : Rock"}));
    EXPECT_EQ(Pools().PoolSize("Rock"), 0u);
}

TEST_F(SpawnnerTest, TypedPoolAnswersTheCopysComponent)
{
    MeleeEnemy* brute = Pools().GetPoolPrefab<MeleeEnemy>("Brute", {"Brute"});
    ASSERT_NE(brute, nullptr);
    EXPECT_EQ(brute->gameObject().name(), "Brute");
    // A copy without the component counts in the pool but answers none.
    EXPECT_EQ(Pools().GetPoolPrefab<MeleeEnemy>("Spear", {"Spear"}), nullptr);
    EXPECT_EQ(Pools().PoolSize("Spear"), 1u);
}

TEST_F(SpawnnerTest, EffectsAndCurvesAreSharedPerKey)
{
    GameObject* dust = Pools().GetVfxPrefab("DustEffect");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->name(), "Dust") << "the first entry of the name";
    EXPECT_EQ(Pools().GetVfxPrefab("DustEffect"), dust);

    QuadraticCurve* curve = Pools().GetCurvePrefab("SameLaneEnemy");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(Pools().GetCurvePrefab("SameLaneEnemy"), curve);
    EXPECT_EQ(curve->transform().parent(), &Pools().transform());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(SpawnnerTest, UnknownKeysLogOnEveryRequestAndStoreNothing)
{
    // `curve` chooses which getter is asked, and `error` is the text expected from each request.
    struct Case {
        const char* key;
        bool curve;
        const char* error;
    };
    // The rows cover a name that differs in case, an entry whose template is missing, a key absent
    // from the curve list, and a template without a curve.
    const Case cases[] = {
        {"dusteffect", false, "VfxData not found for key : dusteffect"},
        {"Broken", false, "VfxData not found for key : Broken"},
        {"RightLaneEnemy", true, "CurveData not found for key : RightLaneEnemy"},
        {"LeftLaneEnemy", true, "CurveData not found for key : LeftLaneEnemy"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Asking twice shows that a failure is not remembered as an answer: the error must be
        // logged both times.
        for (int request = 0; request < 2; ++request) {
            if (c.curve) {
                EXPECT_EQ(Pools().GetCurvePrefab(c.key), nullptr) << c.key;
            } else {
                EXPECT_EQ(Pools().GetVfxPrefab(c.key), nullptr) << c.key;
            }
        }
        EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{c.error, c.error})) << c.key;
    }
    // A copy made and then rejected is destroyed at the end of a frame, so the children are
    // counted after one.
    Frame();
    // The template without a curve left no copy behind.
    EXPECT_EQ(Pools().transform().childCount(), 0);
}

TEST_F(SpawnnerTest, BossIsOnePerKeyAndMissingTemplateLogs)
{
    GameObject* boss = Pools().GetBossPrefab("Brute", {"Brute"});
    ASSERT_NE(boss, nullptr);
    // The boss is still active here, yet the same object comes back, whereas GetPoolPrefab would
    // make a second copy.
    EXPECT_EQ(Pools().GetBossPrefab("Brute", {"Brute"}), boss);
    EXPECT_EQ(Pools().GetBossPrefab("BlackWitch", {}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BossPrefabData not found for key : BlackWitch"));
}

TEST_F(SpawnnerTest, EffectDestroyedWithItsNewParentIsMadeAgain)
{
    GameObject& runner = GameObject::Create("Runner");
    GameObject* ability = Pools().GetVfxPrefab("DustEffect");
    // Under the runner, the effect is destroyed along with it and not by the pools.
    ability->transform().SetParent(&runner.transform(), false);
    Engine::Object::Destroy(&runner);
    Frame();

    // The pools still have an entry for this key, but its object is gone, so a new one has to be
    // made under the pools.
    GameObject* again = Pools().GetVfxPrefab("DustEffect");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform().parent(), &Pools().transform());
    EXPECT_FALSE(again->activeSelf()) << "fresh, as its template makes it";
}

TEST_F(SpawnnerTest, EverythingMadeGoesWithThePoolsEvenOnAnotherParent)
{
    GameObject& runner = GameObject::Create("Runner");
    Engine::Object::DontDestroyOnLoad(&runner);
    // An Engine::Ref tests false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<GameObject> ability(Pools().GetVfxPrefab("DustEffect"));
    ability->transform().SetParent(&runner.transform(), false);
    Engine::Ref<QuadraticCurve> curve(Pools().GetCurvePrefab("SameLaneEnemy"));
    Engine::Ref<GameObject> spear(Pools().GetPoolPrefab("Spear", {"Spear"}));

    Engine::Object::Destroy(&Pools().gameObject());
    Frame();

    EXPECT_EQ(Spawnner::Instance(), nullptr);
    EXPECT_FALSE(ability) << "an effect on the kept runner still goes with its pools";
    EXPECT_FALSE(curve);
    EXPECT_FALSE(spear);
    // The runner outlives the pools, so the effect was destroyed on its own account and not with
    // its parent.
    EXPECT_NE(GameObject::Find("Runner"), nullptr);
}

// A replay loads the level scene again: the boss and the effects come back fresh.
TEST_F(SpawnnerTest, SecondRunAfterAWinStartsWithAFreshBossAndItsEffects)
{
    GameObject& runner = GameObject::Create("Runner");
    Engine::Object::DontDestroyOnLoad(&runner);
    MeleeEnemy* boss = Pools().GetBossPrefab("Brute", {"Brute"})->GetComponent<MeleeEnemy>();
    boss->health = 0.0f;
    Engine::Ref<GameObject> ability(Pools().GetVfxPrefab("DustEffect"));
    ability->transform().SetParent(&runner.transform(), false);
    // Switched on, so that the old effect, if it were handed out again, would fail the inactive
    // check below.
    ability->SetActive(true);

    Engine::SceneManager::LoadScene("Arena");
    Frame();

    ASSERT_NE(Spawnner::Instance(), nullptr);
    MeleeEnemy* replayed = Pools().GetBossPrefab("Brute", {"Brute"})->GetComponent<MeleeEnemy>();
    EXPECT_FLOAT_EQ(replayed->health, 30.0f);
    EXPECT_FALSE(ability) << "the old run's ability object went with the old scene's pools";
    GameObject* fresh = Pools().GetVfxPrefab("DustEffect");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->activeSelf());
    // The runner is kept across the load, so a leftover effect would still hang on it as a child.
    EXPECT_EQ(runner.transform().childCount(), 0);
}

} // namespace
