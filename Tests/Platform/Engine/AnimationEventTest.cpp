/*
 * Checks when animation events fire, who receives them and which ones a controller refuses. The
 * fixture builds a controller with a one-second state, a half-second loop and a state to leave to,
 * and puts an Animator and a recording component on one object. A test plays a state, runs frames
 * and compares the recorded pairs of frame number and event name with the steps in which the
 * events were due. The expected numbers rest on steps of 1/60 s, and a play takes effect in the
 * step after the call.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = AnimatorConditionMode;

namespace {

// Takes the events named in `takes` and keeps, for each, the frame it arrived in.
class EventTaker : public Component {
public:
    std::set<std::string> takes;
    std::vector<std::pair<std::int64_t, std::string>> seen;
    bool deactivateOnEvent = false;

protected:
    // The answer tells whether the event was taken: false from every component asked leads to the
    // "has no receiver" warning. The event is recorded before the object is deactivated, so the
    // one that causes the deactivation still shows up in `seen`.
    bool OnAnimationEvent(const std::string& function) override
    {
        if (takes.count(function) == 0) {
            return false;
        }
        seen.emplace_back(Time::frameCount(), function);
        if (deactivateOnEvent) {
            gameObject().SetActive(false);
        }
        return true;
    }
};

class AnimationEventTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        controller = &Resources::AddAsset<RuntimeAnimatorController>("Events");
        controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
        AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
        base.AddState("Idle", 1.0f, true);
        // The pointers to Once and Loop are kept while more states are added, so the fixture
        // relies on a state staying at its address.
        once = &base.AddState("Once", 1.0f);
        loop = &base.AddState("Loop", 0.5f, true);
        AnimatorState& after = base.AddState("After", 1.0f, true);
        base.defaultState = "Idle";
        // The exit time is a fraction of the state's length, so 1.0 leaves Once at its very end,
        // where the End event also lies.
        once->AddTransition("After").SetExitTime(1.0f);
        loop->AddTransition("After").AddCondition(Mode::If, 0.0f, "go");
        (void)after;
        // Middle is added before Begin on purpose: the tests expect the order of the event times,
        // not the order of adding.
        controller->AddEvent(*once, 0.5f, "Middle").AddEvent(*once, 0.0f, "Begin").AddEvent(*once, 1.0f, "End");
        // Event times are seconds, not fractions of the state. Half at 0.25 is the middle of the
        // 0.5 s loop and falls due after 15 steps.
        controller->AddEvent(*loop, 0.0f, "Lap").AddEvent(*loop, 0.25f, "Half");

        GameObject& go = GameObject::Create("Animated");
        animator = &go.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        taker = &go.AddComponent<EventTaker>();
        taker->takes = {"Begin", "Middle", "End", "Lap", "Half"};
    }

    // Plays `state` from the next step on and answers the frame number of that step.
    std::int64_t PlayFromNextFrame(const std::string& state, float normalizedTime = 0.0f)
    {
        animator->Play(state, 0, normalizedTime);
        return Time::frameCount() + 1;
    }

    // Turns offsets from the first step into absolute frame numbers: with first = 101, {29,
    // "Middle"} becomes {130, "Middle"}. An offset is one less than the number of steps played, so
    // the 30th step has offset 29. The list is taken by value so that the names can be moved out.
    std::vector<std::pair<std::int64_t, std::string>> At(std::int64_t first,
                                                         std::vector<std::pair<int, std::string>> offsets) const
    {
        std::vector<std::pair<std::int64_t, std::string>> frames;
        for (auto& [offset, name] : offsets) {
            frames.emplace_back(first + offset, std::move(name));
        }
        return frames;
    }

    RuntimeAnimatorController* controller = nullptr;
    AnimatorState* once = nullptr;
    AnimatorState* loop = nullptr;
    Animator* animator = nullptr;
    EventTaker* taker = nullptr;
};

TEST_F(AnimationEventTest, EachEventFiresOnceInTheStepThatReachesItsTime)
{
    const std::int64_t first = PlayFromNextFrame("Once");
    Frames(120);
    // 1 s at 60 frames per second: the start in the first step, 0.5 s after 30 steps, the end after 60,
    // in the step that also leaves the state.
    EXPECT_EQ(taker->seen, At(first, {{0, "Begin"}, {29, "Middle"}, {59, "End"}}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name(), "After");

    // Played again, it fires again; a play from the middle fires the event at that time, not those before.
    taker->seen.clear();
    // The start time is a fraction of the state, here 0.5 s into Once. Middle lies exactly there
    // and fires in the first step; the remaining half second puts End in the 30th.
    const std::int64_t again = PlayFromNextFrame("Once", 0.5f);
    Frames(60);
    EXPECT_EQ(taker->seen, At(again, {{0, "Middle"}, {29, "End"}}));
}

TEST_F(AnimationEventTest, ALoopingStateFiresItsEventsInEveryLoop)
{
    const std::int64_t first = PlayFromNextFrame("Loop");
    Frames(75); // 1.25 s of a 0.5 s loop
    // The step that completes a loop also fires the event at time 0 of the next one, which is why
    // Lap comes at offsets 29 and 59.
    EXPECT_EQ(taker->seen, At(first, {{0, "Lap"}, {14, "Half"}, {29, "Lap"}, {44, "Half"}, {59, "Lap"}, {74, "Half"}}));

    // One long step across several loops fires each pass in order.
    taker->seen.clear();
    // Goes from 1.25 s to 2.25 s of play time and passes Lap at 1.5, Half at 1.75, Lap at 2.0 and
    // Half at 2.25. The Half at 1.25 fired in the step before and must not come again: a step
    // includes its end but not its start.
    Frame(1.0f);
    std::vector<std::string> names;
    for (const auto& [frame, name] : taker->seen) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("Lap", "Half", "Lap", "Half"));
}

TEST_F(AnimationEventTest, AStateLeftBeforeAnEventsTimeNeverFiresIt)
{
    // Left by a play.
    PlayFromNextFrame("Once");
    // 20 steps are a third of a second, short of Middle at 0.5 s.
    Frames(20);
    animator->Play("After");
    Frames(120);
    std::vector<std::string> names;
    for (const auto& [frame, name] : taker->seen) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("Begin"));

    // Left by a transition in the middle of a loop.
    taker->seen.clear();
    PlayFromNextFrame("Loop");
    // 10 steps are about 0.17 s, so the trigger is set before Half at 0.25 s is due.
    Frames(10);
    animator->SetTrigger("go");
    Frames(60);
    names.clear();
    for (const auto& [frame, name] : taker->seen) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("Lap"));
}

TEST_F(AnimationEventTest, EventsKeepToTheAnimatorsClock)
{
    struct Case {
        const char* what;
        float speed;
        float stateSpeed;
        AnimatorUpdateMode mode;
        float timeScale;
        int endStep; // steps from the play to "End"; 0: not within 300 frames
    };
    // Where the clock runs, endStep is 60 divided by the product of the speeds and, in Normal
    // mode, the time scale: 60 / 2 = 30 at double speed, 60 / 0.5 = 120 in slow motion.
    // UnscaledTime ignores the time scale and keeps its 60 steps.
    const Case cases[] = {
        {"double speed", 2.0f, 1.0f, AnimatorUpdateMode::Normal, 1.0f, 30},
        {"state at half speed", 1.0f, 0.5f, AnimatorUpdateMode::Normal, 1.0f, 120},
        {"slow motion", 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.5f, 120},
        {"unscaled at time scale 0", 1.0f, 1.0f, AnimatorUpdateMode::UnscaledTime, 0.0f, 60},
        {"scaled at time scale 0", 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taker->seen.clear();
        animator->SetSpeed(c.speed);
        once->speed = c.stateSpeed;
        animator->SetUpdateMode(c.mode);
        Time::SetTimeScale(c.timeScale);
        const std::int64_t first = PlayFromNextFrame("Once");
        Frames(300);
        if (c.endStep == 0) {
            // With a clock that stands still even Begin at time 0 stays out.
            EXPECT_THAT(taker->seen, IsEmpty());
        } else {
            ASSERT_EQ(taker->seen.size(), 3u);
            EXPECT_EQ(taker->seen[0].first, first);
            EXPECT_EQ(taker->seen[2], std::make_pair(first + c.endStep - 1, std::string("End")));
        }
        // Idle has no events, and the extra frame lets this play take effect, so each case starts
        // from the same state and not from what the last one left behind.
        animator->Play("Idle");
        Time::SetTimeScale(1.0f);
        Frame();
    }
}

TEST_F(AnimationEventTest, EveryEnabledComponentIsAskedAndAnEventNoneTakesWarns)
{
    // Takes the same event as the first taker. Both must record it, so asking does not stop at the
    // first component that accepts.
    auto& second = animator->gameObject().AddComponent<EventTaker>();
    second.takes = {"Begin"};
    auto& disabled = animator->gameObject().AddComponent<EventTaker>();
    disabled.takes = {"Middle"};
    // Middle has a willing taker, but a disabled component is not asked, so the warning for it
    // must still come.
    disabled.SetEnabled(false);
    taker->takes = {"Begin"};

    PlayFromNextFrame("Once");
    Frames(60);
    EXPECT_EQ(taker->seen.size(), 1u);
    EXPECT_EQ(second.seen.size(), 1u);
    EXPECT_THAT(disabled.seen, IsEmpty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "AnimationEvent 'Middle' on state 'Once' has no receiver."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "AnimationEvent 'End' on state 'Once' has no receiver."));
    EXPECT_FALSE(log.Contains(LogType::Warning, "AnimationEvent 'Begin' on state 'Once' has no receiver."));
}

TEST_F(AnimationEventTest, AReceiverThatDeactivatesTheObjectEndsTheStepsEvents)
{
    // Shares time 0 with Begin and comes after it, as it was added later. The taker accepts both,
    // so a single recorded event can only be due to the deactivation.
    controller->AddEvent(*once, 0.0f, "Second");
    taker->takes = {"Begin", "Second"};
    taker->deactivateOnEvent = true;
    PlayFromNextFrame("Once");
    Frame();
    ASSERT_EQ(taker->seen.size(), 1u);
    EXPECT_EQ(taker->seen[0].second, "Begin");
    // An event dropped because the object went inactive was never offered to anyone, and so it
    // does not count as lacking a receiver.
    EXPECT_FALSE(log.Contains(LogType::Warning, "AnimationEvent 'Second' on state 'Once' has no receiver."));
}

TEST_F(AnimationEventTest, AnEventOutsideItsStateIsNotAdded)
{
    auto& other = Resources::AddAsset<RuntimeAnimatorController>("Other");
    // The layer has the same name as the one in the fixture's controller, so the refusal has to go
    // by the state itself.
    AnimatorState& foreign = other.AddLayer("Base Layer").AddState("Foreign", 1.0f);
    controller->AddEvent(foreign, 0.5f, "Nope");
    controller->AddEvent(*once, 1.5f, "TooLate");
    controller->AddEvent(*once, -0.1f, "TooEarly");
    EXPECT_TRUE(controller->Events(foreign).empty());
    // The three events from SetUp remain. End at exactly 1.0 s is among them, so a state's length
    // is still inside it, while 1.5 and -0.1 are not.
    EXPECT_EQ(controller->Events(*once).size(), 3u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "AnimationEvent 'Nope': state 'Foreign' is not in this controller."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "AnimationEvent 'TooLate' lies outside state 'Once'."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "AnimationEvent 'TooEarly' lies outside state 'Once'."));
}

} // namespace
