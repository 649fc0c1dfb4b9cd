/*
 * Plays boss fights against a live runner and checks throws, health bands, stage effects, cameras,
 * the HUD bar and what a restart leaves behind. A test writes attack rows into the shared
 * SpawnData, starts the runner, switches a boss on and lets simulated time pass. Spawned() then
 * empties the pools and names what came out, so each call reports only what was thrown since the
 * one before. Health is either set directly, to move the boss to another band, or lowered through
 * OnDamaged, which also brings in the hit effects, the bar and the end of the fight.
 */
#include "Project/Support/TrackObjectsFixture.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Enemy/BossEnemy/BlackWitch.h"
#include "Project/Scripts/Enemy/BossEnemy/Helvok.h"
#include "Project/Scripts/Enemy/BossEnemy/StopSpawning.h"
#include "Project/Scripts/Enemy/BossEnemy/Vorgath.h"
#include "Project/Scripts/Enemy/BossEnemy/Zhurik.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikNormal.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikWeak.h"
#include "Project/Scripts/Obstacles/Dodgeable.h"
#include "Project/Scripts/Obstacles/Kickable.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/Image.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Cells = std::vector<SpawnType>;
// Single letters let a Row read like the track itself, left lane to right lane.
constexpr SpawnType E = SpawnType::Empty;
constexpr SpawnType D = SpawnType::Dodge;
constexpr SpawnType K = SpawnType::Kick;
constexpr SpawnType M = SpawnType::Melee;
constexpr SpawnType A = SpawnType::MovingAnimal;

// The delay is the wait after this row until the next one, not the wait before it.
SpawnDataOnLane Row(SpawnType left, SpawnType centre, SpawnType right, float delay = 1.0f)
{
    return {left, centre, right, delay};
}

// Bosses over the runner fixture: thrown rocks and spears, a minion and an animal template, the
// attack rows in the level's spawn data, and the HUD's boss bar.
class Bosses : public Testing::TrackObjectsFixture {
protected:
    void SetUp() override
    {
        TrackObjectsFixture::SetUp();
        ShortObstacleCurves();
        Clip("Crack");
        RegisterThrown<Dodgeable>("Rock");
        RegisterThrown<Kickable>("Spear");
        for (const char* name : {"Minion", "Animal"}) {
            // The template callback runs after this loop is over, so it keeps its own copy of the
            // name.
            const std::string key = name;
            Resources::RegisterTemplate(key, [key]() -> GameObject& {
                GameObject& go = GameObject::Create(key);
                go.SetActive(false);
                return go;
            });
        }
        data = &Resources::AddAsset<SpawnData>("BossData");
        data->movingAnimalPrefabs = {{"Animal"}};
        // The pools refer to the same asset that data points to, which lets a test fill in its
        // rows after this set-up.
        pools->spawnData.Reset(data);
        GameObject& bar = GameObject::Create("BossBar", &hud->transform());
        hud->bossHealthBar.Reset(&bar);
        hud->bossHealthIndicator.Reset(&GameObject::Create("Fill", &bar.transform()).AddComponent<Image>());
        bossCam = camera->bossEnemyCam.get();
    }

    // An inactive boss with its bands, templates and effects; activating it starts the fight.
    template <typename T>
    T& Make(float health = 100.0f, float normal = 80.0f, float weak = 40.0f, float critical = 0.0f)
    {
        // With the default bands a health of 100 throws from obstaclesPattern, 60 from
        // easyPatterns and 20 from hardPatterns. The tests choose their starting health by this.
        GameObject& go = GameObject::Create("Boss");
        go.SetActive(false);
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize({1.0f, 2.0f, 1.0f});
        go.AddComponent<Rigidbody>();
        T& boss = go.AddComponent<T>();
        boss.health = health;
        boss.normalHealth = normal;
        boss.weakHealth = weak;
        boss.criticalHealth = critical;
        boss.dodgePrefabs = {{"Rock"}};
        boss.kickPrefabs = {{"Spear"}};
        boss.meleeMinionPrefabs = {{"Minion"}};
        boss.followTarget.Reset(&GameObject::Create("BossFollow", &go.transform()));
        // The effects start switched off, so one that shows later was switched on by the boss.
        for (Ref<GameObject>* vfx : {&boss.weakStageVfx, &boss.criticalStageVfx, &boss.hitVfx}) {
            GameObject& effect = GameObject::Create("Vfx", &go.transform());
            effect.SetActive(false);
            vfx->Reset(&effect);
        }
        return boss;
    }

    template <typename T>
    T& Fight(float health = 100.0f, float normal = 80.0f, float weak = 40.0f, float critical = 0.0f)
    {
        // Use this when the default wiring is enough. A test that must set more fields before the
        // boss wakes calls Make and switches the boss on itself.
        T& boss = Make<T>(health, normal, weak, critical);
        boss.gameObject().SetActive(true);
        return boss;
    }

