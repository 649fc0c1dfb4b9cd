/*
 * Tests what stands, rolls, falls or flies in the runner's way: static obstacles, boulders,
 * collapsing pillars and thrown weapons. The passing rules run as a table through real trigger
 * contacts, with the obstacle's tag listing the runner states that get through. The other fixtures
 * each build one obstacle while it is inactive, set its values, activate it and then step frames
 * at 60 to a second to check the motion. Triggered obstacles reset to their starting pose when the
 * runner is far enough past, and weapons hide instead.
 */
#include "Project/Support/TrackObjectsFixture.h"

#include "Project/Scripts/Core/TweenAnimator.h"
#include "Project/Scripts/Obstacles/Boulder.h"
#include "Project/Scripts/Obstacles/CollapsingObstacle.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

using namespace Engine;
using testing::Contains;
using testing::Not;

namespace {

class TrackObstacles : public Testing::TrackObjectsFixture {
protected:
    // The component is added to a body that is already active, so it wakes here and callers set
    // its fields afterwards. Obstacles that need their values on waking are built inactive
    // instead, as in Make and Throw.
    template <typename T>
    T& Place(const std::string& tag, Vector3 position)
    {
        GameObject& go = Body("Obstacle " + tag, position, tag);
        return go.AddComponent<T>();
    }

