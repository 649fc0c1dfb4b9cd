/*
 * Drives melee, ranged and moving enemies through the shared fixture and checks what they do to
 * the runner, the score, the sounds, the camera and the animator. A typical test puts the runner
 * in a state, builds an enemy, triggers it by touch or by a direct call, then steps frames and
 * reads the result. Sixty frames make one second, so frame counts stand for delays, often checked
 * just before and just after the moment. Where an enemy is displaced first, its return to the pose
 * it was created at is what proves a reset.
 */
#include "Project/Support/EnemyFixture.h"

#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Enemy/MovingEnemy.h"
#include "Project/Scripts/Enemy/RangedEnemy.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include "Platform/Engine/Handheld.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Adds nothing to the fixture; it gives these tests their suite name and serves as the base for
// the ranged suite below.
class Enemies : public Testing::EnemyFixture {
protected:
};

// ---- Wake and lane snap ----

TEST_F(Enemies, AWakingEnemyTakesItsTagTriggerAnimatorAndLane)
{
    // The callback switches on tag filtering but lists no tag itself, so the later
    // Accepts("Player") check shows that the tag does not come from this test. Placing the enemy
    // at x 0.3 makes the snap to lane 0 visible, while y and z must stay as given.
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.3f, 0.5f, 40.0f}, [](MeleeEnemy& e) {
        e.collisionSettings.collisionCheckType = DynamicColliderObject::CollisionCheckType::CheckAllowedTags;
    });
    EXPECT_EQ(enemy.gameObject().tag(), "Enemy");
    EXPECT_TRUE(enemy.collider->isTrigger());
    EXPECT_TRUE(enemy.Accepts("Player"));
    ASSERT_TRUE(enemy.animator);
    EXPECT_EQ(enemy.animator->gameObject().name(), "Model");
    EXPECT_EQ(enemy.transform().position(), Vector3(0.0f, 0.5f, 40.0f));
    EXPECT_EQ(enemy.CurrentPosition, Vector3(0.0f, 0.5f, 40.0f));
    // Animator states are read after a frame has run, here and in the tests below.
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Idle");
}

TEST_F(Enemies, EnemiesSnapToTheNearestOfTheThreeLanes)
{
    // Lanes lie at x -1.25, 0 and 1.25. The change from the centre to a side lane falls between
    // 0.65 and 0.7, slightly beyond the 0.625 midpoint, so 0.65 still gives 0. Positions outside
    // the lanes, such as 3.0, end on the outer lane.
    const std::pair<float, float> cases[] = {{0.6f, 0.0f},  {0.65f, 0.0f}, {0.7f, 1.25f},   {-0.9f, -1.25f},
                                             {-0.6f, 0.0f}, {3.0f, 1.25f}, {-1.25f, -1.25f}};
    for (const auto& [placed, lane] : cases) {
        MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({placed, 0.0f, 30.0f});
        EXPECT_FLOAT_EQ(enemy.transform().position().x, lane) << "placed at " << placed;
    }
}

// ---- Melee ----

TEST_F(Enemies, AMeleeEnemyKillsARunningRunnerAndCelebrates)
{
    Run();
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, 500.0f});
    Touch(enemy);

    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(log.Messages(), IsSupersetOf({"Kill Player", "Play Animation Enemy Celebration"}));
    EXPECT_THAT(Sounds(), Contains("Taunt"));
    // Touching a runner who is merely running is the enemy's win, so the defeat counter must not
    // move.
    EXPECT_EQ(player->Inventory().enemiesKilled, 0);
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Celebration");
}