    // What the rows have put out since the last call, in spawn order: thrown objects by lane curve,
    // minions and animals by lane x; each is taken back to its pool.
    std::vector<std::string> Spawned()
    {
        // The call changes what it reads: switching an object off hides it from the next call.
        // Several tests therefore call it only to throw away earlier rows before they measure.
        // Children that are neither thrown objects nor named Minion or Animal are left as they
        // are.
        std::vector<std::string> out;
        for (int i = 0; i < pools->transform().childCount(); ++i) {
            GameObject& go = pools->transform().GetChild(i).gameObject();
            if (!go.activeSelf()) {
                continue;
            }
            if (const auto* thrown = go.GetComponent<ThrowableObstacles>()) {
                out.push_back(go.name() + ":" + ToString(thrown->CurveOnLane()));
            } else if (go.name() == "Minion" || go.name() == "Animal") {
                out.push_back(go.name() + ":" + TextForm::Float(go.transform().position().x));
            } else {
                continue;
            }
            go.SetActive(false);
        }
        return out;
    }

    float Bar() const { return hud->bossHealthIndicator->fillAmount(); }
    bool BarShown() const { return hud->bossHealthBar->activeSelf(); }
    bool BossCamOn() const { return bossCam != nullptr && bossCam->gameObject().activeSelf(); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
    void KillRunner() { ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle"))); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

    SpawnData* data = nullptr;
    Cameras::VirtualCamera* bossCam = nullptr;
};

// ---- The standard routine ----

TEST_F(Bosses, TheFightOpensWithTheIntroCameraThenThrowsTheObstacleRowsInOrderForEver)
{
    data->obstaclesPattern = {Row(D, E, K, 0.5f), Row(E, M, E, 1.0f)};
    Run();
    const float runnerZ = RunnerPosition().z;
    Zhurik& boss = Fight<Zhurik>();

    EXPECT_EQ(boss.gameObject().tag(), "BossEnemy");
    EXPECT_NEAR(boss.transform().position().z, runnerZ + 15.0f, 1e-3f);
    // A half turn about the vertical axis: the boss faces the runner.
    EXPECT_NEAR(boss.transform().forward().z, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(boss.activateBossCam);

    // The camera comes on 1 s into the fight, between these two checks at 0.9 s and 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(BossCamOn());
    Seconds(0.2);
    EXPECT_TRUE(BossCamOn());
    // 40 degrees down to -10 over 2 s: 0.1 s and 1.1 s into the turn.
    EXPECT_NEAR(boss.followTarget->transform().eulerAngles().y, 37.5f, 0.5f);
    Seconds(1.0);
    EXPECT_NEAR(boss.followTarget->transform().eulerAngles().y, 12.5f, 0.5f);
    // 3.1 s into the fight the 2 s turn is over, so the player camera is back and the intro is
    // marked as played.
    Seconds(1.0);
    EXPECT_FALSE(BossCamOn());
    EXPECT_FALSE(boss.activateBossCam);
    EXPECT_FLOAT_EQ(camera->playerCam->FieldOfView(), 50.0f);
    // It has kept pace with the runner.
    EXPECT_NEAR(boss.transform().position().z - RunnerPosition().z, 15.0f, 0.5f);

    // The checks fall at 5.0 s and 5.2 s, so the first row comes just after 5 s. This is why most
    // tests here wait 5.05 s before they look at the throws.
    Seconds(1.9);
    EXPECT_THAT(Spawned(), IsEmpty());
    Seconds(0.2);
    EXPECT_THAT(Spawned(), ElementsAre("Rock:LeftLaneObstacle", "Spear:RightLaneObstacle"));
    // The first row's delay of 0.5 s brings the second row at about 5.5 s, and that row's delay of
    // 1 s brings the first one round again at about 6.5 s.
    Seconds(0.5);
    EXPECT_THAT(Spawned(), ElementsAre("Minion:0"));
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Rock:LeftLaneObstacle", "Spear:RightLaneObstacle"));
    // The index names the row to come: after row 0 has been thrown a second time it stands at 1.
    EXPECT_EQ(boss.ObstacleIndex(), 1);
}

TEST_F(Bosses, ARowOfEmptyCellsSpawnsNothingButStillSetsTheWait)
{
    data->obstaclesPattern = {Row(E, E, E, 3.0f), Row(K, K, K, 1.0f)};
    Run();
    Zhurik& boss = Fight<Zhurik>();
    // The empty row is taken at about 5 s and sets a wait of 3 s, so the next row is due at about
    // 8 s: nothing at 7.95 s, three spears at 8.15 s.
    Seconds(5.05);
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_FLOAT_EQ(boss.SpawnInterval, 3.0f);
    Seconds(2.9);
    EXPECT_THAT(Spawned(), IsEmpty());
    Seconds(0.2);
    EXPECT_EQ(Spawned().size(), 3u);
}

TEST_F(Bosses, EachBandThrowsItsOwnRowsAndPlaysItsStageEffectOnceInOrder)
{
    data->obstaclesPattern = {Row(D, E, E)};
    // The outer list holds patterns and each pattern holds rows. With a single pattern of one row
    // per band, the thrown object tells which list it came from.
    data->easyPatterns = {{{Row(E, K, E)}}};
    data->hardPatterns = {{{Row(E, E, M)}}};
    Run();
    Zhurik& boss = Fight<Zhurik>();
    Seconds(5.05);
    EXPECT_THAT(Spawned(), ElementsAre("Rock:LeftLaneObstacle"));
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Normal);

    // Setting the health directly raises no hit. The boss notices the new band when its next row
    // is due, within the 1 s that follows.
    boss.health = 60.0f;
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:SameLaneObstacle"));
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Weak);
    EXPECT_TRUE(Shown(boss.weakStageVfx));
    Seconds(2.0);
    EXPECT_FALSE(Shown(boss.weakStageVfx));

    boss.health = 20.0f;
    // Drops the easy rows thrown during the 2 s in which the weak effect ran out.
    Spawned();
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Minion:1.25"));
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Critical);
    EXPECT_TRUE(Shown(boss.criticalStageVfx));
    EXPECT_TRUE(boss.IsTriggered);
}

