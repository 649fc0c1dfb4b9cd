/*
 * Drives the player through whole runs and checks the outcome of score ticks, gestures, obstacle
 * and enemy contacts, death, revive and unloading. A test first brings the runner to a known point
 * with StartLevel, Run, Load or Into, then calls the player directly and reads the result from the
 * runner, the level, the pools and the inventory. Contacts are simulated by handing tagged
 * colliders to the player, so no physics has to line up. Time moves only through Frame, Frames and
 * Seconds, so many checks depend on exact frame counts, with 60 frames to the second.
 */
#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Handheld.h"
#include "Platform/Engine/Tweens.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Testing::RecordingAbility;

namespace {

// Shared by the plain tests and, through ScoreSpeedUp, ObstacleContact and EnemyContact, by the
// parameterised ones. It adds ways to reach a runner state and counters for three events.
class RunManager : public Testing::RunnerFixture {
protected:
    // Steps until the runner reads this state (at most two seconds).
    void UntilState(const std::string& state)
    {
        // The state is tested before each step, so a runner already in it costs no frame. The
        // limit of 120 keeps a state that never comes from hanging the test.
        for (int i = 0; i < 120 && runner->CurrentState() != state; ++i) {
            Frame();
        }
        // A fatal assertion returns only from this helper, not from the test that called it, so
        // the caller's next lines still run after a failure here.
        ASSERT_EQ(runner->CurrentState(), state);
    }

    // The runner in the given state, as a contact finds it.
    void Into(const std::string& state)
    {
        // Each action starts from a running runner. A state with no branch below, such as
        // "Running", gets no action and goes straight to the final check.
        Run();
        if (state == "Jumping") {
            runner->Jump();
            // Three frames let the new state show in CurrentState while the jump is still under
            // way; a longer wait could let it end before the contact.
            Frames(3);
        } else if (state == "Sliding") {
            runner->Slide();
            Frames(3);
        } else if (state == "Switching") {
            // The switch goes right, which is why the punch case in EnemyContact expects the right
            // lane. The left side has a test of its own.
            runner->SwitchLaneRight();
            Frames(3);
        }
        ASSERT_EQ(runner->CurrentState(), state);
    }

    // These start at zero for each test, because googletest builds a new fixture object for every
    // test and every parameter.
    int levelCompletes = 0;
    int portalCloses = 0;
    int powerUpsDisabled = 0;

