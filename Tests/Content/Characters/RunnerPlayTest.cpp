/*
 * These tests put a runner on a bare track and check its states, lanes, collisions and death
 * without booting a home scene. The fixture registers the content's characters and effect
 * templates, creates the managers and finally activates the player. Each test loads its own
 * character and stores it in the shared runner pointer before using RunTo. The first test steers
 * by simulated touches, while the others call the runner's moves directly.
 */
#include "App/Finger.h"
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using testing::Contains;

namespace {

// Counts the runner's contacts with its object.
class ContactCounter : public Component {
public:
    // Counts entries into the trigger, not frames spent inside it, so one pass over an obstacle
    // gives 1.
    int contacts = 0;

protected:
    void OnTriggerEnter(Collider& other) override { contacts += other.CompareTag("Player") ? 1 : 0; }
};

// A flat three-lane track with the run managers, the content's runner and its animator; gestures
// come from simulated touches read by the input manager.
class RunnerPlay : public Testing::SaveDataFixture {
protected:
    // The same keys name the templates and the pools that refer to them, so an effect added here
    // is set up in both places.
    static inline const std::vector<std::string> Effects = {"Jump", "DashLeft", "DashRight", "DustEffect"};

    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterCharacters();
        for (const std::string& key : Effects) {
            // The key is captured by value because the factory can run after the loop variable is
            // gone.
            Resources::RegisterTemplate(key, [key]() -> GameObject& {
                GameObject& go = GameObject::Create(key);
                go.SetActive(false);
                return go;
            });
        }
        level = &GameObject::Create("LevelManager").AddComponent<LevelManager>();
        GameObject::Create("InputManager").AddComponent<InputManager>();
        GameObject::Create("CameraManager").AddComponent<CameraManager>();
        GameObject& sound = GameObject::Create("AudioManager");
        // Both sources are on the object before the manager is added, so it can find them from the
        // start.
        sound.AddComponent<AudioSource>();
        sound.AddComponent<AudioSource>();
        sound.AddComponent<AudioManager>();
        auto& pools = GameObject::Create("Spawnner").AddComponent<Spawnner>();
        for (const std::string& key : Effects) {
            pools.vfxPrefabData.push_back({key, {key}});
        }
        followTarget = &GameObject::Create("FollowTarget");
        GameObject& playerObject = GameObject::Create("Player");
        // The player stays inactive until its follow target is assigned, so whatever runs on
        // activation already finds the target.
        playerObject.SetActive(false);
        player = &playerObject.AddComponent<Player>();
        player->followTarget.Reset(followTarget);
        playerObject.SetActive(true);
    }

    // An obstacle across one lane: its tag says which runner states pass it.
    ContactCounter& PlaceObstacle(const std::string& tag, int lane, float z)
    {
        GameObject& go = GameObject::Create("Obstacle " + tag);
        go.SetTag(tag);
        // Lanes are 1.25 apart around the centre: lane -1 stands at x = -1.25, lane 0 at 0 and
        // lane 1 at 1.25.
        go.transform().SetPosition({1.25f * static_cast<float>(lane), 0.0f, z});
        auto& box = go.AddComponent<BoxCollider>();
        box.SetCenter({0.0f, 0.5f, 0.0f});
        // With the centre raised by 0.5, the box covers heights 0 to 1. Its width of 1.2 stays
        // under the lane spacing: in lane 1 it covers x from 0.65 to 1.85, clear of a box in lane
        // 0, which ends at 0.6.
        box.SetSize({1.2f, 1.0f, 0.5f});
        go.AddComponent<StaticObstacle>();
        return go.AddComponent<ContactCounter>();
    }

    // A finger down, dragged by `delta` pixels, lifted: one frame each.
    // The player's own finger, one touch a frame.
    void Swipe(App::Finger::Swipe direction)
    {
        finger.SwipeTo(direction);
        while (finger.Busy()) {
            // The touch is fed before the frame that reads it; each pass gives the input manager
            // one step of the gesture, until the finger has nothing left to do.
            finger.Feed();
            Frame();
        }
    }

    // Steps until the runner reaches `z` (or dies on the way), at most `limit` frames.
    void RunTo(float z, int limit = 600)
    {
        // Needs the runner pointer to be set already. It returns silently on arrival, on death or
        // at the frame limit, so callers check afterwards which of these happened.
        for (int i = 0; i < limit && runner->transform().position().z < z && !player->IsDead(); ++i) {
            Frame();
        }
    }

    App::Finger finger;
    LevelManager* level = nullptr;
    Player* player = nullptr;
    // Null until a test has loaded the character and fetched it from the player.
    Character* runner = nullptr;
    GameObject* followTarget = nullptr;
};

