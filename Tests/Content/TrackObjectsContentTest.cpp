/*
 * Checks the content's track objects by instantiating their templates by name and letting a runner
 * go past them. The fixture registers the templates and hands the lane curves to the pools before
 * a test body runs. Place() gathers objects under one inactive piece, which a test switches on
 * once they all stand in position. The tests go from the templates' components, tags and active
 * state, through triggering and respawning, to the contents of a whole story track.
 */
#include "Content/Content.h"
#include "Content/Pickups/Pickups.h"
#include "Content/TrackObjects/TrackObjects.h"

#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Enemy/MeleeSpawnEnemy.h"
#include "Project/Scripts/Enemy/MovingEnemy.h"
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"
#include "Project/Scripts/Enemy/RangedEnemy.h"
#include "Project/Scripts/Obstacles/Boulder.h"
#include "Project/Scripts/Obstacles/CollapsingObstacle.h"
#include "Project/Scripts/Obstacles/Dodgeable.h"
#include "Project/Scripts/Obstacles/Kickable.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"

#include <functional>
#include <string>

using namespace Engine;

namespace {

// Joins the runner fixture to the content's real templates, so a test fails when data and scripts
// disagree. Pickups and tracks are not registered here; a test that needs them adds them itself.
class TrackObjectsContent : public Testing::RunnerFixture {
protected:
    void SetUp() override
    {
        // The base comes first because pools, which is written to below, comes from it.
        RunnerFixture::SetUp();
        Content::RegisterTrackObjects();
        pools->curvePrefabData = Content::LaneCurves();
        // A fixed step lasts as long as a frame, so physics and its trigger entries keep pace with
        // the frames a test counts.
        Time::SetFixedDeltaTime(FrameTime);
    }

    // Placed on a track piece that is not yet live, as the track builds its pieces: obstacles and
    // enemies take the pose they wake with as the one they reset to.
    GameObject& Place(const std::string& name, Vector3 at)
    {
        // The first call creates the piece and switches it off; later calls add to the same one.
        if (piece == nullptr) {
            piece = &GameObject::Create("Piece");
            piece->SetActive(false);
        }
        GameObject* go = Resources::Instantiate(name, &piece->transform());
        // The piece itself is not moved, so a local z here is also the z along the track.
        go->transform().SetLocalPosition(at);
        return *go;
    }