TEST_F(Enemies, AMeleeEnemyHitByASlidingRunnerFliesOffShrinksAndComesBackASecondLater)
{
    Into("Sliding");
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, 500.0f});
    Frame();
    // Drops whatever was logged while entering the slide, so the messages checked below can only
    // come from the touch.
    log.Clear();
    Touch(enemy);
    // The curve's own position is the point of the hit and the end point's local position is the
    // offset flown, so the landing place is their sum. Both are read now, while the curve is in
    // use.
    const Vector3 hit = Curve(CurveOnLane::SameLaneEnemy)->transform().position();
    const Vector3 flight = Curve(CurveOnLane::SameLaneEnemy)->EndPoint->localPosition();

    EXPECT_FALSE(player->IsDying());
    EXPECT_THAT(log.Messages(), IsSupersetOf({"Kill Enemy", "Play Animation Enemy Thrown Back", "Update Points"}));
    // The collider goes off in the same call as the touch, before any frame has run, and the kill
    // is counted at once too. Only the score lags behind.
    EXPECT_FALSE(enemy.collider->enabled());
    EXPECT_EQ(player->Inventory().enemiesKilled, 1);
    EXPECT_THAT(Sounds(), Contains("Defeat"));
    EXPECT_TRUE(enemy.IsFlying());
    EXPECT_TRUE(Curve(CurveOnLane::SameLaneEnemy)->gameObject().activeSelf());
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Dead");

    // With the frame above this makes 30 frames, half of the one-second flight: z has covered half
    // the offset and y is well above the hit point because the path arcs.
    Frames(29);
    EXPECT_NEAR(enemy.transform().position().z, hit.z + flight.z * 0.5f, 0.3f);
    EXPECT_GT(enemy.transform().position().y, hit.y + 0.5f);
    EXPECT_EQ(Score(), 0) << "the points fly to the score label first";
    // Now 49 frames after the hit; 0.8 s is 48 frames, so the points have just arrived.
    Frames(19);
    EXPECT_EQ(Score(), 100) << "0.8 s after the kill";

    // At 62 frames the one-second flight is over: the enemy rests at the curve's end, shrunk to
    // nothing, and the curve object is switched off again.
    Frames(13);
    EXPECT_FALSE(enemy.IsFlying());
    EXPECT_EQ(enemy.transform().position(), hit + flight);
    EXPECT_EQ(enemy.transform().localScale(), Vector3::zero());
    EXPECT_FALSE(Curve(CurveOnLane::SameLaneEnemy)->gameObject().activeSelf());

    // Another 61 frames cover the second spent lying invisible. The reset then restores position,
    // scale and collider together, and the next frame shows the idle state.
    Frames(61);
    EXPECT_EQ(enemy.transform().position(), Vector3(0.0f, 0.0f, 500.0f)) << "back at its recorded pose";
    EXPECT_EQ(enemy.transform().localScale(), Vector3::one());
    EXPECT_TRUE(enemy.collider->enabled());
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Idle");
}

TEST_F(Enemies, APunchWhileSwitchingRightSendsTheEnemyAlongTheRightLaneCurve)
{
    Into("Switching");
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, 500.0f});
    Frame();
    Touch(enemy);
    // The runner's state at the touch picks the curve, so this must hold before the right-lane
    // curve is read below.
    ASSERT_EQ(player->CurveOnLane(), CurveOnLane::RightLaneEnemy);
    const Vector3 hit = Curve(CurveOnLane::RightLaneEnemy)->transform().position();
    const Vector3 flight = Curve(CurveOnLane::RightLaneEnemy)->EndPoint->localPosition();
    ASSERT_GT(flight.x, 1.0f) << "the right lane's curve flies aside";
    // One frame more than the one-second flight, so the enemy has landed but has not yet been put
    // back.
    Frames(61);
    EXPECT_EQ(enemy.transform().position(), hit + flight);
}

TEST_F(Enemies, ATrackPieceResettingADefeatedEnemyEndsItsFlight)
{
    Into("Jumping");
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, 500.0f});
    Frame();
    Touch(enemy);
    // Twenty frames are a third of the flight, so the curve is still active when the reset
    // interrupts it. The curve must go off within the ResetEnemy() call itself, without waiting
    // for a frame.
    Frames(20);
    ASSERT_TRUE(Curve(CurveOnLane::SameLaneEnemy)->gameObject().activeSelf());
    enemy.ResetEnemy();
    EXPECT_FALSE(Curve(CurveOnLane::SameLaneEnemy)->gameObject().activeSelf());
    Frames(120);
    EXPECT_EQ(enemy.transform().position(), Vector3(0.0f, 0.0f, 500.0f));
    EXPECT_EQ(enemy.transform().localScale(), Vector3::one());
    EXPECT_TRUE(enemy.collider->enabled());
}