TEST_F(Bosses, AHealthThatDropsFromAboveNormalStraightIntoTheCriticalBandPlaysNoStageEffect)
{
    data->obstaclesPattern = {Row(D, E, E)};
    data->hardPatterns = {{{Row(E, E, M)}}};
    Run();
    Zhurik& boss = Fight<Zhurik>();
    Seconds(5.05);
    // From 100 to 20 the boss never throws a row in the weak band. The critical stage comes only
    // after the weak one, so the state stays Normal although the health is critical.
    boss.health = 20.0f;
    Seconds(3.0);
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Normal);
    EXPECT_FALSE(Shown(boss.weakStageVfx));
    EXPECT_FALSE(Shown(boss.criticalStageVfx));
}

TEST_F(Bosses, APatternPlaysItsRowsInOrderAndABandChangeAtOrPastTheEndOfTheNewPatternStartsItOver)
{
    data->easyPatterns = {{{Row(K, E, E), Row(E, K, E), Row(E, E, K)}}};
    data->hardPatterns = {{{Row(M, E, E)}}};
    Run();
    // Starting at 60 puts the boss in the easy band from its first row. Each list holds one
    // pattern, so there is no doubt which rows are played.
    Zhurik& boss = Fight<Zhurik>(60.0f);
    Seconds(5.05);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:LeftLaneObstacle"));
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:SameLaneObstacle"));
    EXPECT_EQ(boss.PatternIndex(), 2);
    // Index 2 lies past the end of the one-row hard pattern.
    boss.health = 30.0f;
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Minion:-1.25"));
    // The index went back to 0, the only hard row was thrown and the index moved on to 1. That is
    // again the end of the pattern, so the next second throws the same row.
    EXPECT_EQ(boss.PatternIndex(), 1);
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Minion:-1.25"));
}

TEST_F(Bosses, AMissingListLogsOnceAndSkipsItsRowsWhileTheFightGoesOn)
{
    // The health picks the list that is read, 100 for obstacle rows, 60 for easy and 20 for hard
    // patterns. The arrange function runs on an inactive boss, so its gaps are there before the
    // fight starts.
    struct Case {
        const char* name;
        std::function<void(SpawnData&, BossEnemy&)> arrange;
        float health;
        const char* logged;
    };
    const Case cases[] = {
        {"no obstacle rows", [](SpawnData&, BossEnemy&) {}, 100.0f, "obstaclesPattern is empty"},
        {"no easy patterns", [](SpawnData&, BossEnemy&) {}, 60.0f, "easyPatterns is empty"},
        {"no hard patterns", [](SpawnData&, BossEnemy&) {}, 20.0f, "hardPatterns is empty"},
        {"a pattern without rows", [](SpawnData& d, BossEnemy&) { d.easyPatterns = {Patterns{}}; }, 60.0f,
         "a pattern of easyPatterns is empty"},
        {"no kick templates",
         [](SpawnData& d, BossEnemy& b) {
             d.obstaclesPattern = {Row(K, E, E)};
             b.kickPrefabs.clear();
         },
         100.0f, "kickPrefabs is empty"},
        {"no animals",
         [](SpawnData& d, BossEnemy&) {
             d.obstaclesPattern = {Row(A, E, E)};
             d.movingAnimalPrefabs.clear();
         },
         100.0f, "movingAnimalPrefabs is empty"},
    };
    Run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data asset is shared by all the cases, so the rows of one must be cleared before the
        // next is arranged.
        data->obstaclesPattern.clear();
        data->easyPatterns.clear();
        data->hardPatterns.clear();
        data->movingAnimalPrefabs = {{"Animal"}};
        log.Clear();
        Zhurik& boss = Make<Zhurik>(c.health);
        c.arrange(*data, boss);
        boss.gameObject().SetActive(true);
        // The first row is due at about 5 s, which leaves 3 s for it to come up again. A count of
        // 1 then shows that the message is not repeated with each attempt.
        Seconds(8.0);
        // A dead runner would end the routine, and the silence checked below would then prove
        // nothing.
        ASSERT_FALSE(player->IsDead());
        const std::string line = "Boss Boss: " + std::string(c.logged) + "; the row is skipped";
        const std::vector<std::string> messages = log.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), line), 1) << line;
        EXPECT_THAT(Spawned(), IsEmpty());
        Object::Destroy(&boss.gameObject());
        Frame();
    }
}