    // Call this once the runner is in its starting state and before the contact, so that events
    // raised while getting there stay out of the counts. A second call would count each event
    // twice.
    void CountEvents()
    {
        // OnLevelComplete belongs to the class, not to one level object, while the callback
        // captures this fixture. The subscription is therefore kept in a member instead of being
        // dropped here.
        counters.push_back(LevelManager::OnLevelComplete.Listen([this] { ++levelCompletes; }));
        counters.push_back(player->OnPortalClose.Listen([this] { ++portalCloses; }));
        counters.push_back(player->disablePowerUp.Listen([this] { ++powerUpsDisabled; }));
    }
    // Declared after the counts, so it is destroyed before them.
    std::vector<Engine::Subscription> counters;
};

// ---- Score and speed clock ----

TEST_F(RunManager, ScoreClockSpawnsTheRunnerAndTicksEveryTenthOfASecondOfRunning)
{
    // The spawn wait ends about 3.15 s after the start (0.25 + 2.9). Five more frames are still
    // short of 0.1 s and leave the score at 0; the sixth completes it and gives the first point.
    StartLevel();
    Seconds(0.25);
    EXPECT_TRUE(RunnerAnimator().GetCurrentAnimatorStateInfo(0).IsName("Spawn"));
    Seconds(2.9);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_EQ(player->Inventory().score, 0);
    // The first tick follows 0.1 s after the spawn wait.
    Frames(5);
    EXPECT_EQ(player->Inventory().score, 0);
    Frame();
    EXPECT_EQ(player->Inventory().score, 1);
    // One second holds ten ticks, so 1 becomes 11.
    Seconds(1.0);
    EXPECT_EQ(player->Inventory().score, 11);

    // The multiplier is the number of points a tick adds: the one tick in the next six frames
    // takes 11 to 16.
    player->scoreMultiplier = 5;
    Frames(6);
    EXPECT_EQ(player->Inventory().score, 16);
}

// One score tick: the score, multiplier and speed set just before it, and the speed expected after
// it. The expected score is computed as scoreBefore plus multiplier.
struct SpeedUpCase {
    const char* name;
    int scoreBefore;
    int multiplier;
    float speedBefore;
    float speedAfter;
};

// googletest finds this by argument lookup and prints the case name in failures, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SpeedUpCase& c, std::ostream* os) { *os << c.name; }

class ScoreSpeedUp : public RunManager, public testing::WithParamInterface<SpeedUpCase> {};

TEST_P(ScoreSpeedUp, OnlyATickLandingOnAMultipleOf600SpeedsUpBelow20)
{
    const SpeedUpCase c = GetParam();
    StartLevel();
    // Stops right at the end of the spawn wait, before the first tick, so the values set below are
    // what that tick works on. The assertion guards this timing.
    Seconds(3.15);
    ASSERT_EQ(player->Inventory().score, 0);
    player->Inventory().score = c.scoreBefore;
    player->scoreMultiplier = c.multiplier;
    runner->minForwardSpeed = c.speedBefore;
    // Six frames are 0.1 s and hold exactly one tick. With more, a second tick would spoil the
    // expected score.
    Frames(6);
    EXPECT_EQ(player->Inventory().score, c.scoreBefore + c.multiplier);
    EXPECT_FLOAT_EQ(player->Speed(), c.speedAfter);
}

// A speed-up adds 0.5 and needs the new score itself to be a multiple of 600. 595 + 5 = 600 takes
// 14 to 14.5, while 598 + 5 = 603 jumps over the mark and changes nothing. 600 + 1 = 601 shows
// that starting on a multiple doesn't count, and at 1200 the speed of 20 is already the top.
INSTANTIATE_TEST_SUITE_P(Ticks, ScoreSpeedUp,
                         testing::Values(SpeedUpCase{"LandsOn600", 599, 1, 19.5f, 20.0f},
                                         SpeedUpCase{"LandsOn1200AtTopSpeed", 1199, 1, 20.0f, 20.0f},
                                         SpeedUpCase{"MultiplierStepsOver600", 598, 5, 14.0f, 14.0f},
                                         SpeedUpCase{"MultiplierLandsOn600", 595, 5, 14.0f, 14.5f},
                                         SpeedUpCase{"NoMultiple", 600, 1, 14.0f, 14.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunManager, ScoreClockWaitsWhilePausedOrTheRunnerStandsAndEndsWhenTheLevelStops)
{
    StartLevel();
    Seconds(3.25);
    ASSERT_EQ(player->Inventory().score, 1);

    level->SetIsPaused(true);
    Seconds(1.0);
    const int paused = player->Inventory().score;
    // A wait already running when the pause begins may still end in one tick, so 1 can become 2
    // but no more during the whole second.
    EXPECT_LE(paused, 2);
    level->SetIsPaused(false);
    Seconds(1.0);
    // One second is worth ten ticks; nine are asked for because the clock may need part of a wait
    // to notice that the pause is over.
    EXPECT_GE(player->Inventory().score, paused + 9);

    runner->StopRunning();
    Frames(2);
    const int dead = player->Inventory().score;
    Seconds(2.0);
    EXPECT_LE(player->Inventory().score, dead + 1);

    // The clock has only been waiting while the runner stood, so a revive makes it count again
    // without a new start.
    player->SaveMe();
    Seconds(1.0);
    EXPECT_GE(player->Inventory().score, dead + 9);

    // A wait running when the level stops still ends in one tick.
    level->SetIsLevelPlaying(false);
    const int stopped = player->Inventory().score;
    Seconds(1.0);
    EXPECT_LE(player->Inventory().score, stopped + 1);
    // Unlike a pause or a fall, a stopped level ends the clock itself.
    EXPECT_FALSE(player->IsScoreClockRunning());
}

// ---- Gestures ----

TEST_F(RunManager, GesturesReachTheRunnerMirroredInTheWitchChase)
{
    Run();
    level->SetIsLevelPlaying(true);
    // Lanes run from -1 on the left over 0 to 1 on the right. This swipe goes from 0 to -1.
    input->ValidateInput(Enums::InputAction::LeftSwipe);
    EXPECT_EQ(runner->CurrentLane(), -1);
    Frames(40);

    // In the chase a left swipe moves right, from -1 to 0, and a right swipe moves back to -1.
    // CurrentLane changes with the gesture itself, so no frames are needed between the two.
    level->SetIsWitchSegment(true);
    input->ValidateInput(Enums::InputAction::LeftSwipe);
    EXPECT_EQ(runner->CurrentLane(), 0);
    input->ValidateInput(Enums::InputAction::RightSwipe);
    EXPECT_EQ(runner->CurrentLane(), -1);
    level->SetIsWitchSegment(false);
    Frames(40);

    input->ValidateInput(Enums::InputAction::UpSwipe);
    EXPECT_TRUE(runner->IsJumping());
    Frames(10);
    input->ValidateInput(Enums::InputAction::DownSwipe);
    EXPECT_EQ(runner->CurrentState(), "Sliding");
}

TEST_F(RunManager, DoubleTapFiresTheRunnersOwnAbilityOnlyWithAFullMeterOutsideTheWitchChase)
{
    Run();
    // After Run the meter isn't full yet, so the tap does nothing.
    player->OnDoubleTap();
    EXPECT_FALSE(Shown("EpicCharge"));

    player->canUseAbility = true;
    level->SetIsWitchSegment(true);
    player->OnDoubleTap();
    EXPECT_FALSE(Shown("EpicCharge"));
    // A tap refused during the chase must not use up the charge; the same charge fires below once
    // the chase is over.
    EXPECT_TRUE(player->canUseAbility);
    level->SetIsWitchSegment(false);

    player->OnDoubleTap();
    EXPECT_FALSE(player->canUseAbility);
    RecordingAbility& ability = PooledAbility(PowerUps::EpicCharge);
    EXPECT_EQ(ability.activations, 1);
    EXPECT_TRUE(player->IsAbilityActive());
    EXPECT_EQ(ability.transform().parent(), &runner->transform());
    EXPECT_EQ(ability.character.get(), runner);

    player->DisableAbility();
    EXPECT_EQ(ability.deactivations, 1);
    EXPECT_FALSE(player->IsAbilityActive());
    // A repeated disable finds no active ability and must not deactivate the pooled one a second
    // time.
    player->DisableAbility();
    EXPECT_EQ(ability.deactivations, 1);
}

TEST_F(RunManager, TheSpecialAbilityIsTakenFromThePoolAgainInTheNextRun)
{
    Run();
    player->canUseAbility = true;
    player->OnDoubleTap();
    ASSERT_TRUE(player->IsAbilityActive());

    // The ability rode on the runner and went with it.
    player->UnloadCharacter();
    // Gives the unloaded runner a frame to be destroyed before the next run loads a new one.
    Frame();
    Run();
    player->canUseAbility = true;
    player->OnDoubleTap();
    EXPECT_TRUE(player->IsAbilityActive());
    EXPECT_EQ(PooledAbility(PowerUps::EpicCharge).transform().parent(), &runner->transform());
}

// ---- Obstacle contacts ----

struct ObstacleCase {
    // The case name doubles as the test name suffix, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* state;
    // Names the states that get past the obstacle, separated by commas when there are several, or
    // a water tag.
    const char* tag;
    PowerUps protection;
    bool dies;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class ObstacleContact : public RunManager, public testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleContact, TheTagPassesTheRunnersStateUnlessWaterOrProtected)
{
    const ObstacleCase c = GetParam();
    Into(c.state);
    CountEvents();
    if (c.protection != PowerUps::None) {
        Activate(c.protection);
    }
    Collider& obstacle = TaggedCollider(c.tag);

    // The return value says whether this contact killed the runner, not whether it touched
    // anything.
    EXPECT_EQ(player->OnObstacleTriggered(obstacle), c.dies);
    EXPECT_EQ(player->IsDying(), c.dies);
    EXPECT_EQ(Shown("DustEffect"), c.dies);
    // A pass counts as protected only if a power-up took the hit. Magneto is active in its case
    // but absorbs nothing, so it is left out; a pass by state has no protection at all and must
    // cost no power-up.
    const bool protectedPass = !c.dies && c.protection != PowerUps::None && c.protection != PowerUps::Magneto;
    EXPECT_EQ(powerUpsDisabled, protectedPass ? 1 : 0);
    EXPECT_EQ(Shown("CollisionEffect"), protectedPass && c.protection == PowerUps::Armor);
    EXPECT_EQ(runner->IsDead(), c.dies);
    Frames(2);
    EXPECT_EQ(runner->IsDead(), c.dies);
    EXPECT_EQ(player->Inventory().enemiesKilled, 0);
}

// Water is decided before state and protection: "RunningWater" kills a running runner although the
// tag contains its state, and neither cape nor armor helps. Otherwise the state must appear in the
// tag, so "Jumping,Sliding" lets a slide through but stops a run. Armor or cape then saves a
// runner whose state doesn't match.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObstacleContact,
    testing::Values(ObstacleCase{"RunningThroughRunning", "Running", "Running", PowerUps::None, false},
                    ObstacleCase{"RunningIntoJumpingSliding", "Running", "Jumping,Sliding", PowerUps::None, true},
                    ObstacleCase{"SlidingUnderJumpingSliding", "Sliding", "Jumping,Sliding", PowerUps::None, false},
                    ObstacleCase{"JumpingOverJumping", "Jumping", "Jumping", PowerUps::None, false},
                    ObstacleCase{"SwitchingIntoJumping", "Switching", "Jumping", PowerUps::None, true},
                    ObstacleCase{"SwitchingThroughSwitching", "Switching", "Switching", PowerUps::None, false},
                    ObstacleCase{"JumpingIntoThePlayerTag", "Jumping", "Player", PowerUps::None, true},
                    ObstacleCase{"ArmorAbsorbs", "Running", "Obstacle", PowerUps::Armor, false},
                    ObstacleCase{"CapeAbsorbsWithoutShield", "Running", "Obstacle", PowerUps::MightyCape, false},
                    ObstacleCase{"MagnetoProtectsNothing", "Running", "Obstacle", PowerUps::Magneto, true},
                    ObstacleCase{"WaterDrownsTheRunning", "Running", "RunningWater", PowerUps::None, true},
                    ObstacleCase{"WaterDrownsTheFlying", "Running", "Water", PowerUps::MightyCape, true},
                    ObstacleCase{"WaterDrownsTheArmored", "Jumping", "JumpingWater", PowerUps::Armor, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunManager, ObstaclesLeaveAStandingOrDeadRunnerAlone)
{
    Load();
    // The runner is loaded but not yet running, so even water, which no protection survives, has
    // no effect.
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Water")));
    EXPECT_FALSE(player->IsDying());

    Run();
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Water")));
}

// ---- Enemy contacts ----

struct EnemyCase {
    const char* name;
    const char* state;
    // A moving enemy can't be kicked: the same jump that defeats a static one is fatal here unless
    // a power-up protects.
    bool moving;
    PowerUps protection;
    bool dies;
    const char* effect; // shown on the runner besides the dust
    // Empty means the lane isn't checked for this case.
    std::optional<CurveOnLane> curve;
};

void PrintTo(const EnemyCase& c, std::ostream* os) { *os << c.name; }

class EnemyContact : public RunManager, public testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyContact, DecidesWhoFallsAndCountsEveryDefeat)
{
    const EnemyCase c = GetParam();
    Into(c.state);
    CountEvents();
    if (c.protection != PowerUps::None) {
        Activate(c.protection);
    }
    // Set beforehand so that reading false afterwards proves the contact cleared it.
    RunnerAnimator().SetBool("canAttack", true);
    // Both counts are compared as differences, since the counters may already stand above zero.
    const int vibrations = Handheld::VibrationCount();
    const int shakes = camera->ShakeCount();

    EXPECT_EQ(player->OnEnemyTriggered(TaggedCollider("Enemy"), c.moving), c.dies);
    EXPECT_FALSE(RunnerAnimator().GetBool("canAttack"));
    EXPECT_EQ(player->Inventory().enemiesKilled, c.dies ? 0 : 1);
    EXPECT_EQ(player->IsDying(), c.dies);
    if (c.effect != nullptr) {
        EXPECT_TRUE(Shown(c.effect));
        EXPECT_EQ(Pooled(c.effect)->transform().parent(), &runner->transform());
    }
    if (c.curve) {
        EXPECT_EQ(player->CurveOnLane(), *c.curve);
    }
    // The null test comes first because a string can't be built from a null pointer, and the
    // strings are needed because comparing two char pointers with == would compare addresses.
    const bool kicked = c.effect != nullptr && (std::string(c.effect) == "Kick" || std::string(c.effect) == "Punch");
    // The dust of a fall or an absorbed hit stays where it rose.
    EXPECT_EQ(Shown("DustEffect"), !kicked);
    EXPECT_EQ(Pooled("DustEffect")->transform().parent(), &pools->transform());
    EXPECT_EQ(camera->ShakeCount() - shakes, kicked ? 1 : 0);
    EXPECT_EQ(Handheld::VibrationCount() - vibrations, kicked ? 1 : 0);
    if (kicked) {
        EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 2.0f);
    }
    // Only an absorbed hit uses up the power-up. Armor against a static enemy gives 1; a kick, a
    // punch or a death gives 0.
    EXPECT_EQ(powerUpsDisabled, !c.dies && !kicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EnemyContact,
    testing::Values(
        EnemyCase{"RunningIntoStatic", "Running", false, PowerUps::None, true, nullptr, CurveOnLane::SameLaneEnemy},
        EnemyCase{"ArmorAbsorbsStatic", "Running", false, PowerUps::Armor, false, "CollisionEffect",
                  CurveOnLane::SameLaneEnemy},
        EnemyCase{"JumpingKicksStatic", "Jumping", false, PowerUps::None, false, "Kick", CurveOnLane::SameLaneEnemy},
        EnemyCase{"SlidingKicksStatic", "Sliding", false, PowerUps::None, false, "Kick", CurveOnLane::SameLaneEnemy},
        EnemyCase{"SwitchingRightPunches", "Switching", false, PowerUps::None, false, "Punch",
                  CurveOnLane::RightLaneEnemy},
        EnemyCase{"JumpingIntoMoving", "Jumping", true, PowerUps::None, true, nullptr, std::nullopt},
        EnemyCase{"CapePassesMoving", "Jumping", true, PowerUps::MightyCape, false, nullptr,
                  CurveOnLane::SameLaneEnemy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunManager, WithVibrationOffAKickShakesTheCameraButNotTheDevice)
{
    PlayerData::SetEnableVibration(false);
    Into("Jumping");
    const int vibrations = Handheld::VibrationCount();
    const int shakes = camera->ShakeCount();
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), false));
    EXPECT_EQ(camera->ShakeCount() - shakes, 1);
    EXPECT_EQ(Handheld::VibrationCount(), vibrations);
}

// Mirrors the SwitchingRightPunches case, which can't cover this side because Into only switches
// right.
TEST_F(RunManager, APunchWhileSwitchingLeftSendsTheEnemyLeft)
{
    Run();
    runner->SwitchLaneLeft();
    Frames(3);
    ASSERT_TRUE(runner->IsSwitching());
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), false));
    EXPECT_EQ(player->CurveOnLane(), CurveOnLane::LeftLaneEnemy);
    EXPECT_TRUE(Shown("Punch"));
}

