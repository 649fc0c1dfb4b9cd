#include "Support/EngineFixture.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// A runner-like controller: Spawn leads into Running at its end; jump, lane switch and death.
RuntimeAnimatorController& MakeRunnerController()
{
    auto& c = Resources::AddAsset<RuntimeAnimatorController>("RunnerController");
    c.AddParameter("run", Type::Trigger);
    c.AddParameter("jump", Type::Trigger);
    c.AddParameter("death", Type::Trigger);
    c.AddParameter("horizontal", Type::Int);
    c.AddParameter("deathBool", Type::Bool);
    c.AddParameter("blend", Type::Float).defaultFloat = 0.5f;

    AnimatorControllerLayer& base = c.AddLayer("Base Layer");
    base.AddState("Idle", 1.0f, true);
    AnimatorState& spawn = base.AddState("Spawn", 2.0f);
    AnimatorState& running = base.AddState("Running", 0.8f, true);
    running.rootMotionVelocity = {0.0f, 0.0f, 6.0f};
    AnimatorState& jump = base.AddState("Jump", 0.5f);
    jump.tag = "Jumping";
    jump.rootMotionVelocity = {0.0f, 0.0f, 3.0f};
    AnimatorState& left = base.AddState("SwitchLeft", 0.3f);
    left.tag = "SwitchLane";
    base.AddState("Death", 1.0f).tag = "Death";
    base.AddState("Story_1", 4.0f);
    base.defaultState = "Idle";

    spawn.AddTransition("Running").SetExitTime(1.0f);
    running.AddTransition("Jump").AddCondition(Mode::If, 0.0f, "jump");
    running.AddTransition("SwitchLeft").AddCondition(Mode::Equals, -1.0f, "horizontal").SetDuration(0.25f);
    jump.AddTransition("Running").SetExitTime(1.0f);
    left.AddTransition("Running").SetExitTime(0.9f).AddCondition(Mode::Equals, 0.0f, "horizontal");
    base.AddAnyStateTransition("Death").AddCondition(Mode::If, 0.0f, "death").SetCanTransitionToSelf(false);
    return c;
}

// Takes the root motion itself, as the runner does, and keeps what it saw.
class RootMotionTaker : public Component {
public:
    std::vector<float> seenZ;
    bool takes = true;

protected:
    bool OnAnimatorMove() override
    {
        seenZ.push_back(GetComponent<Animator>()->deltaPosition().z);
        return takes;
    }
};

class AnimatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        controller = &MakeRunnerController();
        GameObject& go = GameObject::Create("Toran");
        animator = &go.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name(); }

    // Frames until the base layer leaves `state` (at most `limit`).
    int FramesIn(const std::string& state, int limit = 1000)
    {
        int frames = 0;
        while (Current() == state && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    RuntimeAnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLeavesAStateAtItsExitTime)
{
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash(), Animator::StringToHash("Idle"));

    animator->Play("Spawn");
    EXPECT_EQ(Current(), "Idle"); // a play takes effect in the next animation step
    Frame();
    EXPECT_EQ(Current(), "Spawn");
    // 2 s at 60 frames per second: the frame of the play and 119 more.
    EXPECT_EQ(FramesIn("Spawn"), 119);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Running"));
    EXPECT_FLOAT_EQ(info.length(), 0.8f);
    EXPECT_TRUE(info.loop());
}