// ---- Damage and the end of the fight ----

TEST_F(Bosses, AKickedObjectHurtsTheBossWithTheBarOneHitBehindAndTheKillingKickHidesItAndEndsTheBoss)
{
    // The 10 s delay makes this spear the only throw of the test.
    data->obstaclesPattern = {Row(E, K, E, 10.0f)};
    Run();
    Zhurik& boss = Fight<Zhurik>(20.0f, 15.0f, 10.0f);
    EXPECT_TRUE(BarShown() || !level->IsBossLevelPlaying());
    level->SetIsBossLevelPlaying(true);
    Seconds(5.05);
    Kickable* spear = pools->transform().Find("Spear")->GetComponent<Kickable>();
    ASSERT_TRUE(spear->gameObject().activeSelf());
    // Stands in for a kicked spear reaching the boss, by calling the damage callback that the
    // spear carries.
    spear->OnDamage()(10.0f);
    EXPECT_FLOAT_EQ(boss.health, 10.0f);
    // The bar shows the health from before the hit: 20 of 20, though 10 is left.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(Shown(boss.hitVfx));
    spear->OnDamage()(10.0f);
    EXPECT_FLOAT_EQ(boss.health, 0.0f);
    EXPECT_FALSE(BarShown());
    // The boss stays on for 1.5 s after the killing hit: still there at 1.45 s, gone at 1.55 s.
    Seconds(1.45);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(boss.gameObject().activeSelf());
}

TEST_F(Bosses, ABossBeatenJustBeforeARevivedDeathStillLeaves1Point5SAfterTheRestart)
{
    data->obstaclesPattern = {Row(E, K, E)};
    Run();
    Zhurik& boss = Fight<Zhurik>(10.0f);
    Seconds(5.05);
    // This hit takes all 10 health. The boss is then switched off and on 1 s into its 1.5 s wait,
    // and the wait has to begin again in full rather than run out after the remaining 0.5 s.
    boss.OnDamaged(10.0f);
    Seconds(1.0);
    // A revive during the boss phase switches the boss off and on again.
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    Seconds(1.45);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(boss.gameObject().activeSelf());
}

TEST_F(Bosses, ACriticalHealthAbove0IsLoggedAndTheBossStillFightsOnTo0)
{
    data->obstaclesPattern = {Row(E, K, E)};
    data->hardPatterns = {{{Row(E, K, E)}}};
    Run();
    Zhurik& boss = Fight<Zhurik>(30.0f, 25.0f, 20.0f, 10.0f);
    EXPECT_TRUE(
        log.Contains(LogType::Warning,
                     "Boss Boss: criticalHealth 10 would stop its throws before it can be beaten; it fights on to 0"));
    Seconds(5.05);
    Spawned();
    // 30 - 25 leaves 5, which is below the criticalHealth of 10 but above 0, so rows must still
    // come.
    boss.OnDamaged(25.0f);
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:SameLaneObstacle")) << "still throwing at 5 health";
    boss.OnDamaged(5.0f);
    EXPECT_FLOAT_EQ(boss.health, 0.0f);
}

