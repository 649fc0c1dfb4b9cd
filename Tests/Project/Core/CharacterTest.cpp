/*
 * Drives the runner through whole moves, frame by frame, and compares the outcome with the
 * formulas of motion: jumps, slides, lane switches, flight, speed abilities, death, revival and
 * victory. A test calls Load or Run to set the scene, triggers a move on the runner or the player,
 * lets frames pass, and reads position, state, animator flags and played sounds. Vertical and
 * forward motion are checked apart because jumps ignore the time scale, while running, lane
 * changes and the flight's climb obey it. Sound logs are cleared just before a move whose own
 * sounds are checked.
 */
#include "Project/Support/RunnerFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

using namespace Engine;
using testing::Contains;
using testing::Not;

namespace {

class RunnerMotion : public Testing::RunnerFixture {
protected:
    bool Grounded() const { return runner->GetComponent<CharacterController>()->isGrounded(); }

    // Frames until the runner stands on the ground again, keeping the highest point it reached.
    int FramesUntilLanded(float& apex, int limit = 400)
    {
        // placeholder
        apex = RunnerPosition().y;
        int frames = 0;
        // The body runs before the test, because right after Jump the runner is still on the
        // ground and would count as landed at once. The height check keeps a grounded flag above
        // the track from ending the wait, and a runner that never lands returns the limit.
        do {
            Frame();
            ++frames;
            apex = std::max(apex, RunnerPosition().y);
        } while (!(Grounded() && RunnerPosition().y < 1e-4f) && frames < limit);
        return frames;
    }