TEST_F(AnimatorTest, TriggersAreUsedUpByTheTransitionAndWaitUntilOneTakesThem)
{
    animator->Play("Running");
    Frame();
    animator->SetTrigger("jump");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Jumping"));
    // 0.5 s of Jump, then back to Running, and the used trigger does not jump again.
    EXPECT_EQ(FramesIn("Jump"), 30);
    Frames(60);
    EXPECT_EQ(Current(), "Running");

    // Set while no transition can use it, it stays set until one can.
    animator->Play("Spawn");
    Frame();
    animator->SetTrigger("jump");
    Frames(60);
    EXPECT_EQ(Current(), "Spawn");
    Frames(60);
    EXPECT_EQ(Current(), "Jump");

    animator->Play("Running");
    Frame();
    animator->SetTrigger("jump");
    animator->ResetTrigger("jump");
    Frames(5);
    EXPECT_EQ(Current(), "Running");
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilTheFadeEnds)
{
    animator->Play("Running");
    Frame();
    animator->SetInteger("horizontal", -1);
    Frame();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Running");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("SwitchLane"));
    // A transition that fires starts its 0.25 s fade at the end of that step: 15 frames more.
    EXPECT_EQ(FramesIn("Running"), 15);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("SwitchLane"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name().empty());

    // Exit time 0.9 with a condition: it waits past the exit time until the condition holds.
    Frames(40);
    EXPECT_EQ(Current(), "SwitchLeft");
    animator->SetInteger("horizontal", 0);
    Frame();
    EXPECT_EQ(Current(), "Running");

    // A normalized cross-fade lasts that part of the current state's length: 0.5 x 0.8 s = 24 frames,
    // the first of them the step that takes the request.
    animator->CrossFade("Story_1", 0.5f);
    Frame();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(FramesIn("Running"), 23);
    EXPECT_EQ(Current(), "Story_1");
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndDoesNotRestartItself)
{
    animator->Play("Running");
    Frame();
    animator->SetInteger("horizontal", -1);
    Frames(3); // in the middle of the cross-fade to the lane switch
    animator->SetTrigger("death");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Death"));
    EXPECT_FALSE(animator->IsInTransition(0));
    Frames(30);
    animator->SetTrigger("death");
    Frame();
    // Death began at the end of its step: 31 frames of 1 s since, not restarted by the second trigger.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 31.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlaybackSpeedAndUpdateModeSetTheClock)
{
    struct Case {
        const char* what;
        float speed;
        AnimatorUpdateMode mode;
        float timeScale;
        int framesInSpawn;
    };
    const Case cases[] = {
        {"normal", 1.0f, AnimatorUpdateMode::Normal, 1.0f, 119},
        {"double speed", 2.0f, AnimatorUpdateMode::Normal, 1.0f, 59},
        {"slow motion", 1.0f, AnimatorUpdateMode::Normal, 0.5f, 239},
        {"unscaled at time scale 0", 1.0f, AnimatorUpdateMode::UnscaledTime, 0.0f, 119},
        {"scaled at time scale 0", 1.0f, AnimatorUpdateMode::Normal, 0.0f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator->SetSpeed(c.speed);
        animator->SetUpdateMode(c.mode);
        Time::SetTimeScale(c.timeScale);
        animator->Play("Spawn");
        Frame();
        EXPECT_EQ(FramesIn("Spawn"), c.framesInSpawn);
    }
}

TEST_F(AnimatorTest, RootMotionMovesTheTransformUnlessAComponentTakesIt)
{
    Transform& t = animator->transform();
    t.SetEulerAngles({0.0f, 180.0f, 0.0f});
    animator->SetApplyRootMotion(true);
    animator->Play("Running");
    Frames(60);
    // 6 units/s along the object's forward, which faces -z here.
    EXPECT_NEAR(t.position().z, -6.0f, 1e-3f);
    EXPECT_NEAR(animator->velocity().z, -6.0f, 1e-3f);

    RootMotionTaker& taker = animator->gameObject().AddComponent<RootMotionTaker>();
    Frames(2);
    EXPECT_NEAR(t.position().z, -6.0f, 1e-3f);
    ASSERT_EQ(taker.seenZ.size(), 2u);
    EXPECT_NEAR(taker.seenZ[1], -0.1f, 1e-5f);

    // One that looks at the move and declines it leaves it to the animator.
    taker.takes = false;
    Frames(6);
    EXPECT_NEAR(t.position().z, -6.6f, 1e-3f);
    EXPECT_EQ(taker.seenZ.size(), 8u);
}

TEST_F(AnimatorTest, RootMotionOfAClipThatDoesNotLoopStopsAtItsEnd)
{
    animator->SetApplyRootMotion(true);
    controller->layer(0)->states[3].transitions.clear(); // Jump stays at its end
    animator->Play("Jump");
    Frames(60);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_NEAR(animator->transform().position().z, 1.5f, 1e-4f); // 3 units/s for 0.5 s
    EXPECT_EQ(animator->deltaPosition(), Vector3::zero());
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.9f);
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultStateWithDefaultParameters)
{
    animator->SetInteger("horizontal", 1);
    animator->SetFloat("blend", 2.0f);
    animator->Play("Running");
    Frame();
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetInteger("horizontal"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.5f);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnAndChangeNothing)
{
    animator->SetTrigger("fly");
    animator->SetBool("jump", true); // a trigger, not a bool
    animator->Play("Nowhere");
    Frame();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Parameter 'fly' does not exist.", "Parameter 'jump' does not exist.",
                                        "Animator.GotoState: State could not be found"}));
}

} // namespace