TEST_F(Enemies, ATriggeredEnemyResetsOnceLeftBehindAndAnUntriggeredOneStays)
{
    Run();
    MeleeEnemy& attacked = MakeEnemy<MeleeEnemy>({1.25f, 0.0f, 20.0f});
    MeleeEnemy& idle = MakeEnemy<MeleeEnemy>({-1.25f, 0.0f, 20.0f});
    attacked.OnAttack();
    EXPECT_TRUE(attacked.IsTriggered);
    EXPECT_THAT(Sounds(), Contains("Attack"));
    Frame();
    EXPECT_EQ(AnimationState(attacked), "Attack");
    // Both enemies are moved from z 20 to 22, so that a reset shows as a jump back to 20. The
    // runner then stands at 27.5, 5.5 past them, and only the enemy that had attacked returns.
    attacked.transform().SetPosition({1.25f, 0.0f, 22.0f});
    idle.transform().SetPosition({-1.25f, 0.0f, 22.0f});

    runner->transform().SetPosition({0.0f, 0.0f, 27.5f});
    Frame();
    EXPECT_FALSE(attacked.IsTriggered);
    EXPECT_EQ(attacked.transform().position(), Vector3(1.25f, 0.0f, 20.0f));
    EXPECT_EQ(idle.transform().position(), Vector3(-1.25f, 0.0f, 22.0f));
}

// ---- Dash and punch arming ----

TEST_F(Enemies, TheDashArmsOnceUntilTheEnemyResetsAndFiresOnTheSwitchIntoItsLane)
{
    Run();
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({-1.25f, 0.0f, 40.0f});
    enemy.EnableDashMode();
    EXPECT_EQ(runner->enemyLane, -1);

    // Arming stores the enemy's lane, -1 for the left one. Switching into that lane uses it up:
    // enemyLane becomes -2 and the attack flag is raised on the runner's animator.
    runner->SwitchLaneLeft();
    EXPECT_EQ(runner->enemyLane, -2);
    EXPECT_TRUE(RunnerAnimator().GetBool("canAttack"));

    // A second call without a reset changes nothing; ResetEnemy() is what allows arming again.
    enemy.EnableDashMode();
    EXPECT_EQ(runner->enemyLane, -2) << "armed once until the reset";
    enemy.ResetEnemy();
    enemy.EnableDashMode();
    EXPECT_EQ(runner->enemyLane, -1);
}

TEST_F(Enemies, ThePunchArmsOnceUntilTheEnemyResetsAndTheDisarmReachesTheRunner)
{
    Run();
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({1.25f, 0.0f, 40.0f});
    enemy.EnablePunchMode();
    EXPECT_TRUE(RunnerAnimator().GetBool("canPunch"));
    enemy.DisableDashPunchMode();
    EXPECT_FALSE(RunnerAnimator().GetBool("canPunch"));
    EXPECT_TRUE(RunnerAnimator().GetBool("exitPunch"));

    // The disarm does not make the punch available again. Until ResetEnemy() runs, a further
    // EnablePunchMode() leaves canPunch false.
    enemy.EnablePunchMode();
    EXPECT_FALSE(RunnerAnimator().GetBool("canPunch"));
    enemy.ResetEnemy();
    enemy.EnablePunchMode();
    EXPECT_TRUE(RunnerAnimator().GetBool("canPunch"));
}

// ---- Ranged ----