    // Until the lane switch and any jump have run their course.
    void SettleInLane()
    {
        // Waits for three things together: the running state, a finished sideways animation and
        // ground contact. It gives up after 120 frames, 2 s, without failing, so the caller's own
        // checks must catch a runner that got stuck.
        for (int i = 0;
             i < 120 && !(runner->IsRunning() && RunnerAnimator().GetInteger("horizontal") == 0 && Grounded()); ++i) {
            Frame();
        }
    }
};

TEST_F(RunnerMotion, StandsStillWhileSpawningThenRunsAtItsSpeed)
{
    Load();
    runner->TriggerSequence(Enums::AnimationSequence::Spawn);
    // Twenty frames are a third of a second, well inside the spawn clip, so the runner must not
    // have moved yet.
    Frames(20);
    EXPECT_EQ(runner->CurrentState(), "Idle");
    EXPECT_FALSE(runner->IsActive());
    EXPECT_FLOAT_EQ(RunnerPosition().z, 0.0f);

    // The spawn clip lasts 2.5 s.
    Frames(140);
    ASSERT_TRUE(runner->IsRunning());
    const float z = RunnerPosition().z;
    Frames(60);
    // Sixty frames are 1 s, so the distance covered equals the speed itself.
    EXPECT_NEAR(RunnerPosition().z - z, StartSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(RunnerPosition().y, 0.0f);
}

// One jump height with the effect it shows and the number of camera shakes it causes.
struct JumpCase {
    float height;
    const char* effect;
    int shakes;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << "height " << c.height; }

class RunnerJump : public RunnerMotion, public testing::WithParamInterface<JumpCase> {};

TEST_P(RunnerJump, ReachesItsHeightAndLandsAfterTheAirTimeOfGravity)
{
    const JumpCase c = GetParam();
    Run();
    runner->jumpHeight = c.height;
    AudioPlayLog::Clear();
    // Shakes are compared with this starting count, since loading and starting the run may already
    // have caused some.
    const int shakes = camera->ShakeCount();
    runner->Jump();
    EXPECT_TRUE(runner->IsJumping());
    EXPECT_FALSE(runner->CanJump());

    float apex = 0.0f;
    const int frames = FramesUntilLanded(apex);

    // Launch speed is the root of 2 x 12.8 x height. For 2.5 that is 8, giving 2 x 8 / 12.8 = 1.25
    // s or 75 frames in the air; for 1.2 it is about 5.54 and 52 frames. The height may be off by
    // one frame of travel at launch speed, the air time by one frame.
    const float launch = std::sqrt(c.height * 25.6f);
    EXPECT_NEAR(apex, c.height, launch * FrameTime);
    EXPECT_NEAR(frames * FrameTime, 2.0f * launch / 12.8f, FrameTime);
    EXPECT_THAT(Sounds(), Contains(testing::AnyOf("Toran_Jump_1", "Toran_Jump_2")));
    EXPECT_EQ(camera->ShakeCount() - shakes, c.shakes);
    if (c.shakes > 0) {
        EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 0.75f);
        EXPECT_FALSE(camera->IsLoopingShake());
    }
    EXPECT_TRUE(runner->CanJump());
}

TEST_P(RunnerJump, ShowsItsEffectForHalfASecond)
{
    const JumpCase c = GetParam();
    Run();
    runner->jumpHeight = c.height;
    runner->Jump();
    EXPECT_TRUE(Shown(c.effect));
    EXPECT_THAT(runner->ShownEffects(), testing::ElementsAre(c.effect));
    // The effect lasts 0.5 s, or 30 frames: it is still shown at frame 28 and gone at frame 32.
    Frames(28);
    EXPECT_TRUE(Shown(c.effect));
    // The effect rides along the track with the runner.
    EXPECT_NEAR(Pooled(c.effect)->transform().position().z, RunnerPosition().z, StartSpeed * FrameTime);
    Frames(4);
    EXPECT_FALSE(Shown(c.effect));
    EXPECT_TRUE(runner->ShownEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Heights, RunnerJump,
                         testing::Values(JumpCase{1.2f, "Jump", 0}, JumpCase{2.5f, "JumpEffect", 1}),
                         [](const auto& info) {
                             return info.param.shakes > 0 ? std::string("MegaLeap") : std::string("Default");
                         });

TEST_F(RunnerMotion, AJumpOnlyStartsFromTheGround)
{
    Run();
    runner->Jump();
    Frames(5);
    AudioPlayLog::Clear();
    // Taken on the way up. A second jump that was accepted would reset the speed to its launch
    // value, so a lower speed one frame later shows that gravity simply went on.
    const float velocity = runner->VerticalVelocity();
    runner->Jump();
    EXPECT_TRUE(Sounds().empty());
    Frame();
    EXPECT_LT(runner->VerticalVelocity(), velocity);
}

TEST_F(RunnerMotion, JumpAndFallGoOnAtTimeScaleZeroWhileForwardAndLateralMotionStop)
{
    Run();
    runner->Jump();
    runner->SwitchLaneRight();
    Frames(3);
    const Vector3 frozenAt = RunnerPosition();
    const Vector3 followAt = followTarget->transform().position();
    Time::SetTimeScale(0.0f);

    float apex = 0.0f;
    const int frames = FramesUntilLanded(apex);

    EXPECT_GT(apex, frozenAt.y + 0.5f);
    // The three frames before the freeze count towards the air time, so the whole jump must take
    // as long as one at normal speed.
    EXPECT_NEAR((frames + 3) * FrameTime, 2.0f * std::sqrt(1.2f * 25.6f) / 12.8f, FrameTime);
    EXPECT_FLOAT_EQ(RunnerPosition().z, frozenAt.z);
    EXPECT_FLOAT_EQ(RunnerPosition().x, frozenAt.x);
    EXPECT_FLOAT_EQ(followTarget->transform().position().x, followAt.x);

    Time::SetTimeScale(1.0f);
    Frames(10);
    // Once time runs again, both the run and the lane switch carry on from where they were held.
    EXPECT_GT(RunnerPosition().z, frozenAt.z);
    EXPECT_GT(RunnerPosition().x, frozenAt.x);
}

TEST_F(RunnerMotion, ASlideInMidAirFallsEightTimesFasterUntilLanding)
{
    Run();
    runner->Jump();
    Frames(10);
    runner->Slide();
    EXPECT_EQ(runner->CurrentState(), "Sliding");
    // One frame passes first, so that both speed readings below are taken with the slide's faster
    // fall already in force.
    Frame();
    const float before = runner->VerticalVelocity();
    Frame();
    // One frame adds 8 x 12.8 / 60, about 1.71, of downward speed, against 0.21 in a plain fall.
    EXPECT_NEAR(runner->VerticalVelocity() - before, 8.0f * -12.8f * FrameTime, 1e-3f);

    float apex = 0.0f;
    const int frames = FramesUntilLanded(apex);
    // Ten frames before the slide and two after it make the 12. Landing in under 30 frames in
    // total compares with about 52 for an undisturbed jump.
    EXPECT_LT(frames + 12, 30);

    // Landed: the next jump falls at plain gravity again.
    SettleInLane();
    runner->Jump();
    EXPECT_NEAR(FramesUntilLanded(apex) * FrameTime, 2.0f * std::sqrt(1.2f * 25.6f) / 12.8f, FrameTime);
}

// One side of the track: the move towards it and the number of its outermost lane, -1 or 1 around
// the centre lane 0.
struct LaneLimit {
    const char* name;
    void (*move)(Character&);
    int lastLane;
};

void PrintTo(const LaneLimit& c, std::ostream* os) { *os << c.name; }

class RunnerLaneLimit : public RunnerMotion, public testing::WithParamInterface<LaneLimit> {};

TEST_P(RunnerLaneLimit, StopsAtTheOuterLaneWithoutFeedback)
{
    const LaneLimit c = GetParam();
    Run();
    c.move(*runner);
    EXPECT_TRUE(runner->IsSwitching());
    // The lane number changes within the call, before the runner has moved sideways at all.
    EXPECT_EQ(runner->CurrentLane(), c.lastLane);
    EXPECT_EQ(runner->PreviousLane(), 0);
    Frame();
    SettleInLane();
    EXPECT_NEAR(RunnerPosition().x, 1.25f * static_cast<float>(c.lastLane), 0.05f);

    AudioPlayLog::Clear();
    c.move(*runner);
    EXPECT_EQ(runner->CurrentLane(), c.lastLane);
    // The refused move must leave the previous lane at 0 as well. Setting it to the outer lane
    // would lose where the runner came from.
    EXPECT_EQ(runner->PreviousLane(), 0);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(RunnerAnimator().GetInteger("horizontal"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, RunnerLaneLimit,
                         testing::Values(LaneLimit{"Right", [](Character& r) { r.SwitchLaneRight(); }, 1},
                                         LaneLimit{"Left", [](Character& r) { r.SwitchLaneLeft(); }, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerMotion, FollowTargetStaysInTheBandOfTheCurrentLane)
{
    Run();
    const float centre = RunnerPosition().x;
    runner->SwitchLaneLeft();
    for (int i = 0; i < 60; ++i) {
        Frame();
        const Vector3 follow = followTarget->transform().position();
        // Moving left, the target may trail the runner only as far as FollowBand from the centre,
        // so the camera shifts less than the runner does.
        ASSERT_GE(follow.x, centre - Character::FollowBand);
        ASSERT_LE(follow.x, centre);
        ASSERT_FLOAT_EQ(follow.z, RunnerPosition().z);
    }
    EXPECT_LT(followTarget->transform().position().x, centre - 0.5f);

    runner->SwitchLaneRight();
    for (int i = 0; i < 60; ++i) {
        Frame();
        // On the way back the target is at the centre from the first frame on, while the runner
        // itself is still crossing.
        ASSERT_FLOAT_EQ(followTarget->transform().position().x, centre);
    }

    // Leaving the centre lane again records where the runner left it.
    const float left = RunnerPosition().x;
    runner->SwitchLaneRight();
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float x = followTarget->transform().position().x;
        ASSERT_GE(x, left);
        ASSERT_LE(x, left + Character::FollowBand);
    }
    EXPECT_GT(followTarget->transform().position().x, left + 0.5f);
}

TEST_F(RunnerMotion, FollowTargetRisesWithTheRunnerByTheFrameShareOfTheGap)
{
    Run();
    runner->Jump();
    Frame();
    const float gapBefore = RunnerPosition().y - followTarget->transform().position().y;
    EXPECT_GT(gapBefore, 0.0f);
    const float followBefore = followTarget->transform().position().y;
    Frame();
    const float gap = RunnerPosition().y - followBefore;
    // The step is the gap times one frame's time, so a sixtieth of it. It uses the runner's new
    // height and the target's old one, which means the target must be updated after the runner has
    // moved.
    EXPECT_NEAR(followTarget->transform().position().y, followBefore + gap * FrameTime, 1e-5f);
}

struct SpeedCase {
    const char* name;
    float runSpeed;    // the run's speed when the story begins
    bool ability;      // a speed ability runs at the death
    float savedBefore; // currentForwardSpeed before the death (a stale value from earlier)
    // The speed expected in the same call as the revival, before any frame has run.
    float revived;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class RunnerSpeed : public RunnerMotion, public testing::WithParamInterface<SpeedCase> {};

TEST_P(RunnerSpeed, DeathSavesTheSpeedTheReviveRestores)
{
    const SpeedCase c = GetParam();
    Run();
    runner->minForwardSpeed = c.runSpeed;
    runner->currentForwardSpeed = c.savedBefore;
    if (c.ability) {
        // Raises the speed to 25 before the death, so that a save of the momentary speed would be
        // told apart from the run speed of 14.
        runner->Roll(true);
        EXPECT_FLOAT_EQ(player->Speed(), 25.0f);
    }
    runner->StopRunning();
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
    EXPECT_TRUE(runner->IsDead());
    Seconds(2.0);

    player->SaveMe();
    EXPECT_FLOAT_EQ(player->Speed(), c.revived);
    Seconds(0.5);
    EXPECT_TRUE(runner->IsRunning());
}

// A speed from before the ability wins over the ability's 25, and a run at 20 wins over an older
// saved 14. With no speed to save and none saved, the revival falls back to 12.
INSTANTIATE_TEST_SUITE_P(Speeds, RunnerSpeed,
                         testing::Values(SpeedCase{"RunAt12", 12.0f, false, 12.0f, 12.0f},
                                         SpeedCase{"AbilityFrom14", 14.0f, true, 0.0f, 14.0f},
                                         SpeedCase{"TopSpeedWithStaleSave", 20.0f, false, 14.0f, 20.0f},
                                         SpeedCase{"TopSpeedWithNothingSaved", 20.0f, false, 0.0f, 20.0f},
                                         SpeedCase{"StoppedWithNothingSaved", 0.0f, false, 0.0f, 12.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerMotion, SpeedAbilitiesRestoreTheRunSpeedWhenTheyEnd)
{
    Run();
    runner->minForwardSpeed = 14.0f;
    runner->Roll(true);
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 25.0f);
    runner->Roll(false);
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 14.0f);

    // The charge also speeds up the animator, so its end has to undo three things: the forward
    // speed, the animator speed and the speed effect on the display.
    runner->EpicCharge();
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 25.0f);
    EXPECT_FLOAT_EQ(RunnerAnimator().speed(), 1.75f);
    runner->DeActivateEpicCharge();
    EXPECT_FLOAT_EQ(RunnerAnimator().speed(), 1.0f);
    EXPECT_FALSE(hud->SpeedEffect()->activeSelf());
    EXPECT_FLOAT_EQ(runner->currentForwardSpeed, 14.0f);
}

TEST_F(RunnerMotion, FlightHoldsItsHeightAndRefusesJumpsAndSlidesUntilItEnds)
{
    Run();
    runner->minForwardSpeed = 14.0f;
    runner->Fly(true);
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 25.0f);
    Frames(120);
    const float height = RunnerPosition().y;
    EXPECT_NEAR(height, 3.0f, 0.2f);
    // No vertical speed may build up while hovering, or the runner would drop at once when the
    // flight ends.
    EXPECT_FLOAT_EQ(runner->VerticalVelocity(), 0.0f);
    EXPECT_TRUE(runner->IsFlying());

    AudioPlayLog::Clear();
    runner->Jump();
    runner->Slide();
    Frames(30);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FLOAT_EQ(RunnerPosition().y, height);
    EXPECT_FLOAT_EQ(followTarget->transform().position().y, height);

    runner->Fly(false);
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 14.0f);
    float apex = 0.0f;
    FramesUntilLanded(apex);
    // The flying flag is cleared in the frame after the landing, not in the frame that lands.
    Frame();
    EXPECT_FALSE(runner->IsFlying());
}

// A pause, the tutorial's freeze or the resume ramp early in the launch slows the climb; the rise
// must slow with it, or the runner ends far above its fly height.
TEST_F(RunnerMotion, TheFlightNeverPassesItsHeightWhateverTheTimeScale)
{
    Run();
    runner->Fly(true);
    Frames(5);
    const float launched = RunnerPosition().y;
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(RunnerPosition().y, launched);

    // At a quarter of normal speed, 240 frames are 1 s of game time. The highest point is kept in
    // both loops, since an overshoot could fall back before the final check.
    Time::SetTimeScale(0.25f);
    float highest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Frame();
        highest = std::max(highest, RunnerPosition().y);
    }
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 120; ++i) {
        Frame();
        highest = std::max(highest, RunnerPosition().y);
    }
    EXPECT_LE(highest, runner->flyHeight + 1e-3f);
    EXPECT_NEAR(RunnerPosition().y, runner->flyHeight, 0.2f);
}

TEST_F(RunnerMotion, DeathStepsBackAndEndsAFlight)
{
    Run();
    runner->Fly(true);
    Frames(60);
    const float z = RunnerPosition().z;
    AudioPlayLog::Clear();
    runner->StopRunning();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Toran_Defeat"));
    EXPECT_FALSE(RunnerAnimator().GetBool("deathBool"));
    Seconds(1.6);
    // The step back is 1.2 along the track and is finished within the 1.6 s waited. The flight
    // must not stop it or change its length.
    EXPECT_NEAR(RunnerPosition().z, z - 1.2f, 1e-4f);
    EXPECT_EQ(runner->CurrentState(), "Dead");

    // Revived on the ground, the runner jumps again.
    player->SaveMe();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(RunnerPosition().y, 0.0f);
    runner->Jump();
    EXPECT_TRUE(runner->IsJumping());
}

TEST_F(RunnerMotion, ARevivedRunnerIsRunningFromTheReviveOnWhileItsDeathPoseEnds)
{
    Run();
    runner->StopRunning();
    Seconds(2.0);
    ASSERT_TRUE(runner->IsDead());

    // The track reports a death it sees in any frame: a revived runner must not read dead in the
    // frames its state machine still shows the death pose.
    player->SaveMe();
    EXPECT_TRUE(runner->IsRunning());
    for (int i = 0; i < 10; ++i) {
        Frame();
        EXPECT_FALSE(runner->IsDead()) << "frame " << i;
    }
    EXPECT_TRUE(RunnerAnimator().GetCurrentAnimatorStateInfo(0).IsName("Running"));

    // The next death reads dead again.
    runner->StopRunning();
    Frame();
    EXPECT_TRUE(runner->IsDead());
}

TEST_F(RunnerMotion, DeathInTheWitchChaseStepsForward)
{
    Run();
    level->SetIsWitchSegment(true);
    const float z = RunnerPosition().z;
    runner->StopRunning();
    // This flag picks the forward death: the runner ends 1.0 ahead of where it died, not 1.2
    // behind as in an ordinary one.
    EXPECT_TRUE(RunnerAnimator().GetBool("deathBool"));
    Seconds(1.6);
    EXPECT_NEAR(RunnerPosition().z, z + 1.0f, 1e-4f);
}

TEST_F(RunnerMotion, TwoShowsOfAnEffectKeepItVisibleUntilTheLaterEnds)
{
    Run();
    runner->PlayStopVfxEffect("Jump", 0.5f);
    Frames(18);
    runner->PlayStopVfxEffect("Jump", 0.5f);
    // The second show starts at frame 18 and lasts until frame 48. Frame 38 is past the end of the
    // first, at 30, so that end must not hide the effect; by frame 50 it is gone.
    Frames(20);
    EXPECT_TRUE(Shown("Jump"));
    EXPECT_EQ(runner->ShownEffects().size(), 1u);
    Frames(12);
    EXPECT_FALSE(Shown("Jump"));
}

TEST_F(RunnerMotion, AMissingEffectIsSkipped)
{
    Run();
    runner->PlayStopVfxEffect("NoSuchEffect", 0.5f);
    EXPECT_TRUE(runner->ShownEffects().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "VfxData not found for key : NoSuchEffect"));
}

