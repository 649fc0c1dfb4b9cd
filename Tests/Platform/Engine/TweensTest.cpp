/*
 * Checks tweens and sequences by stepping 60 frames a second and reading positions, callbacks and
 * handle states at chosen frames. Expected values follow from frames / 60 put through the ease, so
 * a linear tween of one second is halfway at frame 30. Note makes callbacks that write a label and
 * the frame number into one list, which shows both the order and the timing of events. Most tests
 * move the fixture's own object; others create further objects to show that tweens are told apart
 * by target.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/EaseCurve.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class TweensTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
        go = &GameObject::Create("Mover");
    }

    // The callback copies the label but reads the list through this, so the fixture must outlive a
    // tween that holds it.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }

    // Goes through go on each call, so it must not be used once the object has been destroyed.
    Transform& T() const { return go->transform(); }

    GameObject* go = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweensTest, OneSecondAtSixtyFramesTakesSixtySteps)
{
    // The start callback fires in the first step, frame 1, and not on creation. At frame 59 x is
    // about 9.83; frame 60 lands exactly on 10 and fires complete, then kill, after which the
    // handle is inactive.
    Tween t = Tweens::MoveX(T(), 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnStart(Note("start"))
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_NEAR(T().position().x, 5.0f, 1e-4f);
    Frames(29);
    EXPECT_LT(T().position().x, 10.0f);
    EXPECT_TRUE(t.IsActive());
    Frame();
    EXPECT_FLOAT_EQ(T().position().x, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "complete@60", "kill@60"}));
}

TEST_F(TweensTest, ATweenMadeInAFrameMovesFromTheNextOne)
{
    class Starter : public Component {
    protected:
        void Update() override
        {
            // The equality test makes the tween once only, in frame 3. It takes 6 frames: y is
            // still 0 at the end of frame 3, 3 at frame 6 and 6 at frame 9.
            if (Time::frameCount() == 3) {
                Tweens::MoveY(transform(), 6.0f, 0.1f).SetEase(Ease::Linear);
            }
        }
    };
    go->AddComponent<Starter>();
    Frames(3);
    EXPECT_EQ(T().position().y, 0.0f);
    Frames(3);
    EXPECT_NEAR(T().position().y, 3.0f, 1e-4f);
    Frames(3);
    EXPECT_FLOAT_EQ(T().position().y, 6.0f);
}

TEST_F(TweensTest, EasesShapeTheProgress)
{
    struct Case {
        Ease ease;
        float atHalf;
    };
    // The second number is the eased progress at half time. OutQuad gives 1 - 0.5 * 0.5 = 0.75, so
    // the object stands at 3 of 4 units; InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::Unset, 0.75f}, // the default ease is OutQuad
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutSine, 0.5f},
        {Ease::InSine, 1.0f - 0.70710678f},
        {Ease::OutSine, 0.70710678f},
        {Ease::OutBounce, 0.765625f},
        {Ease::InBounce, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Each case makes its own object after the reset and leaves go alone, since that was
        // created before it.
        World::Reset();
        GameObject& g = GameObject::Create("Eased");
        Tweens::MoveX(g.transform(), 4.0f, 1.0f).SetEase(c.ease);
        Frames(30);
        EXPECT_NEAR(g.transform().position().x, 4.0f * c.atHalf, 1e-3f);
    }
    // Every curve starts at 0 and ends at 1; the back eases overshoot on their way.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        // The loop walks the enumeration by number, so the values from Linear to InOutBounce have
        // to be contiguous.
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseCurve::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST_F(TweensTest, LoopsRestartYoyoAndForEver)
{
    // Two loops of 30 frames: up to 2 at frame 30, back through 1 at frame 45 and at 0 by frame
    // 60. The last loop fires its step callback before the completion.
    Tween yoyo = Tweens::MoveX(T(), 2.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, LoopType::Yoyo)
                     .OnStepComplete(Note("step"))
                     .OnComplete(Note("complete"));
    Frames(30);
    EXPECT_FLOAT_EQ(T().position().x, 2.0f);
    Frames(15);
    EXPECT_NEAR(T().position().x, 1.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(T().position().x, 0.0f, 1e-5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"step@30", "step@60", "complete@60"}));
    EXPECT_FALSE(yoyo.IsActive());

    Tween restart = Tweens::MoveY(T(), 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    // 45 frames are one and a half loops of 30, so one loop is completed and y stands halfway
    // through the second.
    Frames(45);
    EXPECT_EQ(restart.CompletedLoops(), 1);
    EXPECT_NEAR(T().position().y, 0.5f, 1e-4f);

    Tween forever = Tweens::MoveZ(T(), 1.0f, 0.25f).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    Frames(600);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_NEAR(T().position().z, 40.0f, 1e-2f); // 10 s of one unit every 0.25 s, going on
    forever.Complete();                          // nothing to complete for a tween without end
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweensTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesWait)
{
    GameObject& other = GameObject::Create("Scaled");
    // SetUpdate(true) puts this tween on real time. The delayed call below runs on real time
    // without asking for it, as it fires while the time scale is 0.
    Tweens::MoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::MoveX(other.transform(), 1.0f, 0.5f).SetEase(Ease::Linear);
    bool called = false;
    Tweens::DelayedCall(0.25f, [&called] { called = true; });
    Time::SetTimeScale(0.0f);
    Frames(15);
    EXPECT_TRUE(called);
    EXPECT_NEAR(T().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(other.transform().position().x, 0.0f);
    // At half speed 30 frames give the scaled tween 0.25 s, half of its duration. The real-time
    // tween gets the full 0.5 s and finishes.
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(T().position().x, 1.0f);
    EXPECT_NEAR(other.transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweensTest, KillStopsWithoutCompletionUnlessAskedTo)
{
    Tween t = Tweens::MoveX(T(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(30);
    // A plain kill leaves the object where it is, at 0.5, and fires only the kill callback.
    t.Kill();
    Frames(30);
    EXPECT_NEAR(T().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill@30"}));
    EXPECT_FALSE(t.IsActive());
    t.Kill(true); // a dead handle does nothing
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    Tween u = Tweens::MoveY(T(), 2.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(10);
    // The callbacks run inside this call, with no frame stepped after it. They carry frame 70, 60
    // from the first part and 10 from here, and completion comes before the kill.
    u.Kill(true);
    EXPECT_FLOAT_EQ(T().position().y, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete@70", "kill@70"}));
}

TEST_F(TweensTest, KillByTargetOrIdTouchesOnlyThoseTweens)
{
    GameObject& camera = GameObject::Create("FollowTarget");
    Tweens::Rotate(camera.transform(), {0.0f, 90.0f, 0.0f}, 1.0f);
    Tweens::MoveZ(camera.transform(), 5.0f, 1.0f);
    Tweens::MoveZ(T(), 5.0f, 1.0f);
    // This tween is given no target, so the kill by id below is what reaches it.
    Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).SetId("fade");
    EXPECT_TRUE(Tweens::IsTweening(camera.transform()));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 4);

    Frames(10);
    // The return values count the tweens affected: the rotation and the move here, none on the
    // second call because they are already gone. Of the four tweens only the move on T() is left
    // after "fade".
    EXPECT_EQ(Tweens::Kill(camera), 2); // the object stands for its transform
    EXPECT_EQ(Tweens::Kill(camera.transform()), 0);
    EXPECT_EQ(Tweens::Kill("fade"), 1);
    const Vector3 stopped = camera.transform().position();
    Frames(10);
    EXPECT_EQ(camera.transform().position(), stopped);
    EXPECT_FALSE(Tweens::IsTweening(camera.transform()));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    EXPECT_GT(T().position().z, 1.0f);
    // Takes effect at once: z is 5 and nothing is playing before another frame runs.
    EXPECT_EQ(Tweens::Complete(T()), 1);
    EXPECT_FLOAT_EQ(T().position().z, 5.0f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweensTest, ATweenOnADestroyedTargetStopsSilently)
{
    Tween t =
        Tweens::LocalMoveX(T(), 3.0f, 1.0f).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(2);
    // Asked for after frame 2, so frame 3 still updates the tween. After that it ends without a
    // complete or kill callback, and the handle can still be asked for its state.
    Object::Destroy(go);
    Frames(100);
    EXPECT_FALSE(t.IsActive());
    // Destroy takes effect at the end of the frame it was asked in.
    EXPECT_EQ(calls, (std::vector<std::string>{"update@1", "update@2", "update@3"}));
}

TEST_F(TweensTest, SequencePlaysAppendedTweensInOrderAndJoinedOnesTogether)
{
    Sequence s = Tweens::Sequence();
    // Join starts with the tween appended last, and so adds no length here. The total is 0.5 + 0.5
    // + 0.25 = 1.25 s, or 75 frames; the inserted callback sits at 0.1 s, frame 6, although it is
    // added last.
    s.Append(Tweens::LocalMoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("first")))
        .Join(Tweens::LocalRotate(T(), {0.0f, 90.0f, 0.0f}, 0.25f).OnComplete(Note("joined")))
        .Append(Tweens::LocalMoveX(T(), 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("second")))
        .AppendCallback(Note("callback"))
        .AppendInterval(0.25f)
        .InsertCallback(0.1f, Note("inserted"));
    s.OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    // Frame 45 is 0.75 s, halfway through the second move. It runs from 1 to 3, so x is 2;
    // starting from 0 would give 1.5.
    Frames(45);
    // The second move starts from where the first ended.
    EXPECT_NEAR(T().localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(T().localEulerAngles().y, 90.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"inserted@6", "joined@15", "first@30", "second@60", "callback@60",
                                               "sequence@75"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweensTest, ASequenceThatJumpsAheadStillRunsEveryStepInOrder)
{
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveX(T(), 1.0f, 0.5f).OnComplete(Note("first")))
        .AppendCallback(Note("callback"))
        .Append(Tweens::LocalMoveX(T(), -2.0f, 0.5f).OnComplete(Note("second")));
    // One frame of 5 s covers the whole 1 s sequence. The steps still run in turn within it, so
    // the final x comes from the second move and the three entries share frame 1.
    Frame(5.0f);
    EXPECT_FLOAT_EQ(T().localPosition().x, -2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "callback@1", "second@1"}));
}

TEST_F(TweensTest, ARewoundSequenceReplaysFromItsStart)
{
    // Kept after completion, as a designed animation that plays again on demand.
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveY(T(), 2.0f, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::LocalRotate(T(), {90.0f, 0.0f, 0.0f}, 0.5f, RotateMode::LocalAxisAdd));
    // Without automatic killing the sequence stays active after it completes, which Rewind needs.
    s.SetAutoKill(false).SetDelay(0.25f);
    s.Pause();
    // Paused frames do not use up the delay: after Play it still takes the full 75 frames, 15 of
    // delay and 60 for the two tweens.
    Frames(10);
    EXPECT_EQ(T().localPosition().y, 0.0f);

    s.Play();
    Frames(75);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_NEAR(T().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(T().localEulerAngles().x, 90.0f, 1e-2f);

    // Restores position and rotation at once, undoing both steps, without a frame in between.
    s.Rewind();
    EXPECT_NEAR(T().localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(T().localRotation(), Quaternion::identity()), 0.0f, 1e-2f);
    s.PlayForward();
    Frames(30); // the delay again, then half the move
    EXPECT_NEAR(T().localPosition().y, 1.0f, 1e-4f);
}

TEST_F(TweensTest, PauseHoldsAndDelayWaitsBeforeTakingTheStartValue)
{
    Tween t = Tweens::MoveX(T(), 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    // The delay is 30 frames, so this falls in its middle. From 2 to 4 the halfway point is 3; a
    // start value taken on creation would have given 2.
    T().SetPosition({2.0f, 0.0f, 0.0f}); // moved during the delay: the tween starts from here
    Frames(15);
    Frames(30);
    EXPECT_NEAR(T().position().x, 3.0f, 1e-4f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(30);
    EXPECT_NEAR(T().position().x, 3.0f, 1e-4f);
    t.Play();
    Frames(30);
    EXPECT_FLOAT_EQ(T().position().x, 4.0f);
}

TEST_F(TweensTest, JumpArcsOverTheStraightPathAndLands)
{
    T().SetPosition({0.0f, 1.0f, 0.0f});
    // One jump of height 2 above the straight path: at half time y is 1 + 2 = 3 and z is 2. The
    // end position is compared exactly, so the landing must leave no remainder.
    Tweens::Jump(T(), {0.0f, 1.0f, 4.0f}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(T().position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(T().position().z, 2.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(T().position(), (Vector3{0.0f, 1.0f, 4.0f}));
}

TEST_F(TweensTest, RelativeAndValueTweens)
{
    T().SetPosition({0.0f, 0.0f, 10.0f});
    // Relative turns the end value into an offset: 10 - 1.2 = 8.8, where an absolute move would
    // end at -1.2.
    Tweens::MoveZ(T(), -1.2f, 1.5f).SetRelative();
    float fill = 0.2f;
    // The getter supplies the start value, 0.2, and the setter writes back to the same variable.
    // That variable must outlive the tween.
    Tweens::To(
        *go, [&fill] { return fill; }, [&fill](float v) { fill = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear);
    Frames(90);
    EXPECT_FLOAT_EQ(T().position().z, 8.8f);
    EXPECT_FLOAT_EQ(fill, 1.0f);
}

} // namespace