// An enemy that catches up with a fallen runner, or meets one not yet running, must not start a
// second death: the revive screen, the level completion and the saved speed would run twice.
TEST_F(RunManager, AnEnemyMeetingADeadOrStandingRunnerStartsNoSecondDeath)
{
    Load();
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), true));
    EXPECT_FALSE(player->IsDying());
    EXPECT_FALSE(runner->IsDead());

    Run();
    CountEvents();
    level->SetIsWinSegment(true);
    ASSERT_TRUE(player->OnEnemyTriggered(TaggedCollider("Enemy"), false));
    EXPECT_EQ(levelCompletes, 1);
    // Drops the sound of the first death, so a defeat sound found later could only come from a
    // second one.
    AudioPlayLog::Clear();
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), true));
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    // Outlasts the two seconds after which a death finishes, so a late second completion would
    // show up too.
    Seconds(2.5);
    EXPECT_EQ(levelCompletes, 1);
    EXPECT_THAT(Sounds(), Not(Contains("Toran_Defeat")));
}

TEST_F(RunManager, TwoLethalContactsInOneStepStartOneDeath)
{
    Run();
    runner->minForwardSpeed = 16.0f;
    AudioPlayLog::Clear();
    EXPECT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), true));
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Water")));
    // ElementsAre demands this one sound and no other, so a second death would fail even with the
    // same sound.
    EXPECT_THAT(Sounds(), ElementsAre("Toran_Defeat"));
    // Still the speed from before the fall after all three contacts; the revive relies on it.
    EXPECT_FLOAT_EQ(runner->currentForwardSpeed, 16.0f);
}