TEST_F(Bosses, AHealthOf0InTheDataLeavesTheBarAt0)
{
    Run();
    // With a starting health of 0 the bar's share would be 0 / 0, which is NaN in floating point,
    // hence the separate check for it.
    BossEnemy& boss = Fight<Zhurik>(0.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    boss.OnDamaged(1.0f);
    EXPECT_FALSE(std::isnan(Bar()));
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(Bosses, ABossWhoseHealthStartsAtItsCriticalHealthNeverThrows)
{
    data->obstaclesPattern = {Row(K, K, K)};
    Run();
    // Health and criticalHealth are both 0 here. The 10 s wait is twice the time an ordinary boss
    // takes to its first row.
    Fight<Zhurik>(0.0f);
    Seconds(10.0);
    EXPECT_THAT(Spawned(), IsEmpty());
}

TEST_F(Bosses, InsideAStopSpawningVolumeNoRowIsThrownAndLeavingItResumesAtOnce)
{
    data->obstaclesPattern = {Row(E, K, E, 0.5f)};
    Run();
    Zhurik& boss = Fight<Zhurik>();
    GameObject& volume = GameObject::Create("StopSpawning");
    volume.AddComponent<BoxCollider>().SetSize({6.0f, 4.0f, 4.0f});
    volume.AddComponent<StopSpawning>();
    // Parks the volume far behind the track until the test brings it to the boss.
    volume.transform().SetPosition({0.0f, 0.0f, -1000.0f});
    Seconds(5.05);
    Spawned();
    // The volume rides with the boss for 2 s.
    for (int i = 0; i < 120; ++i) {
        volume.transform().SetPosition(boss.transform().position());
        Frame();
        EXPECT_FALSE(boss.canThrow);
        // A row may still come out in the frame in which the volume first reaches the boss, so
        // that frame's output is dropped. The other 119 frames must add nothing.
        if (i == 0) {
            Spawned();
        }
    }
    EXPECT_THAT(Spawned(), IsEmpty());
    volume.transform().SetPosition({0.0f, 0.0f, -1000.0f});
    // Two frames are far shorter than the row's delay of 0.5 s, so the row found here was thrown
    // because the boss left the volume, not after a fresh wait.
    Frames(2);
    EXPECT_TRUE(boss.canThrow);
    EXPECT_EQ(Spawned().size(), 1u);

    // Switched off with its track piece while the boss is inside, it sends no exit: it lets go.
    volume.transform().SetPosition(boss.transform().position());
    Frame();
    ASSERT_FALSE(boss.canThrow);
    volume.SetActive(false);
    EXPECT_TRUE(boss.canThrow);
    Seconds(1.0);
    EXPECT_FALSE(Spawned().empty());
}

TEST_F(Bosses, AnIntroCutShortTurnsTheBossCameraOffAndTheNextRunStartsOnThePlayerCamera)
{
    Run();
    Zhurik& boss = Fight<Zhurik>();
    // The boss camera is on from about 1 s to 3 s, so 1.5 s falls in the middle of the intro.
    Seconds(1.5);
    ASSERT_TRUE(BossCamOn());
    boss.gameObject().SetActive(false);
    EXPECT_FALSE(BossCamOn());

    // The camera left on by other means is still off at the next runner's load.
    bossCam->gameObject().SetActive(true);
    player->UnloadCharacter();
    Load();
    EXPECT_FALSE(BossCamOn());
}

TEST_F(Bosses, TheStandardRoutineEndsWhenTheRunnerDiesAndARestartSkipsThePlayedIntro)
{
    data->obstaclesPattern = {Row(E, K, E)};
    Run();
    Zhurik& boss = Fight<Zhurik>();
    Seconds(5.05);
    Spawned();
    KillRunner();
    // With a delay of 1 s, about three rows would have come in this time had the routine gone on.
    Seconds(3.0);
    EXPECT_THAT(Spawned(), IsEmpty());
    const float z = boss.transform().position().z;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(boss.transform().position().z, z) << "a dead runner freezes the boss";
    // A revive during the boss phase switches the boss off and on again.
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    // The intro ended long before the runner died, so its flag was already cleared, and switching
    // the boss on again does not set it.
    EXPECT_FALSE(boss.activateBossCam);
}

TEST_F(Bosses, ARestartDuringAStageEffectOrTheHitFlashLeavesNoEffectShown)
{
    data->obstaclesPattern = {Row(E, K, E)};
    data->easyPatterns = {{{Row(E, K, E)}}};
    Run();
    Zhurik& boss = Fight<Zhurik>(60.0f);
    Seconds(5.05);
    // The weak stage effect started with the first row a moment ago and this hit adds the flash,
    // so both are showing when the boss is switched off.
    boss.OnDamaged(5.0f);
    ASSERT_TRUE(Shown(boss.weakStageVfx));
    ASSERT_TRUE(Shown(boss.hitVfx));
    // A revive during the boss phase switches the boss off and on again.
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    EXPECT_FALSE(Shown(boss.weakStageVfx));
    EXPECT_FALSE(Shown(boss.hitVfx));
    Seconds(4.0);
    EXPECT_FALSE(Shown(boss.weakStageVfx)) << "the stage effect does not play again";
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Weak);
}

// ---- The variants ----

TEST_F(Bosses, ZhurikWeakHasNoCriticalStageAndKeepsThrowingOverADeadRunner)
{
    data->obstaclesPattern = {Row(D, E, E)};
    data->hardPatterns = {{{Row(E, E, K)}}};
    data->easyPatterns = {{{Row(E, K, E)}}};
    Run();
    ZhurikWeak& boss = Fight<ZhurikWeak>(60.0f);
    Seconds(5.05);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:SameLaneObstacle"));
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Weak);
    // 20 is in the critical band: the rows change to hardPatterns, yet the state stays Weak and
    // the critical effect stays off.
    boss.health = 20.0f;
    Seconds(1.0);
    EXPECT_THAT(Spawned(), ElementsAre("Spear:RightLaneObstacle"));
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Weak);
    EXPECT_FALSE(Shown(boss.criticalStageVfx));
    EXPECT_FALSE(boss.IsTriggered);
    // The standard routine stops here; this boss goes on at one row per second.
    KillRunner();
    Seconds(1.0);
    EXPECT_EQ(Spawned().size(), 1u);
}