class Ranged : public Enemies {
protected:
    // Registers the "Axe" template that Thrower() refers to by name. The template is inactive,
    // while the thrown weapon is expected to be active.
    void SetUp() override
    {
        Enemies::SetUp();
        Resources::RegisterTemplate("Axe", []() -> GameObject& {
            GameObject& go = Body("Axe", Vector3::zero(), "Weapon");
            go.SetActive(false);
            auto& weapon = go.AddComponent<Weapon>();
            weapon.speed = 20.0f;
            weapon.resetDistance = 5.0f;
            return go;
        });
    }

    // Places the thrower in the right lane with a hand 1.5 up and 0.5 towards the runner, which
    // serves as the spawn point for the weapon.
    RangedEnemy& Thrower()
    {
        return MakeEnemy<RangedEnemy>({1.25f, 0.0f, 40.0f}, [](RangedEnemy& e) {
            GameObject& hand = GameObject::Create("Hand", &e.transform());
            hand.transform().SetLocalPosition({0.0f, 1.5f, -0.5f});
            e.spawnPoint.Reset(&hand.transform());
            e.weaponPrefab = {"Axe"};
        });
    }
};

TEST_F(Ranged, TheAttackThrowsAPooledWeaponFromTheHandAFifthOfASecondLater)
{
    Run();
    RangedEnemy& enemy = Thrower();
    enemy.OnAttack();
    EXPECT_TRUE(enemy.IsTriggered);
    EXPECT_THAT(Sounds(), Contains("Attack"));
    // The throw is due after 0.2 s, or 12 frames: at 11 the pool is still empty, and one frame
    // later it holds the axe.
    Frames(11);
    EXPECT_EQ(pools->PoolSize("Axe"), 0u);
    Frame();
    ASSERT_EQ(pools->PoolSize("Axe"), 1u);
    Weapon* axe = pools->GetComponentInChildren<Weapon>();
    ASSERT_NE(axe, nullptr);
    EXPECT_TRUE(axe->gameObject().activeSelf());
    // Enemy at (1.25, 0, 40) plus hand offset (0, 1.5, -0.5) gives the spawn position.
    EXPECT_EQ(axe->transform().position(), Vector3(1.25f, 1.5f, 39.5f));
    EXPECT_EQ(AnimationState(enemy), "Attack");

    // Six frames at speed 20 are about 2 units of flight; the check asks for more than 1.5 to
    // leave some slack.
    Frames(6);
    EXPECT_LT(axe->transform().position().z, 39.5f - 1.5f) << "flying at the runner";
}

TEST_F(Ranged, ARangedEnemyThatKillsTheRunnerCelebratesAndResets)
{
    Run();
    RangedEnemy& enemy = Thrower();
    enemy.OnAttack();
    Touch(enemy);
    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(log.Messages(), IsSupersetOf({"Kill Player", "Play Animation Enemy Celebration"}));
    EXPECT_THAT(Sounds(), Contains("Taunt"));
    // The ranged enemy is already untriggered and back in place when the touch returns, with no
    // frame in between.
    EXPECT_FALSE(enemy.IsTriggered);
    EXPECT_EQ(enemy.transform().position(), Vector3(1.25f, 0.0f, 40.0f));
}

TEST_F(Ranged, ARangedEnemyKickedByAJumpingRunnerIsDefeatedLikeAMeleeOne)
{
    Into("Jumping");
    RangedEnemy& enemy = Thrower();
    Frame();
    Touch(enemy);
    EXPECT_FALSE(player->IsDying());
    EXPECT_EQ(player->Inventory().enemiesKilled, 1);
    EXPECT_TRUE(enemy.IsFlying());
    EXPECT_FALSE(enemy.collider->enabled());
}

// ---- Moving ----