// ---- Death and revive ----

TEST_F(RunManager, DeathHidesTheHudAndTheAbilitiesAndEndsTheWitchChaseTwoSecondsLater)
{
    Run();
    CountEvents();
    RecordingAbility& magnet = Activate(PowerUps::Magneto);
    player->scoreMultiplier = 5;
    level->SetIsWitchSegment(true);
    level->SetIsCameraRotating(true);
    // Starts a turn toward the back view, so that the front rotation expected at the end can only
    // come from the death itself.
    Tweens::Rotate(followTarget->transform(), Constants::FollowTargetBackRotation, 2.0f);

    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    EXPECT_FLOAT_EQ(hudCanvas->alpha(), 0.0f);
    EXPECT_FALSE(magnet.gameObject().activeSelf());
    // The ability is hidden with its object and dropped from the active list without its
    // deactivation being called.
    EXPECT_EQ(magnet.deactivations, 0);
    EXPECT_TRUE(player->activeAbility.empty());
    EXPECT_EQ(player->scoreMultiplier, 1);
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);

    // 1.9 s is just before the two-second mark and 2.1 s just after it, which pins down the moment
    // the chase ends.
    Seconds(1.9);
    EXPECT_TRUE(level->IsWitchSegment());
    EXPECT_EQ(portalCloses, 0);
    Seconds(0.2);
    EXPECT_FALSE(level->IsWitchSegment());
    EXPECT_FALSE(level->IsCameraRotating());
    EXPECT_EQ(portalCloses, 1);
    EXPECT_FALSE(Tweens::IsTweening(followTarget->transform()));
    EXPECT_EQ(followTarget->transform().eulerAngles(), Constants::FollowTargetFrontRotation);
    EXPECT_EQ(levelCompletes, 0);
    EXPECT_FALSE(player->IsDying());
}