TEST_F(Bosses, ZhurikWeakPlaysItsWeakStageOnceAlsoWhenAHitSkipsStraightPastTheWeakBand)
{
    data->obstaclesPattern = {Row(D, E, E)};
    data->easyPatterns = {{{Row(E, K, E)}}};
    data->hardPatterns = {{{Row(E, E, K)}}};
    // 60 lands inside the weak band and 20 jumps past it. Both must play the weak stage, and only
    // the rows thrown differ.
    struct Case {
        float health;
        const char* row;
    };
    for (const Case& c : {Case{60.0f, "Spear:SameLaneObstacle"}, Case{20.0f, "Spear:RightLaneObstacle"}}) {
        SCOPED_TRACE(c.health);
        // The runner from the first case is still loaded in the second and must not be started
        // again.
        if (!player->HasCharacter()) {
            Run();
        }
        ZhurikWeak& boss = Fight<ZhurikWeak>();
        Seconds(5.05);
        EXPECT_THAT(Spawned(), ElementsAre("Rock:LeftLaneObstacle"));
        boss.health = c.health;
        Seconds(1.0);
        EXPECT_THAT(Spawned(), ElementsAre(c.row));
        EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Weak);
        EXPECT_TRUE(Shown(boss.weakStageVfx));
        EXPECT_FALSE(Shown(boss.criticalStageVfx));
        // The boss throws on in the same band for these 2 s, so an effect that played with every
        // row would still be showing.
        Seconds(2.0);
        EXPECT_FALSE(Shown(boss.weakStageVfx)) << "the stage effect plays once";
        Object::Destroy(&boss.gameObject());
        Frame();
    }
}

TEST_F(Bosses, ZhurikNormalWithoutRunAwayThrowsObstacleRowsInEveryBandAndFightsTo0)
{
    data->obstaclesPattern = {Row(D, E, E)};
    data->easyPatterns = {{{Row(E, K, E)}}};
    data->hardPatterns = {{{Row(E, E, M)}}};
    Run();
    ZhurikNormal& boss = Fight<ZhurikNormal>(60.0f);
    Seconds(5.05);
    // In the standard routine 60 would throw easy rows and the other two hard rows. Here all three
    // throw the obstacle row.
    for (float health : {60.0f, 30.0f, 5.0f}) {
        boss.health = health;
        Spawned();
        Seconds(1.0);
        EXPECT_THAT(Spawned(), ElementsAre("Rock:LeftLaneObstacle")) << health;
    }
    boss.OnDamaged(5.0f);
    EXPECT_FLOAT_EQ(boss.health, 0.0f);
    EXPECT_FALSE(boss.IsRunningAway());
}

TEST_F(Bosses, ZhurikNormalWithRunAwayFleesOnceWhenNearlyBeatenKeepsItsDistanceAcrossAResetAndVanishes)
{
    data->obstaclesPattern = {Row(E, K, E)};
    Run();
    // Built with Make because the bubble, the escape camera and runAway must be set before the
    // boss wakes.
    ZhurikNormal& boss = Make<ZhurikNormal>(20.0f);
    GameObject& bubble = GameObject::Create("Bubble", &boss.transform());
    bubble.SetActive(false);
    boss.bubbleMsg.Reset(&bubble.AddComponent<SpriteRenderer>());
    // With one sprite in the list, the one picked at wake is known.
    boss.bubbleMsgSprites = {std::make_shared<const Sprite>("Bubble1")};
    boss.lessHeathCineCamera.Reset(&GameObject::Create("EscapeCam", &boss.transform()));
    boss.runAway = true;
    boss.gameObject().SetActive(true);
    EXPECT_EQ(boss.bubbleMsg->sprite, boss.bubbleMsgSprites[0]);
    level->SetIsBossLevelPlaying(true);
    Seconds(5.05);

    // 20 - 10 leaves 10 and is an ordinary hit. The second hit of 10 would leave 0, and it starts
    // the escape instead of taking health.
    boss.OnDamaged(10.0f);
    EXPECT_FLOAT_EQ(boss.health, 10.0f);
    EXPECT_FALSE(boss.IsRunningAway());
    boss.OnDamaged(10.0f);
    EXPECT_FLOAT_EQ(boss.health, 10.0f) << "the escaping hit does no damage";
    EXPECT_TRUE(boss.IsRunningAway());
    EXPECT_TRUE(BossCamOn());
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_FALSE(boss.canThrow);
    EXPECT_FALSE(BarShown());
    // A further hit during the escape changes nothing either.
    boss.OnDamaged(10.0f);
    EXPECT_FLOAT_EQ(boss.health, 10.0f);

    // A StopSpawning volume it leaves meanwhile does not set it throwing again.
    Spawned();
    GameObject& volume = GameObject::Create("StopSpawning");
    volume.AddComponent<BoxCollider>().SetSize({6.0f, 4.0f, 4.0f});
    volume.AddComponent<StopSpawning>();
    // One frame inside the volume and one outside set canThrow to true again. The escape itself
    // must therefore keep the rows back, not this flag.
    volume.transform().SetPosition(boss.transform().position());
    Frame();
    volume.transform().SetPosition({0.0f, 0.0f, -1000.0f});
    Frame();
    ASSERT_TRUE(boss.canThrow);
    // Two frames have already passed with the volume, so this makes 3.05 s since the escaping hit.
    // At about 3 s the health drops to 0, the camera and bubble go off and the boss speeds away.
    Seconds(3.05 - 2 * FrameTime);
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_FLOAT_EQ(boss.health, 0.0f);
    EXPECT_FLOAT_EQ(boss.runAwaySpeed, 40.0f);
    EXPECT_FALSE(BossCamOn());
    EXPECT_FALSE(bubble.activeSelf());

    Seconds(1.0);
    // After 1 s at 40 units per second the boss has gained about 40 units on its usual lead of 15.
    const float ahead = boss.transform().position().z - RunnerPosition().z;
    EXPECT_NEAR(ahead, 15.0f + 40.0f, 3.0f);
    player->ResetOrigin();
    // Moving the origin shifts the runner, and the boss has to shift with it. Otherwise its lead
    // would jump and it would vanish at the wrong time.
    EXPECT_NEAR(boss.transform().position().z - RunnerPosition().z, ahead, 1e-3f);
    // From about 55 units ahead, 2.2 s more gives about 143 and 2.4 s about 151, so the limit of
    // 150 is crossed between the two checks.
    Seconds(2.2);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(boss.gameObject().activeSelf()) << "gone at 150 units ahead";
}

