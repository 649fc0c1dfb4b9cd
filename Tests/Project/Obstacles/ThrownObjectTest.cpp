/*
 * Tests the objects a boss throws at the runner: Dodgeable ones, which can kill on touch, and
 * Kickable ones, which fly back and hurt the boss. Boss() builds the thrower with its return
 * curves, Throw() takes an object from the pools, ties its damage to that boss and launches it,
 * and the tests then step frames of 1/60 s and read positions, flags and health. A throw covers 10
 * units in 1 s, so a wait of 61 frames sees it land. Throws share lane curves and pooled copies,
 * and several tests check that nothing carries over through them.
 */
#include "Project/Support/TrackObjectsFixture.h"

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/Obstacles/Dodgeable.h"
#include "Project/Scripts/Obstacles/Kickable.h"

#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Engine;
using testing::Contains;

namespace {

// A boss that runs down the track at its own speed, as the variants run at the runner's.
class RunningBoss : public BossEnemy {
public:
    // Units per second along world z. At 0 the boss stands still, which is what the fixed landing
    // points in the tests count on.
    float speed = 0.0f;

protected:
    void Update() override { transform().Translate(Vector3::forward() * (speed * Time::deltaTime())); }
};

class ThrownObjects : public Testing::TrackObjectsFixture {
protected:
    static constexpr float CurveSpeed = 1.0f;

    void SetUp() override
    {
        TrackObjectsFixture::SetUp();
        ShortObstacleCurves();
        Clip("Crack");
        RegisterThrown<Dodgeable>("Rock");
        RegisterThrown<Kickable>("Spear");
    }

    // A boss 15 ahead of the runner, facing it, with its three return curves from the runner's end
    // of the track back to itself.
    RunningBoss& Boss(float health = 20.0f)
    {
        GameObject& go = GameObject::Create("Boss");
        // Kept off while health and the three curves are filled in, so the boss is first enabled
        // with its fields complete.
        go.SetActive(false);
        auto& boss = go.AddComponent<RunningBoss>();
        boss.health = health;
        // The x values are local to a boss that faces the runner, so their sign is flipped in the
        // world: +1.25 here is world x = -1.25, the left lane. The curve's own offset of -x then
        // leads back to the boss's centre line.
        const std::pair<Ref<QuadraticCurve>*, float> lanes[] = {
            {&boss.curveOnLeftLane, 1.25f}, {&boss.curveOnSameLane, 0.0f}, {&boss.curveOnRightLane, -1.25f}};
        for (const auto& [curve, x] : lanes) {
            GameObject& node = GameObject::Create("Curve", &go.transform());
            node.transform().SetLocalPosition({x, 0.0f, BossEnemy::Distance});
            MakeCurve(node, {-x, 1.0f, -BossEnemy::Distance});
            curve->Reset(node.GetComponent<QuadraticCurve>());
        }
        go.SetActive(true);
        return boss;
    }

    // T and name must be a pair that SetUp registers: Dodgeable with Rock, Kickable with Spear.
    // Each call binds the damage callback again, also on a copy that was thrown before.
    template <typename T>
    T& Throw(CurveOnLane lane, BossEnemy& boss, const std::string& name)
    {
        T* thrown = pools->GetPoolPrefab<T>(name, {name});
        // The callback keeps a Ref and looks it up on use, because a pooled object can outlive its
        // boss; damage with no boss left is dropped.
        const Ref<BossEnemy> thrower(&boss);
        thrown->OnDamage([thrower](float damage) {
            if (BossEnemy* bound = thrower.get()) {
                bound->OnDamaged(damage);
            }
        });
        thrown->Init(lane, &boss);
        return *thrown;
    }