    static std::vector<std::string> Lines(const LogCapture& capture, const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& line : capture.Messages()) {
            // Searching from position 0 alone makes this a starts-with test, so a line with the
            // prefix further in is not taken.
            if (line.rfind(prefix, 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }
};

// ---- Passing rules, through the obstacle's own trigger ----

enum class Kind { Static, Boulder };

struct PassCase {
    const char* name;
    Kind kind;
    const char* state;
    const char* tag;
    bool dies;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class ObstaclePassing : public TrackObstacles, public testing::WithParamInterface<PassCase> {};

TEST_P(ObstaclePassing, TheTagNamesTheStatesThatPassEveryOtherKills)
{
    const PassCase c = GetParam();
    // The runner must be in its state before contact, because the obstacle judges the state it
    // finds at that moment.
    Into(c.state);
    AudioClip& hit = Clip("Hit");
    GameObject& hitVfx = GameObject::Create("HitVfx");
    // The effect starts hidden, so finding it active later proves that the hit played it.
    hitVfx.SetActive(false);
    GameObject* go = nullptr;
    if (c.kind == Kind::Static) {
        auto& obstacle = Place<StaticObstacle>(c.tag, {0.0f, 0.0f, 500.0f});
        obstacle.hitSfx.Reset(&hit);
        obstacle.hitVfx.Reset(&hitVfx);
        go = &obstacle.gameObject();
    } else {
        auto& obstacle = Place<Boulder>(c.tag, {0.0f, 0.0f, 500.0f});
        obstacle.hitSfx.Reset(&hit);
        obstacle.hitVfx.Reset(&hitVfx);
        go = &obstacle.gameObject();
    }
    Frame();
    // The obstacle is moved, not reported to the player directly, so the next frame has to detect
    // the overlap and call the obstacle's own trigger.
    MoveOntoRunner(*go);
    Frame();

    // Death, effect and sound go together: a runner that passes must leave the effect hidden and
    // the sound unplayed.
    EXPECT_EQ(player->IsDying(), c.dies);
    EXPECT_EQ(hitVfx.activeSelf(), c.dies);
    if (c.dies) {
        EXPECT_THAT(Sounds(), Contains("Hit"));
    } else {
        EXPECT_THAT(Sounds(), Not(Contains("Hit")));
    }
}

// A tag may list several states: with Jumping,Sliding a sliding runner passes and a running one
// dies. States are matched whole, so JumpingWater does not let a jumping runner through although
// it begins with Jumping. The case names become part of the test names and must be unique, with
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObstaclePassing,
    testing::Values(PassCase{"StaticRunningThroughRunning", Kind::Static, "Running", "Running", false},
                    PassCase{"StaticRunningIntoJumpingSliding", Kind::Static, "Running", "Jumping,Sliding", true},
                    PassCase{"StaticSlidingUnderJumpingSliding", Kind::Static, "Sliding", "Jumping,Sliding", false},
                    PassCase{"StaticSwitchingIntoJumping", Kind::Static, "Switching", "Jumping", true},
                    PassCase{"StaticJumpingIntoWater", Kind::Static, "Jumping", "JumpingWater", true},
                    PassCase{"BoulderJumpingOverJumping", Kind::Boulder, "Jumping", "Jumping", false},
                    PassCase{"BoulderSlidingIntoJumping", Kind::Boulder, "Sliding", "Jumping", true},
                    PassCase{"BoulderSwitchingThroughSwitching", Kind::Boulder, "Switching", "Switching", false}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST_F(TrackObstacles, AWakingObstacleTakesTheRunnerThroughAnyFilterAsATrigger)
{
    GameObject& go = Body("Bar", {0.0f, 0.0f, 40.0f}, "Jumping");
    // The collider starts as a solid one and the filter is narrowed while the object is inactive,
    // so waking has to turn on the trigger and admit the Player tag. The Enemy tag stays refused.
    go.GetComponent<BoxCollider>()->SetIsTrigger(false);
    go.SetActive(false);
    auto& obstacle = go.AddComponent<Boulder>();
    obstacle.collisionSettings.collisionCheckType = DynamicColliderObject::CollisionCheckType::CheckAllowedTags;
    go.SetActive(true);

    EXPECT_TRUE(go.GetComponent<BoxCollider>()->isTrigger());
    EXPECT_TRUE(obstacle.Accepts("Player"));
    EXPECT_FALSE(obstacle.Accepts("Enemy"));
}

// ---- Boulder ----

class RollingBoulder : public TrackObstacles {
protected:
    // Builds a boulder that rolls from z 60 to 40 in one second, with four hops of 0.25 s each and
    // a full turn every 0.5 s. It is inactive while the values are set so that it wakes with them.
    Boulder& Make()
    {
        GameObject& go = Body("Boulder", {0.0f, 0.0f, 60.0f}, "Jumping");
        go.SetActive(false);
        auto& boulder = go.AddComponent<Boulder>();
        boulder.rollDistance = 20.0f;
        boulder.moveDuration = 1.0f;
        boulder.rollDuration = 0.5f;
        boulder.bounceHeight = 0.5f;
        boulder.numberOfBounces = 4;
        boulder.resetDistance = 5.0f;
        go.SetActive(true);
        return boulder;
    }
};

TEST_F(RollingBoulder, RollsDownTheTrackBouncingAndSpinningWhileTheCameraShakes)
{
    Boulder& boulder = Make();
    boulder.StartRolling();
    EXPECT_TRUE(boulder.IsTriggered);
    EXPECT_TRUE(camera->IsLoopingShake());
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 0.5f);

    // 15 frames are 0.25 s. The boulder has covered 5 of its 20 units, finished its first hop and
    // made half of a 0.5 s turn.
    Frames(15);
    const Vector3 quarter = boulder.transform().position();
    EXPECT_NEAR(quarter.z, 55.0f, 0.01f);
    EXPECT_NEAR(quarter.y, 0.0f, 0.01f) << "four hops in a second touch down every quarter";
    EXPECT_NEAR(Quaternion::Angle(boulder.transform().rotation(), Quaternion::identity()), 180.0f, 0.5f)
        << "half a turn in a quarter second";
    // At 23 frames or 0.38 s the second hop is about halfway, close to its height of 0.5.
    Frames(8);
    EXPECT_GT(boulder.transform().position().y, 0.3f);

    // 15 + 8 + 37 = 60 frames complete the roll, and the looping shake must end with it.
    Frames(37);
    EXPECT_EQ(boulder.transform().position(), Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_FALSE(camera->IsLoopingShake());
    EXPECT_FALSE(boulder.IsRolling());
}

TEST_F(RollingBoulder, AResetWhileRollingStopsEverythingAndRestoresThePose)
{
    Boulder& boulder = Make();
    const Quaternion rotation = boulder.transform().rotation();
    boulder.StartRolling();
    Frames(20);
    ASSERT_TRUE(boulder.IsRolling());
    // Drops the lines from the start of the roll, so the exact list below holds what the reset
    // alone wrote.
    log.Clear();

    boulder.ResetObstacle();

    // Two tweens are stopped before the boulder reports its own reset, and the matcher fixes both
    // the order and the number of lines.
    EXPECT_THAT(Lines(log, "Resetting"),
                testing::ElementsAre("Resetting Tween", "Resetting Tween", "Resetting Boulder : 1"));
    EXPECT_FALSE(boulder.IsTriggered);
    EXPECT_FALSE(camera->IsLoopingShake());
    // The roll would have lasted until frame 60 and this reaches frame 50, so a tween that
    // survived the reset would still be moving the boulder away from its pose.
    Frames(30);
    EXPECT_EQ(boulder.transform().position(), Vector3(0.0f, 0.0f, 60.0f));
    EXPECT_EQ(boulder.transform().rotation(), rotation);
}

TEST_F(RollingBoulder, ARolledBoulderResetsItselfOnceTheRunnerHasLeftItBehind)
{
    Run();
    Boulder& boulder = Make();
    // With no distance to roll the boulder stays at z 60, so the runner's position alone decides
    // how far it has been passed.
    boulder.rollDistance = 0.0f;
    boulder.StartRolling();
    Frames(61);
    // The end of the roll does not clear the trigger; that waits until the boulder has been left
    // behind.
    ASSERT_TRUE(boulder.IsTriggered);
    runner->transform().SetPosition({0.0f, 0.0f, 64.0f});
    Frame();
    EXPECT_TRUE(boulder.IsTriggered) << "4 units past is within the reset distance";

    // 5.5 units past is more than the reset distance of 5.
    runner->transform().SetPosition({0.0f, 0.0f, 65.5f});
    Frame();
    EXPECT_FALSE(boulder.IsTriggered);
}

TEST_F(RollingBoulder, AnUntriggeredBoulderStaysWhereItIsWhenPassed)
{
    Run();
    Boulder& boulder = Make();
    // The runner is far beyond the reset distance, but without a trigger the boulder is not pulled
    // back to z 60.
    boulder.transform().SetPosition({0.0f, 0.0f, -30.0f});
    Frames(2);
    EXPECT_EQ(boulder.transform().position(), Vector3(0.0f, 0.0f, -30.0f));
}

// ---- Collapsing obstacle ----

class Collapsing : public TrackObstacles {
protected:
    // Builds a pillar whose collapse is two animation steps, a fall to 90 degrees and a drop of 1
    // unit. The steps, dust and sound are all in place before the object is activated.
    void SetUp() override
    {
        TrackObstacles::SetUp();
        GameObject& go = Body("Pillar", {1.25f, 0.0f, 50.0f}, "Sliding");
        go.SetActive(false);
        animator = &go.AddComponent<TweenAnimator>();
        TweenAnimation& fall = animator->_tweens.emplace_back();
        fall.type = TweenAnimation::TweenType::Rotate;
        fall.target = {90.0f, 0.0f, 0.0f};
        fall.duration = 1.0f;
        TweenAnimation& drop = animator->_tweens.emplace_back();
        drop.type = TweenAnimation::TweenType::LocalMove;
        drop.target = {1.25f, -1.0f, 50.0f};
        drop.duration = 1.0f;
        // Joined steps run side by side, so the whole collapse takes 1 s and not 2.
        drop.shouldJoin = true;
        dust = &GameObject::Create("Dust", &go.transform());
        obstacle = &go.AddComponent<CollapsingObstacle>();
        obstacle->vfx.Reset(dust);
        obstacle->sfx.Reset(&Clip("Crumble"));
        go.SetActive(true);
    }

    TweenAnimator* animator = nullptr;
    CollapsingObstacle* obstacle = nullptr;
    GameObject* dust = nullptr;
};

TEST_F(Collapsing, CollapsePlaysTheDesignedStepsAndHidesTheEffect)
{
    obstacle->Collapse();
    // The sound has its own call, separate from the one that starts the collapse.
    obstacle->PlaySfx();

    EXPECT_TRUE(log.Contains("Playing Collapse Animation"));
    EXPECT_TRUE(obstacle->IsTriggered);
    // The dust is visible while the pillar stands, goes off when it collapses and comes back with
    // the reset.
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_THAT(Sounds(), Contains("Crumble"));
    Frames(61);
    EXPECT_EQ(obstacle->transform().position(), Vector3(1.25f, -1.0f, 50.0f));
    EXPECT_NEAR(Quaternion::Angle(obstacle->transform().rotation(), Quaternion::identity()), 90.0f, 0.5f);
}

TEST_F(Collapsing, ResetInTheMiddleOfTheCollapseBringsItBackWholeAndKeepsItThere)
{
    obstacle->Collapse();
    // Halfway through the 1 s drop the pillar has clearly sunk, so the reset has something to
    // undo.
    Frames(30);
    ASSERT_LT(obstacle->transform().position().y, -0.2f);

    obstacle->ResetObstacle();
    // 30 + 40 frames go past the end of the first collapse. A step still running would have taken
    // the pillar down to y -1 again.
    Frames(40);

    EXPECT_EQ(obstacle->transform().position(), Vector3(1.25f, 0.0f, 50.0f));
    EXPECT_EQ(obstacle->transform().rotation(), Quaternion::identity());
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_FALSE(obstacle->IsTriggered);

    // Stopping the steps midway must leave them able to run again from the start.
    obstacle->Collapse();
    Frames(61);
    EXPECT_EQ(obstacle->transform().position(), Vector3(1.25f, -1.0f, 50.0f)) << "a second collapse plays in full";
}

TEST_F(Collapsing, ACollapsedObstacleLeftBehindResetsItself)
{
    Run();
    obstacle->resetDistance = 5.0f;
    obstacle->Collapse();
    Frames(61);
    // The runner is 6 units past a pillar at z 50, more than the reset distance of 5, and in the
    // centre lane, clear of it.
    runner->transform().SetPosition({0.0f, 0.0f, 56.0f});
    Frame();
    EXPECT_EQ(obstacle->transform().position(), Vector3(1.25f, 0.0f, 50.0f));
    EXPECT_TRUE(dust->activeSelf());
}

// ---- Weapon ----

class Weapons : public TrackObstacles {
protected:
    // Builds an axe that flies at 30 units a second from the moment it is activated. It is
    // inactive while speed and reset distance are set, and callers that want it to hang still set
    // speed to 0 afterwards.
    Weapon& Throw(Vector3 from, const std::string& tag = "Weapon")
    {
        GameObject& go = Body("Axe", from, tag);
        go.SetActive(false);
        auto& weapon = go.AddComponent<Weapon>();
        weapon.speed = 30.0f;
        weapon.resetDistance = 5.0f;
        go.SetActive(true);
        return weapon;
    }
};

TEST_F(Weapons, AWeaponFliesAtTheRunnerAndHidesOnceLeftBehind)
{
    Run();
    const float start = RunnerPosition().z;
    Weapon& weapon = Throw({1.25f, 0.0f, start + 40.0f});
    // Half a second at 30 units a second covers 15 of the 40 units, which leaves 25.
    Frames(30);
    EXPECT_NEAR(weapon.transform().position().z, start + 25.0f, 0.01f);

    // The runner is put in the opposite lane so that it gets past without contact, 5.5 units
    // beyond against a reset distance of 5.
    runner->transform().SetPosition({-1.25f, 0.0f, weapon.transform().position().z + 5.5f});
    Frame();
    EXPECT_FALSE(weapon.gameObject().activeSelf());
    EXPECT_FALSE(player->IsDying());
}

TEST_F(Weapons, AWeaponKillsAJumpingRunnerWhateverItsOwnTagAndGoesAway)
{
    Into("Jumping");
    // On a static obstacle or boulder this tag would let a jumping runner through. A weapon does
    // not go by its tag and kills all the same.
    Weapon& weapon = Throw({0.0f, 0.0f, 500.0f}, "Jumping");
    weapon.speed = 0.0f;
    Frame();
    MoveOntoRunner(weapon.gameObject());
    Frame();
    EXPECT_TRUE(player->IsDying());
    EXPECT_FALSE(weapon.gameObject().activeSelf());
}

TEST_F(Weapons, AProtectedRunnerTakesTheWeaponAndItFliesOn)
{
    Run();
    Activate(PowerUps::EpicCharge);
    Weapon& weapon = Throw({0.0f, 0.0f, 500.0f});
    // Without speed the weapon stays at z 500 until the test moves it, so the contact happens when
    // it is meant to.
    weapon.speed = 0.0f;
    Frame();
    MoveOntoRunner(weapon.gameObject());
    Frame();
    EXPECT_FALSE(player->IsDying());
    // After a kill the weapon hides, but here it stays active because the runner was protected.
    EXPECT_TRUE(weapon.gameObject().activeSelf());
}

TEST_F(Weapons, AWeaponInTheAirKeepsItsPlaceAheadOfTheRunnerAcrossAnOriginReset)
{
    Run();
    runner->transform().SetPosition({0.0f, 0.0f, 300.0f});
    Weapon& weapon = Throw({0.0f, 0.0f, 320.0f});
    weapon.speed = 0.0f;
    Frame();
    // The lead is measured after the frame, since the runner has moved on by then and is no longer
    // exactly at 300.
    const float ahead = weapon.transform().position().z - RunnerPosition().z;
    player->ResetOrigin();
    EXPECT_NEAR(weapon.transform().position().z - RunnerPosition().z, ahead, 0.001f);

    weapon.gameObject().SetActive(false);
    weapon.transform().SetPosition({0.0f, 0.0f, 50.0f});
    // The first reset took the runner back to the origin, so it is sent out again; otherwise the
    // second reset would have nothing to shift.
    runner->transform().SetPosition({0.0f, 0.0f, 300.0f});
    player->ResetOrigin();
    EXPECT_EQ(weapon.transform().position().z, 50.0f) << "a hidden weapon does not follow";
}

} // namespace