TEST_F(Bosses, ZhurikNormalRevivedDuringItsEscapeStillSpeedsOffAndEndsTheFight)
{
    data->obstaclesPattern = {Row(E, K, E)};
    Run();
    ZhurikNormal& boss = Make<ZhurikNormal>(10.0f);
    boss.runAway = true;
    boss.gameObject().SetActive(true);
    Seconds(5.05);
    // The hit need not be a killing one to start the escape: 5 off 10 would still leave 5.
    boss.OnDamaged(5.0f);
    ASSERT_TRUE(boss.IsRunningAway());
    Seconds(1.0);
    // A revive during the boss phase switches the boss off and on again.
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    // The escape had run for 1 s before the restart. It then takes its full 3 s again, with the
    // health still 10 at 2.9 s and 0 at 3.1 s.
    Seconds(2.9);
    EXPECT_FLOAT_EQ(boss.health, 10.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(boss.health, 0.0f);
    EXPECT_FLOAT_EQ(boss.runAwaySpeed, 40.0f);
    EXPECT_FALSE(BossCamOn());
    Spawned();
    // From 15 to 150 units ahead is 135 units, about 3.4 s at speed 40, so 4 s is enough for the
    // boss to be gone.
    Seconds(4.0);
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_FALSE(boss.gameObject().activeSelf()) << "gone at 150 units ahead";
}

TEST_F(Bosses, VorgathRagesOnceAtTheFirstLoopHeadAtOrBelow50EvenWhenOneHitEndsTheFight)
{
    data->obstaclesPattern = {Row(E, K, E)};
    data->easyPatterns = {{{Row(E, K, E)}}};
    data->hardPatterns = {{{Row(E, K, E)}}};
    // The rage starts at 50 or below. From 60 health the first hit leaves 30 and the second leaves
    // 0, which also ends the fight.
    for (const float hit : {30.0f, 60.0f}) {
        SCOPED_TRACE(hit);
        if (!player->HasCharacter()) {
            Run();
        }
        Vorgath& boss = Make<Vorgath>(60.0f, 80.0f, 40.0f);
        // Only the normal model starts switched on, so the swap of models can be seen.
        for (Ref<GameObject>* model : {&boss.vorgathNormal, &boss.vorgathRaged, &boss.vfxEffect}) {
            GameObject& go = GameObject::Create("Model", &boss.transform());
            go.SetActive(model == &boss.vorgathNormal);
            model->Reset(&go);
        }
        boss.vorgathRagedAnimator.Reset(&boss.vorgathRaged->AddComponent<Animator>());
        boss.gameObject().SetActive(true);
        Seconds(5.05);
        EXPECT_FALSE(boss.IsRaged());
        boss.OnDamaged(hit);
        Seconds(1.0);
        EXPECT_TRUE(boss.IsRaged());
        EXPECT_FALSE(boss.vorgathNormal->activeSelf());
        EXPECT_TRUE(boss.vfxEffect->activeSelf());
        EXPECT_EQ(boss.animator.get(), boss.vorgathRagedAnimator.get());
        // Switched off by hand: if the rage came a second time, it would switch the effect on
        // again.
        boss.vfxEffect->SetActive(false);
        Seconds(1.0);
        EXPECT_FALSE(boss.vfxEffect->activeSelf()) << "the rage comes once";
        Object::Destroy(&boss.gameObject());
        Frame();
    }
}

TEST_F(Bosses, HelvokDropsBehindTheRunnerInItsCriticalBandThenSendsMovingRowsInTheWitchSegment)
{
    data->obstaclesPattern = {Row(E, K, E)};
    data->hardPatterns = {{{Row(E, K, E)}}};
    data->movingEnemiesPattern = {Row(M, E, M, 0.5f)};
    Run();
    Helvok& boss = Fight<Helvok>(20.0f);
    Seconds(5.05);
    // The critical band's first row is the turn: nothing thrown, and no critical effect without
    // the weak one before it.
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_TRUE(boss.IsStopMoving());
    EXPECT_EQ(boss.CurrentHealthState, BossEnemy::HealthState::Normal);

    bool turned = false;
    // The limit of 300 frames, 5 s, makes a boss that never gets past the runner fail the test
    // instead of hanging it.
    for (int i = 0; i < 300 && boss.IsStopMoving(); ++i) {
        EXPECT_THAT(Spawned(), IsEmpty());
        Frame();
        // The camera turns during only part of the pass, so the flag remembers that it was seen
        // turning at least once.
        turned = turned || level->IsCameraRotating();
    }
    EXPECT_TRUE(turned) << "the camera turns as the boss passes the runner";
    EXPECT_FALSE(boss.IsStopMoving());
    EXPECT_TRUE(level->IsWitchSegment());
    EXPECT_FALSE(level->IsCameraRotating());
    // The boss has gone from 15 units ahead of the runner to 20 behind, and now faces the way the
    // runner runs.
    EXPECT_LE(boss.transform().position().z, RunnerPosition().z - 20.0f);
    EXPECT_NEAR(boss.transform().forward().z, 1.0f, 1e-5f);
    Seconds(2.0);
    EXPECT_NEAR(followTarget->transform().eulerAngles().y, 180.0f, 1.0f);

    // A moving row every 0.5 s.
    Spawned();
    std::vector<std::string> row;
    // Stops at the very frame in which a row appears, so the 0.45 s and 0.1 s below are measured
    // from that row. 40 frames are about 0.67 s, longer than the 0.5 s between rows.
    for (int i = 0; i < 40 && row.empty(); ++i) {
        Frame();
        row = Spawned();
    }
    EXPECT_THAT(row, ElementsAre("Minion:-1.25", "Minion:1.25"));
    Seconds(0.45);
    EXPECT_THAT(Spawned(), IsEmpty());
    Seconds(0.1);
    EXPECT_EQ(Spawned().size(), 2u);
    player->ResetOrigin();
    EXPECT_NEAR(boss.transform().position().z, RunnerPosition().z - 20.0f, 1e-3f);
}

TEST_F(Bosses, HelvokRevivedInItsWitchPhaseTurnsTheCameraBackAsTheControlsMirrorAgain)
{
    data->hardPatterns = {{{Row(E, K, E)}}};
    data->movingEnemiesPattern = {Row(M, E, E)};
    Run();
    Helvok& boss = Fight<Helvok>(20.0f);
    Seconds(5.05);
    // Lets the boss drop behind the runner, which is what starts the witch segment.
    for (int i = 0; i < 300 && boss.IsStopMoving(); ++i) {
        Frame();
    }
    ASSERT_TRUE(level->IsWitchSegment());
    // The runner's death ends the witch segment and faces the camera forward.
    player->DisableWitchSequence();
    ASSERT_NEAR(followTarget->transform().eulerAngles().y, 0.0f, 1e-3f);
    // The revive lays the track out again (an origin reset), then restarts the boss.
    player->ResetOrigin();
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    // The witch segment must be on again by 2.1 s after the restart. The 2 s that follow give the
    // camera time to finish its half turn.
    Seconds(2.1);
    EXPECT_TRUE(level->IsWitchSegment());
    Seconds(2.0);
    EXPECT_TRUE(level->IsWitchSegment());
    EXPECT_NEAR(followTarget->transform().eulerAngles().y, 180.0f, 1.0f);
}

TEST_F(Bosses, TheBlackWitchChasesBehindTheRunnerSendingAnimalRowsUntilTheRunnerDies)
{
    data->movingAnimalsPattern = {Row(A, E, A, 0.5f)};
    auto& track = Resources::AddAsset<AudioTrack>("WitchRun");
    track.clips = {Ref<AudioClip>(&Clip("WitchRunLoop"))};
    track.loop = true;
    Run();
    // The run track has to be set before the boss wakes, because its clip is expected to play as
    // soon as the boss is switched on.
    BlackWitch& witch = Make<BlackWitch>();
    witch.runTrack.Reset(&track);
    witch.gameObject().SetActive(true);
    EXPECT_NEAR(witch.transform().position().z, RunnerPosition().z - 20.0f, 1e-3f);
    // The bosses of the standard routine give themselves this tag; the chasing witch must not.
    EXPECT_NE(witch.gameObject().tag(), "BossEnemy");
    EXPECT_THAT(Sounds(), testing::Contains("WitchRunLoop"));
    // The first wait is the default interval of 1 s, later ones the row's delay.
    Seconds(0.95);
    EXPECT_THAT(Spawned(), IsEmpty());
    Seconds(0.1);
    EXPECT_THAT(Spawned(), ElementsAre("Animal:-1.25", "Animal:1.25"));
    player->ResetOrigin();
    EXPECT_NEAR(witch.transform().position().z, RunnerPosition().z - 20.0f, 0.5f);
    Seconds(1.0);
    // At 0.5 s per row, 1 s brings two rows of two animals each.
    EXPECT_EQ(Spawned().size(), 4u);
    KillRunner();
    Seconds(2.0);
    // Four more rows would have come in these 2 s if the runner's death had not stopped them.
    EXPECT_THAT(Spawned(), IsEmpty());
}

} // namespace