// Both obstacles stand in lane 1, so the runner has to switch lanes first to meet them at all. It
// jumps the first and runs into the second.
TEST_F(RunnerPlay, TheRunnerStartsSwitchesJumpsAndDiesOnAnObstacleItDoesNotPass)
{
    const ContactCounter& hurdle = PlaceObstacle("Jumping", 1, 30.0f);
    const ContactCounter& bar = PlaceObstacle("Sliding", 1, 60.0f);
    player->StartCoroutine(player->Initialize());
    // Fetched right after the coroutine is started, so the character must already exist once its
    // first step has run.
    runner = player->GetCharacter();
    ASSERT_NE(runner, nullptr);
    level->SetIsLevelPlaying(true);
    player->StartRunning();

    // Spawning: the runner stands, and gestures are not yet taken.
    Seconds(1.0);
    EXPECT_EQ(runner->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(runner->transform().position().z, 0.0f);
    // That makes three seconds since the start, past the spawn sequence of about 2.5 seconds; the
    // check above falls well inside it.
    Seconds(2.0);
    ASSERT_TRUE(runner->IsRunning());

    Swipe(App::Finger::Swipe::Right);
    EXPECT_TRUE(log.Contains("Swiped Right"));
    // The lane number changes with the swipe, while the body needs time to move over; its x
    // position is therefore checked half a second later.
    EXPECT_EQ(runner->CurrentLane(), 1);
    Seconds(0.5);
    EXPECT_NEAR(runner->transform().position().x, 1.25f, 0.05f);
    EXPECT_TRUE(runner->IsRunning());

    // Over the hurdle that only a jumping runner passes.
    RunTo(26.5f);
    Swipe(App::Finger::Swipe::Up);
    EXPECT_TRUE(log.Contains("Swiped Up"));
    EXPECT_TRUE(runner->IsJumping());
    RunTo(40.0f);
    // Touching the hurdle is expected, as the box is a trigger. What saves the runner is being in
    // the jumping state at that contact.
    EXPECT_EQ(hurdle.contacts, 1);
    ASSERT_FALSE(player->IsDead());
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_NEAR(runner->transform().position().y, 0.0f, 1e-4f);

    // Into the bar that only a sliding runner passes.
    const int scoreBefore = player->Inventory().score;
    // The target lies beyond the bar, so the loop normally ends through the runner's death, not
    // its position.
    RunTo(70.0f);
    ASSERT_TRUE(player->IsDead());
    EXPECT_EQ(bar.contacts, 1);
    // The bar's front face is at 60 - 0.25 = 59.75. Taking off another 0.35 gives 59.4, so a stop
    // between 59.1 and 59.7 is accepted.
    EXPECT_NEAR(runner->transform().position().z, 60.0f - 0.25f - 0.35f, 0.3f);
    EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
    EXPECT_GT(player->Inventory().score, scoreBefore);
    EXPECT_THAT(AudioPlayLog::Clips(), Contains("Toran_Defeat"));

    // The fallen runner stays down and its score stands still.
    Seconds(1.0);
    // Read a second after the death, so the comparison covers a period in which the score should
    // already be still.
    const int dead = player->Inventory().score;
    Seconds(1.0);
    EXPECT_EQ(player->Inventory().score, dead);
    EXPECT_EQ(runner->CurrentState(), "Dead");
    Swipe(App::Finger::Swipe::Right);
    EXPECT_EQ(runner->CurrentLane(), 1);
}

// Pairs a move with the state expected two frames after it. Moves that do not leave the running
// state name "Running" here. The function pointer accepts only lambdas without captures.
struct MoveCase {
    const char* name;
    void (*perform)(Character&);
    const char* during;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class RunnerAnimatorMoves : public RunnerPlay, public testing::WithParamInterface<MoveCase> {};

// Loads the character directly and triggers the spawn itself, so the moves are tested without a
// playing level or input.
TEST_P(RunnerAnimatorMoves, EveryMoveLeadsBackToRunning)
{
    const MoveCase c = GetParam();
    player->LoadCharacter();
    runner = player->GetCharacter();
    runner->TriggerSequence(Enums::AnimationSequence::Spawn);
    Seconds(3.0);
    ASSERT_TRUE(runner->IsRunning());

    c.perform(*runner);
    Frames(2);
    EXPECT_EQ(runner->CurrentState(), c.during);
    // Long enough for each listed move to finish; a state that failed to return to running would
    // still show here.
    Seconds(1.5);
    EXPECT_EQ(runner->CurrentState(), "Running");
}

INSTANTIATE_TEST_SUITE_P(Moves, RunnerAnimatorMoves,
                         testing::Values(MoveCase{"Jump", [](Character& r) { r.Jump(); }, "Jumping"},
                                         MoveCase{"Slide", [](Character& r) { r.Slide(); }, "Sliding"},
                                         MoveCase{"SwitchLeft", [](Character& r) { r.SwitchLaneLeft(); }, "Switching"},
                                         MoveCase{"SwitchRight", [](Character& r) { r.SwitchLaneRight(); },
                                                  "Switching"},
                                         MoveCase{"Kick", [](Character& r) { r.Throw(); }, "Running"},
                                         MoveCase{"Roll",
                                                  [](Character& r) {
                                                      // Switched on and off within one call, before a
                                                      // frame passes, so the runner must be found running
                                                      // at both checks.
                                                      r.Roll(true);
                                                      r.Roll(false);
                                                  },
                                                  "Running"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike an ordinary jump, which is back to running within 1.5 seconds, victory must still report
// "Jumping" after two seconds, with the runner on the ground.
TEST_F(RunnerPlay, VictoryJumpsAndDeathFallsInTheStatesTheRunnerReads)
{
    player->LoadCharacter();
    runner = player->GetCharacter();
    runner->TriggerSequence(Enums::AnimationSequence::Spawn);
    Seconds(3.0);
    runner->Victory();
    Frames(2);
    EXPECT_EQ(runner->CurrentState(), "Jumping");
    Seconds(2.0);
    EXPECT_EQ(runner->CurrentState(), "Jumping");
    EXPECT_NEAR(runner->transform().position().y, 0.0f, 1e-4f);

    // Set before the runner stops, because this flag leads to the backward fall. The animator clip
    // is then "DeathBackward", while the runner still reports the plain state "Dead".
    level->SetIsWitchSegment(true);
    runner->StopRunning();
    Frames(2);
    EXPECT_TRUE(runner->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("DeathBackward"));
    EXPECT_EQ(runner->CurrentState(), "Dead");
}

} // namespace