TEST_F(Enemies, AMovingEnemyChargesAtTheRunnersSpeedAndKillsEvenAJumpingRunner)
{
    Into("Jumping");
    MovingEnemy& enemy = MakeEnemy<MovingEnemy>({0.0f, 0.0f, 500.0f});
    enemy.OnMove();
    EXPECT_TRUE(enemy.IsTriggered);
    Frames(30);
    // Thirty frames are half a second, so the enemy has covered half of StartSpeed towards the
    // runner.
    EXPECT_NEAR(enemy.transform().position().z, 500.0f - StartSpeed * 0.5f, 0.05f);
    EXPECT_EQ(AnimationState(enemy), "Run");

    // The same jump that defeats a melee or ranged enemy does not help against a moving one.
    Touch(enemy);
    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(Sounds(), Contains("Taunt"));
    EXPECT_THAT(log.Messages(), IsSupersetOf({"Kill Player", "Play Animation Enemy Celebration"}));
}

TEST_F(Enemies, AProtectedRunnerPassesAMovingEnemyWhichCountsAsDefeatedAndRunsOn)
{
    Run();
    Activate(PowerUps::EpicCharge);
    MovingEnemy& enemy = MakeEnemy<MovingEnemy>({0.0f, 0.0f, 500.0f});
    enemy.OnMove();
    Frame();
    Touch(enemy);
    EXPECT_FALSE(player->IsDying());
    EXPECT_EQ(player->Inventory().enemiesKilled, 1);
    // The kill is counted, but there is no defeat flight: the collider stays on and the charge
    // goes on.
    EXPECT_TRUE(enemy.collider->enabled());
    EXPECT_FALSE(enemy.IsFlying());
    EXPECT_TRUE(enemy.IsTriggered);
}

TEST_F(Enemies, AMovingEnemyResetsWhenLeftBehindAndWhileTheRunnerIsDead)
{
    Run();
    MovingEnemy& enemy = MakeEnemy<MovingEnemy>({1.25f, 0.0f, 30.0f});
    enemy.OnMove();
    Frames(60);
    EXPECT_TRUE(enemy.IsTriggered);
    // The runner is placed relative to the enemy's current z, because the charge has moved it away
    // from 30.
    runner->transform().SetPosition({0.0f, 0.0f, enemy.transform().position().z + 6.0f});
    Frame();
    EXPECT_FALSE(enemy.IsTriggered);
    EXPECT_EQ(enemy.transform().position(), Vector3(1.25f, 0.0f, 30.0f));

    enemy.OnMove();
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    // Dying and being dead are separate states, so frames run until the death is complete. The
    // limit of 60 keeps the loop from running forever, and one more frame lets the enemy react.
    for (int i = 0; i < 60 && !runner->IsDead(); ++i) {
        Frame();
    }
    Frame();
    EXPECT_FALSE(enemy.IsTriggered);
    EXPECT_EQ(enemy.transform().position(), Vector3(1.25f, 0.0f, 30.0f));
}

// ---- Damage ----

TEST_F(Enemies, DamageShakesAndHitsButOnlyZeroHealthFells)
{
    Run();
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, 40.0f}, [](MeleeEnemy& e) { e.health = 10.0f; });
    const int vibrations = Handheld::VibrationCount();
    const int shakes = camera->ShakeCount();
    // Health goes from 10 to 6, and each effect is compared with a count taken beforehand, since
    // the counters may not start at zero.
    enemy.TakeDamage(4.0f);
    EXPECT_FLOAT_EQ(enemy.health, 6.0f);
    EXPECT_EQ(camera->ShakeCount(), shakes + 1);
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 2.0f);
    EXPECT_FALSE(camera->IsLoopingShake());
    EXPECT_EQ(Handheld::VibrationCount(), vibrations + 1);
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Hit");

    // This brings health to exactly 0, which is enough to fell the enemy.
    enemy.TakeDamage(6.0f);
    Frame();
    EXPECT_EQ(AnimationState(enemy), "Dead");
    enemy.transform().SetPosition({0.0f, 0.0f, 45.0f});
    // After 89 frames in all the enemy still lies at 45; two more pass the 90 frames that make 1.5
    // s, and it returns to 40.
    Frames(88);
    EXPECT_EQ(enemy.transform().position().z, 45.0f);
    Frames(2);
    EXPECT_EQ(enemy.transform().position().z, 40.0f) << "reset 1.5 s after the fall";
}

} // namespace