    // Reads the object's own flag, not its parents', so a part can count as shown while the thrown
    // object itself is off. An empty Ref counts as hidden.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    static float Z(const Component& c) { return c.transform().position().z; }
};

// ---- The throw ----

TEST_F(ThrownObjects, AThrowFliesFromTheBossDownItsLaneCurveAndLandsOnTheLane)
{
    Load();
    RunningBoss& boss = Boss();
    Dodgeable& rock = Throw<Dodgeable>(CurveOnLane::LeftLaneObstacle, boss, "Rock");

    EXPECT_TRUE(rock.gameObject().activeSelf());
    EXPECT_TRUE(Shown(rock.trailVfx));
    EXPECT_FALSE(Shown(rock.crackVfx));
    EXPECT_THAT(Sounds(), Contains("Crack"));
    const QuadraticCurve* curve = Curve(CurveOnLane::LeftLaneObstacle);
    EXPECT_TRUE(curve->gameObject().activeSelf());
    EXPECT_EQ(curve->transform().position(), Vector3(0.0f, 0.0f, 15.0f));
    EXPECT_EQ(curve->transform().rotation(), boss.transform().rotation());
    EXPECT_EQ(rock.CurveOnLane(), CurveOnLane::LeftLaneObstacle);
    EXPECT_EQ(rock.BossEnemy(), &boss);

    // 30 frames are half of the 1 s flight, so the rock is halfway between z = 15 and z = 5, at
    // 10, and above the ground on its arc.
    Frames(30);
    EXPECT_TRUE(rock.IsFlying());
    EXPECT_NEAR(Z(rock), 10.0f, 0.2f);
    EXPECT_GT(rock.transform().position().y, 0.5f);
    // Facing back along its path: from the next point to where it was.
    EXPECT_GT(Vector3::Dot(rock.transform().forward(), Vector3::forward()), 0.5f);

    // 62 frames in all, two more than the flight needs. Landing must put the rock exactly on the
    // curve's end, swap the trail for the crack effect and switch the lane curve off.
    Frames(32);
    EXPECT_FALSE(rock.IsFlying());
    EXPECT_EQ(rock.transform().position(), Vector3(-1.25f, 0.0f, 5.0f));
    EXPECT_FALSE(Shown(rock.trailVfx));
    EXPECT_TRUE(Shown(rock.crackVfx));
    EXPECT_FALSE(curve->gameObject().activeSelf());
}

TEST_F(ThrownObjects, APooledObjectThrownAgainStartsOverAtTheBossAndListsTheRunnerOnce)
{
    Load();
    RunningBoss& boss = Boss();
    Dodgeable* first = &Throw<Dodgeable>(CurveOnLane::SameLaneObstacle, boss, "Rock");
    Frames(70);
    for (int i = 0; i < 5; ++i) {
        // Switching the object off is what frees it for the pool. From the second round on it is
        // cut off 3 frames into a flight, so a throw must also start over from an unfinished one.
        first->gameObject().SetActive(false);
        Dodgeable& again = Throw<Dodgeable>(CurveOnLane::SameLaneObstacle, boss, "Rock");
        ASSERT_EQ(&again, first) << "the free copy comes back";
        EXPECT_NEAR(Vector3::Distance(again.transform().position(), boss.transform().position()), 0.0f, 0.2f);
        EXPECT_TRUE(again.IsFlying());
        Frames(3);
    }
    const auto& allowed = first->collisionSettings.allowedTags;
    // Six throws have been made by now. If a throw added the tag without looking for it first, the
    // count would be 6.
    EXPECT_EQ(std::count(allowed.begin(), allowed.end(), "Player"), 1);
}

TEST_F(ThrownObjects, TwoThrowsOnOneLaneCurveEachKeepTheirOwnPath)
{
    Load();
    RunningBoss& boss = Boss();
    boss.speed = 6.0f;
    Dodgeable& first = Throw<Dodgeable>(CurveOnLane::SameLaneObstacle, boss, "Rock");
    Frames(30);
    // The second throw places the shared curve again, 3 units further on.
    Dodgeable& second = Throw<Dodgeable>(CurveOnLane::SameLaneObstacle, boss, "Rock");
    ASSERT_NE(&first, &second);
    // The first rock has now had 70 frames and must lie at 5, where its own throw aimed, although
    // the curve moved under it in mid-flight. The second left from z = 18 and lands 10 short of
    // that, at 8.
    Frames(40);
    EXPECT_EQ(first.transform().position(), Vector3(0.0f, 0.0f, 5.0f));
    Frames(30);
    EXPECT_NEAR(Z(second), 8.0f, 0.2f);
}

// ---- The floating origin ----

TEST_F(ThrownObjects, ThrownObjectsInTheAirAndOnTheLaneKeepTheirPlaceAcrossAnOriginReset)
{
    Load();
    // Puts the boss at z = 115, so the first rock lands at 105 and the second is near 110 after 30
    // frames. The reset takes 100 off both, which leaves 5 and about 10.
    runner->transform().SetPosition({0.0f, 0.0f, 100.0f});
    RunningBoss& boss = Boss();
    Dodgeable& landed = Throw<Dodgeable>(CurveOnLane::RightLaneObstacle, boss, "Rock");
    Frames(61);
    ASSERT_FALSE(landed.IsFlying());
    Dodgeable& flying = Throw<Dodgeable>(CurveOnLane::SameLaneObstacle, boss, "Rock");
    Frames(30);
    const Vector3 before = flying.transform().position();

    player->ResetOrigin();

    EXPECT_EQ(landed.transform().position(), Vector3(1.25f, 0.0f, 5.0f));
    EXPECT_EQ(flying.transform().position(), before - Vector3(0.0f, 0.0f, 100.0f));
    Frame();
    EXPECT_NEAR(Z(flying), before.z - 100.0f - 10.0f / 60.0f, 0.05f) << "it flies on from its new place";
    // With the 30 frames before the reset and the one after it this makes 62, so the flight ends
    // on time at the shifted end point.
    Frames(31);
    EXPECT_EQ(flying.transform().position(), Vector3(0.0f, 0.0f, 5.0f));
}

// ---- Leaving the run ----

TEST_F(ThrownObjects, ALyingObjectHidesOnceTheRunnerIsPastItButOnlyWhileALevelPlays)
{
    Load();
    RunningBoss& boss = Boss();
    Dodgeable& rock = Throw<Dodgeable>(CurveOnLane::LeftLaneObstacle, boss, "Rock");
    Frames(61);
    level->SetIsLevelPlaying(true);
    runner->transform().SetPosition({0.0f, 0.0f, 8.5f});
    Frame();
    EXPECT_TRUE(rock.gameObject().activeSelf()) << "3.5 behind, within the reset distance of 4";

    level->SetIsLevelPlaying(false);
    // The rock lies at z = 5, now 4.5 behind and beyond the reset distance of 4, so only the
    // stopped level keeps it shown. The same position hides it once the level plays again.
    runner->transform().SetPosition({0.0f, 0.0f, 9.5f});
    Frame();
    EXPECT_TRUE(rock.gameObject().activeSelf()) << "no level plays";

    level->SetIsLevelPlaying(true);
    Frame();
    EXPECT_FALSE(rock.gameObject().activeSelf());
}

TEST_F(ThrownObjects, EveryThrownObjectHidesWhenTheRunnerDies)
{
    StartLevel();
    Frames(200);
    ASSERT_TRUE(runner->IsRunning());
    RunningBoss& boss = Boss();
    Dodgeable& rock = Throw<Dodgeable>(CurveOnLane::LeftLaneObstacle, boss, "Rock");
    // 5 frames into a 60-frame flight the lane curve is still in use, so its hiding below comes
    // from the death and not from a landing.
    Frames(5);
    ASSERT_TRUE(Curve(CurveOnLane::LeftLaneObstacle)->gameObject().activeSelf());
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    for (int i = 0; i < 60 && !runner->IsDead(); ++i) {
        Frame();
    }
    // One frame more, so that the rock's own update can see the dead runner.
    Frame();
    EXPECT_FALSE(rock.gameObject().activeSelf());
    EXPECT_FALSE(Curve(CurveOnLane::LeftLaneObstacle)->gameObject().activeSelf()) << "its lane curve goes with it";
}

// ---- Dodgeable ----

TEST_F(ThrownObjects, ADodgeableObjectKillsAJumpingRunnerAndLiesOn)
{
    Into("Jumping");
    RunningBoss& boss = Boss();
    Dodgeable& rock = Throw<Dodgeable>(CurveOnLane::LeftLaneObstacle, boss, "Rock");
    rock.gameObject().SetTag("Jumping"); // its own tag never counts
    // A flight lasts 1 / curveSpeed seconds, here one frame, so the rock is down while the runner
    // is still in its jump.
    rock.curveSpeed = 60.0f;
    Frames(2);
    ASSERT_FALSE(rock.IsFlying());
    MoveOntoRunner(rock.gameObject());
    Frame();
    EXPECT_TRUE(player->IsDying());
    EXPECT_TRUE(Shown(rock.crackVfx));
}

TEST_F(ThrownObjects, AProtectedRunnerPassesADodgeableObject)
{
    Into("Jumping");
    // The cape is already active when the rock touches the runner; apart from that and the rock's
    // tag the setup matches the test above, where the runner dies.
    Activate(PowerUps::MightyCape);
    RunningBoss& boss = Boss();
    Dodgeable& rock = Throw<Dodgeable>(CurveOnLane::LeftLaneObstacle, boss, "Rock");
    rock.curveSpeed = 60.0f;
    Frames(2);
    MoveOntoRunner(rock.gameObject());
    Frame();
    EXPECT_FALSE(player->IsDying());
}

// ---- Kickable ----

class Kicks : public ThrownObjects {
protected:
    // A spear landed on the lane of the standing runner and touched by it.
    Kickable& KickedSpear(RunningBoss& boss)
    {
        // The spear comes back one frame after the touch, with its 0.4 s wait (24 frames) before
        // the kick just begun. The frame counts in the tests start from there.
        Kickable& spear = Throw<Kickable>(CurveOnLane::SameLaneObstacle, boss, "Spear");
        Frames(61);
        MoveOntoRunner(spear.gameObject());
        Frame();
        return spear;
    }
};

TEST_F(Kicks, AKickedObjectFliesBackAlongTheBossCurveAndHurtsTheBoss)
{
    Load();
    RunningBoss& boss = Boss(20.0f);
    Kickable& spear = KickedSpear(boss);

    EXPECT_TRUE(spear.IsCollided);
    EXPECT_FALSE(player->IsDying()) << "a kickable never hurts the runner";
    EXPECT_FALSE(Shown(spear.spear));
    // Frames 23 and 25 after the touch bracket the 24-frame wait. The boss must still have all its
    // health then, since damage comes with the hit and not with the touch.
    Frames(23);
    EXPECT_FALSE(Shown(spear.spear));
    Frames(2);
    EXPECT_TRUE(Shown(spear.spear)) << "0.4 s after the touch";
    EXPECT_TRUE(Shown(spear.trailVfx));
    EXPECT_EQ(boss.health, 20.0f);

    for (int i = 0; i < 90 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    EXPECT_FALSE(spear.gameObject().activeSelf());
    EXPECT_FALSE(spear.IsCollided);
    EXPECT_FALSE(Shown(spear.trailVfx));
    EXPECT_EQ(boss.health, 15.0f);
    // The spear must have ended no more than half a unit short of the boss; the 0.01 is rounding
    // slack.
    EXPECT_GE(Z(spear), Z(boss) - 0.5f - 0.01f);
}

TEST_F(Kicks, ASpearTouchedAgainDuringItsKickIsKickedOnce)
{
    Load();
    RunningBoss& boss = Boss(20.0f);
    Kickable& spear = KickedSpear(boss);
    Frames(2);
    // Moving the spear away for a frame ends the contact, so moving it back makes a second touch,
    // still inside the 24-frame wait.
    spear.transform().SetPosition({0.0f, 0.0f, -50.0f});
    Frame();
    MoveOntoRunner(spear.gameObject());
    Frame();
    for (int i = 0; i < 120 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    // Leaves time for a second kick to arrive if one was started; it would take the health down to
    // 10.
    Frames(60);
    EXPECT_EQ(boss.health, 15.0f);
}

TEST_F(Kicks, AKickAtABossRunningAwayFasterThanTheFlightStillEndsAtTheCurveEnd)
{
    Load();
    RunningBoss& boss = Boss(20.0f);
    Kickable& spear = KickedSpear(boss);
    boss.speed = 90.0f; // 1.5 units a frame: the end point runs away faster than 0.5 a frame
    // Lets the 24-frame wait pass first, so the loop below measures the flight alone.
    Frames(24);
    // The flight takes 1 / curveSpeed = 1 s: one second and a frame or two at most.
    for (int i = 0; i < 62 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    EXPECT_FALSE(spear.gameObject().activeSelf());
    EXPECT_EQ(boss.health, 15.0f);
}

TEST_F(Kicks, AKickAtFullSpeedReachesTheBossThoughTheRunnerLeavesItsSpotBehind)
{
    StartLevel();
    Frames(200);
    ASSERT_TRUE(runner->IsRunning());
    runner->minForwardSpeed = 25.0f;
    RunningBoss& boss = Boss(20.0f);
    boss.speed = 25.0f;
    Kickable& spear = Throw<Kickable>(CurveOnLane::SameLaneObstacle, boss, "Spear");
    Frame();
    Touch(spear);
    ASSERT_TRUE(spear.IsCollided);

    // At 25 units a second the runner covers about 9.2 units in 22 frames, while the spear still
    // waits where it was touched. The rule that hides objects behind the runner must not apply to
    // a kicked spear.
    Frames(22);
    EXPECT_LT(Z(spear) + spear.resetDistance, RunnerPosition().z) << "left behind before it leaves the foot";
    EXPECT_TRUE(spear.gameObject().activeSelf());
    for (int i = 0; i < 90 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    EXPECT_FALSE(spear.gameObject().activeSelf());
    EXPECT_EQ(boss.health, 15.0f);
}

TEST_F(Kicks, ASpearWhoseKickADeathCutShortIsSeenAndHurtsOnceOnItsNextThrow)
{
    StartLevel();
    Frames(200);
    RunningBoss& boss = Boss(20.0f);
    Kickable& spear = Throw<Kickable>(CurveOnLane::SameLaneObstacle, boss, "Spear");
    Frame();
    Touch(spear);
    ASSERT_FALSE(Shown(spear.spear));
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    for (int i = 0; i < 60 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    ASSERT_FALSE(spear.gameObject().activeSelf());
    // The death hid the spear before it reached the boss, so no damage was dealt.
    EXPECT_EQ(boss.health, 20.0f);

    Kickable& again = Throw<Kickable>(CurveOnLane::SameLaneObstacle, boss, "Spear");
    ASSERT_EQ(&again, &spear) << "the pool hands the same object back";
    EXPECT_TRUE(Shown(spear.spear));
    EXPECT_FALSE(spear.IsCollided);

    player->SaveMe();
    Frames(120);
    ASSERT_TRUE(runner->IsRunning());
    Throw<Kickable>(CurveOnLane::SameLaneObstacle, boss, "Spear");
    Frame();
    Touch(spear);
    for (int i = 0; i < 120 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    // One hit costs 5. If the callbacks of the three throws had piled up, the boss would be down
    // to 5.
    EXPECT_EQ(boss.health, 15.0f) << "bound three times, hurt once";
}

TEST_F(Kicks, TheKillingKickHidesTheBossBarAndTheBossGoesAfterOneAndAHalfSeconds)
{
    Load();
    GameObject& bar = GameObject::Create("BossBar", &hud->transform());
    hud->bossHealthBar.Reset(&bar);
    RunningBoss& boss = Boss(3.0f);
    Kickable& spear = KickedSpear(boss);
    for (int i = 0; i < 120 && spear.gameObject().activeSelf(); ++i) {
        Frame();
    }
    // 3 - 5 = -2: health is not clamped at zero.
    EXPECT_EQ(boss.health, -2.0f);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FLOAT_EQ(camera->playerCam->FieldOfView(), 60.0f);
    // 88 frames fall just short of 1.5 s and the two after them reach 90, so the boss must go
    // between these two checks.
    Frames(88);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(boss.gameObject().activeSelf());
}

} // namespace