TEST_F(RunnerMotion, ASwitchIntoAnArmedEnemyLaneArmsTheDashAttack)
{
    Run();
    // Arms the left lane. The lanes run from -1 to 1, so -2 stands for no enemy, and the switch
    // puts it back to -2 so that one enemy arms a single attack.
    runner->enemyLane = -1;
    runner->SwitchLaneLeft();
    EXPECT_TRUE(RunnerAnimator().GetBool("canAttack"));
    EXPECT_FALSE(RunnerAnimator().GetBool("exitPunch"));
    EXPECT_EQ(runner->enemyLane, -2);
    runner->ResetPunchEnemyTriggers();
    EXPECT_FALSE(RunnerAnimator().GetBool("canAttack"));
    EXPECT_TRUE(RunnerAnimator().GetBool("exitPunch"));
}

TEST_F(RunnerMotion, VictoryStopsTheRunnerWithAJumpAndAHalfTurn)
{
    Run();
    runner->Victory();
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
    EXPECT_TRUE(runner->IsJumping());
    float apex = 0.0f;
    FramesUntilLanded(apex);
    // The victory jump uses the ordinary jump height, with the forward speed already at 0.
    EXPECT_NEAR(apex, 1.2f, 0.1f);
    EXPECT_NEAR(runner->transform().eulerAngles().y, 180.0f, 0.5f);
    const float z = RunnerPosition().z;
    Frames(30);
    EXPECT_FLOAT_EQ(RunnerPosition().z, z);
}

TEST_F(RunnerMotion, WakesIntoTheCentreLaneAndSaysSo)
{
    // Only Load, not Run: these are the values the runner holds after waking, before anything has
    // started it.
    Load();
    EXPECT_TRUE(log.Contains("Character Awake"));
    EXPECT_EQ(runner->CurrentLane(), 0);
    EXPECT_EQ(runner->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(runner->jumpHeight, 1.2f);
    EXPECT_EQ(runner->enemyLane, -2);
    EXPECT_EQ(camera->PlayerCamFollow(), &followTarget->transform());
}

} // namespace