    // Null until the first Place(). Once the piece is switched on, a further Place() would wake
    // its object before the position is set.
    GameObject* piece = nullptr;
};

TEST_F(TrackObjectsContent, EveryTemplateIsItsKindTrackOnesLiveAndPooledOnesWaiting)
{
    // A component type cannot be a table value, so each row carries a lambda that looks for it.
    // active is the state straight after Instantiate().
    struct Entry {
        const char* name;
        std::function<bool(const GameObject&)> isKind;
        const char* tag;
        bool active;
    };
    const Entry entries[] = {
        {"Hurdle", [](const GameObject& g) { return g.GetComponent<StaticObstacle>() != nullptr; }, "Jumping", true},
        {"LowBar", [](const GameObject& g) { return g.GetComponent<StaticObstacle>() != nullptr; }, "Sliding", true},
        {"Barrier", [](const GameObject& g) { return g.GetComponent<StaticObstacle>() != nullptr; }, "Obstacle", true},
        {"Water", [](const GameObject& g) { return g.GetComponent<StaticObstacle>() != nullptr; }, "Water", true},
        {"Boulder", [](const GameObject& g) { return g.GetComponent<Boulder>() != nullptr; }, "Jumping", true},
        {"CollapsingPillar", [](const GameObject& g) { return g.GetComponent<CollapsingObstacle>() != nullptr; },
         "Jumping", true},
        {"MeleeEnemy", [](const GameObject& g) { return g.GetComponent<MeleeEnemy>() != nullptr; }, "Enemy", true},
        {"RangedEnemy", [](const GameObject& g) { return g.GetComponent<RangedEnemy>() != nullptr; }, "Enemy", true},
        {"MovingEnemy", [](const GameObject& g) { return g.GetComponent<MovingEnemy>() != nullptr; }, "Enemy", true},
        {"Axe", [](const GameObject& g) { return g.GetComponent<Weapon>() != nullptr; }, "Obstacle", false},
        {"Rock", [](const GameObject& g) { return g.GetComponent<Dodgeable>() != nullptr; }, "Obstacle", false},
        {"Spear", [](const GameObject& g) { return g.GetComponent<Kickable>() != nullptr; }, "Obstacle", false},
        {"MeleeMinion", [](const GameObject& g) { return g.GetComponent<MeleeSpawnEnemy>() != nullptr; }, "Enemy",
         false},
        {"ChaserMinion", [](const GameObject& g) { return g.GetComponent<MovingSpawnEnemy>() != nullptr; }, "Enemy",
         false},
        {"Wolf", [](const GameObject& g) { return g.GetComponent<MovingSpawnAnimal>() != nullptr; }, "Enemy", false},
    };
    for (const Entry& e : entries) {
        GameObject* go = Resources::Instantiate(e.name);
        // A missing template ends the test, since the checks below dereference it. Those checks
        // only note a failure, so the remaining rows still run.
        ASSERT_NE(go, nullptr) << e.name;
        EXPECT_TRUE(e.isKind(*go)) << e.name;
        EXPECT_EQ(go->activeSelf(), e.active) << e.name;
        EXPECT_EQ(go->tag(), e.tag) << e.name;
    }
    // The fixture gave pools this same list, so a null here means that the lookup by name fails.
    for (const PrefabData& curve : Content::LaneCurves()) {
        EXPECT_NE(pools->GetCurvePrefab(curve.name), nullptr) << curve.name;
    }
}

TEST_F(TrackObjectsContent, TheRunnerEnteringTheirVolumesSetsTheTrackObjectsOff)
{
    Run();
    // Read after Run(), so the offsets count from where the runner is now. The nearest object
    // stands 25 ahead of it, the farthest 60.
    const float z = RunnerPosition().z;
    // x = 1.25 and x = -1.25 are the side lanes. Nothing steers the runner, so being triggered
    // shows that an object's volume reaches beyond its own lane.
    auto& charger = *Place("MovingEnemy", {1.25f, 0.0f, z + 60.0f}).GetComponent<MovingEnemy>();
    auto& boulder = *Place("Boulder", {-1.25f, 0.0f, z + 40.0f}).GetComponent<Boulder>();
    auto& thrower = *Place("RangedEnemy", {1.25f, 0.0f, z + 45.0f}).GetComponent<RangedEnemy>();
    auto& pillar = *Place("CollapsingPillar", {-1.25f, 0.0f, z + 30.0f}).GetComponent<CollapsingObstacle>();
    auto& fighter = *Place("MeleeEnemy", {-1.25f, 0.0f, z + 25.0f}).GetComponent<MeleeEnemy>();
    // Wakes the five objects together, with their positions already set.
    piece->SetActive(true);

    // Stops at a death, so a runner that is hit fails the next check without the rest of the 150
    // frames being played.
    for (int i = 0; i < 150 && !player->IsDying(); ++i) {
        Frame();
    }
    EXPECT_FALSE(player->IsDying()) << "all of them stand or come down the other lanes";
    EXPECT_TRUE(charger.IsTriggered);
    EXPECT_TRUE(boulder.IsTriggered);
    EXPECT_TRUE(thrower.IsTriggered);
    // The flag alone would not show a throw; the entry in the Axe pool shows that the thrower also
    // went for its weapon.
    EXPECT_EQ(pools->PoolSize("Axe"), 1u);
    EXPECT_TRUE(pillar.IsTriggered);
    EXPECT_TRUE(log.Contains("Playing Collapse Animation"));
    EXPECT_TRUE(fighter.IsTriggered);
}

// A chaser wakes (trigger "idle") and sets off (trigger "run") in the frame it is taken from its
// pool, and sets off again each time the pool hands it out: its animator must show the run, not the
// idle it already showed.
TEST_F(TrackObjectsContent, ASpawnedChaserShowsItsRunEachTimeItIsTakenFromItsPool)
{
    Run();
    for (const char* name : {"ChaserMinion", "Wolf"}) {
        GameObject* go = Resources::Instantiate(name);
        ASSERT_NE(go, nullptr) << name;
        // The true argument takes in inactive objects, which is needed because both templates come
        // out switched off.
        const Animator* animator = go->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr) << name;
        // Both rounds use the same instance, so the second starts from whatever the first left the
        // animator showing.
        for (int spawn = 1; spawn <= 2; ++spawn) {
            // Placed 8 units behind the runner before it is switched on, because it sets off in
            // the frame in which it wakes.
            go->transform().SetPosition({1.25f, 0.0f, RunnerPosition().z - 8.0f});
            go->SetActive(true);
            for (int frame = 1; frame <= 30; ++frame) {
                Frame();
                // The first two frames are left for the triggers to take effect. Frames 3 to 30
                // must each show the run, so these 28 checks also catch a run that drops back to
                // idle.
                if (frame >= 3) {
                    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"))
                        << name << " spawn " << spawn << " frame " << frame;
                }
            }
            // Stands in for the return to the pool, so that the next SetActive(true) is a fresh
            // start.
            go->SetActive(false);
        }
    }
}

TEST_F(TrackObjectsContent, TheStoryTrackCarriesEveryTrackObstacleAndEnemyKind)
{
    // The track's pieces carry pickups as well, and SetUp() registered only the track objects.
    Content::RegisterPickups();
    Content::RegisterTracks();
    GameObject* track = Resources::Instantiate("Level2Track");
    ASSERT_NE(track, nullptr);
    // Searching with true also counts copies that are switched off. The kinds looked for are those
    // that stand on a track themselves, not those a pool hands out.
    EXPECT_FALSE(track->GetComponentsInChildren<StaticObstacle>(true).empty());
    EXPECT_FALSE(track->GetComponentsInChildren<Boulder>(true).empty());
    EXPECT_FALSE(track->GetComponentsInChildren<CollapsingObstacle>(true).empty());
    EXPECT_FALSE(track->GetComponentsInChildren<MeleeEnemy>(true).empty());
    EXPECT_FALSE(track->GetComponentsInChildren<RangedEnemy>(true).empty());
    EXPECT_FALSE(track->GetComponentsInChildren<MovingEnemy>(true).empty());
}

} // namespace