TEST_F(RunManager, DeathInTheWinSegmentCompletesTheLevelAtOnce)
{
    Run();
    CountEvents();
    level->SetIsWinSegment(true);
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    // Checked with no frame in between: the completion happens inside the contact call. Outside
    // the win segment a death raises no completion.
    EXPECT_EQ(levelCompletes, 1);
}

TEST_F(RunManager, ReviveStandsTheRunnerOnTheGroundAtItsSavedSpeed)
{
    Run();
    runner->Jump();
    // Ten frames into the jump the runner is in the air, so the height of 0 after SaveMe shows
    // that the revive put it down.
    Frames(10);
    runner->minForwardSpeed = 20.0f;
    ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    Seconds(2.0);
    player->SaveMe();
    EXPECT_FLOAT_EQ(RunnerPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(player->Speed(), 20.0f);
    Frames(2);
    EXPECT_TRUE(runner->IsRunning());

    // Gestures pass the input gate again, which drops them while the speed reads 0.
    level->SetIsLevelPlaying(true);
    input->ValidateInput(Enums::InputAction::RightSwipe);
    EXPECT_EQ(runner->CurrentLane(), 1);
}

// ---- Origin, effects, relays ----

TEST_F(RunManager, ResetOriginRaisesItsEventBeforeTheRunnerMovesBack)
{
    Run();
    runner->SwitchLaneRight();
    Frames(60);
    const Vector3 before = RunnerPosition();
    ASSERT_GT(before.z, 10.0f);
    // Filled by the listener with the position at the moment of the event. It must equal the old
    // z, so listeners can still read how far the runner had come.
    float seenZ = 0.0f;
    player->OnResetOrigin.Subscribe([this, &seenZ] { seenZ = player->Position().z; });
    player->ResetOrigin();
    EXPECT_FLOAT_EQ(seenZ, before.z);
    EXPECT_FLOAT_EQ(RunnerPosition().z, 0.0f);
    // Only z returns to 0; the lane offset in x stays as it was.
    EXPECT_FLOAT_EQ(RunnerPosition().x, before.x);
    EXPECT_EQ(followTarget->transform().position(), Vector3(0.0f, 2.0f, -4.0f));
}

TEST_F(RunManager, CollectEffectsRideOnTheRunnerAndOverlappingShowsKeepThemUp)
{
    Run();
    player->PlayCollectEffect("DustEffect", 0.25f);
    EXPECT_EQ(Pooled("DustEffect")->transform().parent(), &runner->transform());
    Frames(10);
    // 0.25 s is 15 frames. The first show would end at frame 15, but this one starts at frame 10
    // and lasts to frame 25. So the effect is still up at frame 20 and gone at frame 26.
    player->PlayCollectEffect("DustEffect", 0.25f);
    Frames(10);
    EXPECT_TRUE(Shown("DustEffect"));
    Frames(6);
    EXPECT_FALSE(Shown("DustEffect"));
    EXPECT_TRUE(player->ShownEffects().empty());

    player->PlayCollectEffect("Kick", 1.0f);
    player->StopVfxEffect("Kick");
    EXPECT_FALSE(Shown("Kick"));
}

TEST_F(RunManager, MoveOnCentreLaneTakesOneStepTowardTheMiddle)
{
    Run();
    runner->SwitchLaneRight();
    Frames(60);
    player->MoveOnCentreLane();
    EXPECT_EQ(runner->CurrentLane(), 0);
    Frames(60);
    // Already in the middle, so the call must not carry the runner on to lane -1.
    player->MoveOnCentreLane();
    EXPECT_EQ(runner->CurrentLane(), 0);
}

TEST_F(RunManager, DashAndPunchArmingRelaysToTheRunner)
{
    Run();
    player->OnEnableDashMode(1);
    EXPECT_EQ(runner->enemyLane, 1);
    player->OnEnablePunchMode();
    EXPECT_TRUE(RunnerAnimator().GetBool("canPunch"));
    player->OnDisableDashPunchMode();
    EXPECT_FALSE(RunnerAnimator().GetBool("canPunch"));
    // Disarming sets a value outside the lanes -1 to 1, so it can't match a real lane.
    EXPECT_EQ(runner->enemyLane, -2);
}

TEST_F(RunManager, UnloadRemovesTheRunnerAndPutsTheFollowTargetBack)
{
    Run();
    Activate(PowerUps::Magneto);
    Frames(30);
    // Makes sure the target has really moved; otherwise the check after the unload would pass
    // without anything being put back.
    ASSERT_NE(followTarget->transform().position(), Vector3(0.0f, 2.0f, -4.0f));
    // Taken before the unload, while runner still leads to the object. The Ref built from it reads
    // false once the object is destroyed, which has happened by the next frame.
    GameObject* copy = &runner->gameObject();
    player->UnloadCharacter();
    EXPECT_FALSE(player->HasCharacter());
    EXPECT_TRUE(player->activeAbility.empty());
    EXPECT_EQ(followTarget->transform().position(), Vector3(0.0f, 2.0f, -4.0f));
    Ref<GameObject> gone(copy);
    Frame();
    EXPECT_FALSE(gone);
}

// With no runner loaded (between runs, or before the first), every query answers a neutral value and
// every relay, contact and gesture does nothing.
TEST_F(RunManager, EverythingIsSafeWhileNoRunnerIsLoaded)
{
    EXPECT_FALSE(player->HasCharacter());
    EXPECT_EQ(player->CharacterTransform(), nullptr);
    EXPECT_EQ(player->Position(), Vector3::zero());
    EXPECT_FALSE(player->IsDead());
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
    EXPECT_FALSE(player->IsAbilityActive());
    EXPECT_EQ(player->PlayerAbility(), PowerUps::None);

    player->canUseAbility = true;
    player->OnDoubleTap();
    player->OnSwipeLeft();
    player->OnSwipeRight();
    player->OnSwipeUp();
    player->OnSwipeDown();
    EXPECT_FALSE(player->OnEnemyTriggered(TaggedCollider("Enemy"), true));
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Water")));
    player->PlayCollectEffect("DustEffect", 0.5f);
    player->SaveMe();
    player->ResetOrigin();
    player->MoveOnCentreLane();
    player->TriggerSequence(Enums::AnimationSequence::Spawn);
    player->Victory();
    player->OnThrow();
    player->OnEnableDashMode(1);
    player->OnEnablePunchMode();
    player->OnDisableDashPunchMode();
    player->DisableAbility();
    player->UnloadCharacter();
    level->SetIsLevelPlaying(true);
    player->StartRunning();
    // Longer than the roughly 3.25 s a loaded runner needs for its first point, so an empty
    // inventory shows that no score clock got going.
    Seconds(4.0);

    EXPECT_EQ(player->Inventory(), Inventory{});
    EXPECT_FALSE(player->IsDying());
    EXPECT_FALSE(Shown("DustEffect"));
    EXPECT_FALSE(Shown("EpicCharge"));
    EXPECT_EQ(followTarget->transform().position(), Vector3(0.0f, 2.0f, -4.0f));
}

TEST_F(RunManager, ACharacterWithoutATemplateLoadsNothing)
{
    PlayerData::SetCurrentCharacter("Nobody");
    auto init = player->Initialize();
    // The coroutine handle is moved in, as StartCoroutine takes it over. The checks follow with no
    // frame between, so loading is decided in the first stretch of the coroutine.
    player->StartCoroutine(std::move(init));
    EXPECT_FALSE(player->HasCharacter());
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
}

TEST_F(RunManager, InitializeStartsAFreshRunWithTheSavedCharacter)
{
    // Leaves something behind from an earlier run, so the comparison with an empty Inventory shows
    // that Initialize clears it.
    player->Inventory().coins = 7;
    player->StartCoroutine(player->Initialize());
    ASSERT_TRUE(player->HasCharacter());
    EXPECT_EQ(player->GetCharacter()->gameObject().name(), "Toran");
    EXPECT_EQ(player->CharacterTransform()->parent(), &player->transform());
    EXPECT_EQ(player->Inventory(), Inventory{});
    EXPECT_FLOAT_EQ(player->Speed(), StartSpeed);
}

} // namespace
