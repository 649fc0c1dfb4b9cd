/*
 * Drives TweenAnimator and the trigger volumes through simulated time and checks what they do to
 * transforms and which callbacks they raise. Every callback appends a word to a vector, done for
 * the tween steps and record for the volumes, so one ElementsAre check covers both what happened
 * and in what order. In both fixtures the object under test is put together while inactive and
 * switched on last, so its components wake with their settings in place. Time moves only through
 * Seconds and Frames, which is why the expected positions follow directly from the step durations.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/SequencePlayer.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Core/TriggerSequence.h"
#include "Project/Scripts/Core/TweenAnimator.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Feedback/EventFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr float Near = 1e-3f;

// A crate with three designed steps: a 1 s slide forward with a 0.5 s turn joined to it, then a
// 0.5 s slide to the side once both have ended. Each step's completion is written down.
class TweenAnimatorTest : public Testing::EngineFixture {
protected:
    // The crate must be placed before it is switched on: the transform it wakes with, (0, 1, 0)
    // with no turn, is the one that Reset and a second Play are expected to return to.
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject& crate = GameObject::Create("Crate");
        crate.SetActive(false);
        crate.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        animator = &crate.AddComponent<TweenAnimator>();
        AddStep(TweenAnimation::TweenType::LocalMove, {0.0f, 1.0f, 2.0f}, 1.0f, false, "slide");
        AddStep(TweenAnimation::TweenType::Rotate, {0.0f, 90.0f, 0.0f}, 0.5f, true, "turn");
        AddStep(TweenAnimation::TweenType::LocalMove, {3.0f, 1.0f, 2.0f}, 0.5f, false, "side");
        crate.SetActive(true);
    }

    // The reference from emplace_back is used only inside this call, as the next added step may
    // move the vector's elements. The name is captured by value because the callback runs long
    // after this call has returned.
    void AddStep(TweenAnimation::TweenType type, Vector3 target, float duration, bool join, std::string name)
    {
        TweenAnimation& step = animator->_tweens.emplace_back();
        step.type = type;
        step.target = target;
        step.duration = duration;
        step.shouldJoin = join;
        step.action.Subscribe([this, name] { done.push_back(name); });
    }

    Vector3 Position() const { return animator->transform().localPosition(); }
    float Yaw() const { return animator->transform().localEulerAngles().y; }

    TweenAnimator* animator = nullptr;
    std::vector<std::string> done;
};

TEST_F(TweenAnimatorTest, AJoinedStepRunsWithTheStepBeforeAndTheNextStartsWhenBothHaveEnded)
{
    animator->Play();

    // Halfway through the 1 s slide from z 0 to 2 gives z 1, while the joined 0.5 s turn has just
    // ended and reports first.
    Seconds(0.5);
    EXPECT_NEAR(Position().z, 1.0f, Near);
    EXPECT_NEAR(Yaw(), 90.0f, 0.1f);
    EXPECT_THAT(done, ElementsAre("turn"));

    // At 1 s the slide ends. The side step starts only now, so x is still 0.
    Seconds(0.5);
    EXPECT_NEAR(Position().z, 2.0f, Near);
    EXPECT_NEAR(Position().x, 0.0f, Near);
    EXPECT_THAT(done, ElementsAre("turn", "slide"));

    Seconds(0.5);
    EXPECT_NEAR(Position().x, 3.0f, Near);
    EXPECT_THAT(done, ElementsAre("turn", "slide", "side"));
}

TEST_F(TweenAnimatorTest, ASecondPlayStartsFromTheCapturedTransformAndStopsTheFirst)
{
    animator->Play();
    Seconds(0.75);
    ASSERT_THAT(done, ElementsAre("turn"));

    // Play at 0.75 s cuts the slide at about z 1.5, and the crate is back at its start within the
    // call, before a frame has passed.
    animator->Play();
    EXPECT_NEAR(Position().z, 0.0f, Near);
    EXPECT_NEAR(Position().y, 1.0f, Near);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);

    // The first play would have finished its slide 0.25 s from here.
    Seconds(0.5);
    // At 0.5 s into the second play the turn has ended again. Had the first slide survived,
    // "slide" would already stand in the list.
    EXPECT_NEAR(Position().z, 1.0f, Near);
    EXPECT_THAT(done, ElementsAre("turn", "turn"));

    // This brings the second play to 1.5 s, the full length of the three steps.
    Seconds(1.0);
    EXPECT_NEAR(Position().x, 3.0f, Near);
    EXPECT_NEAR(Yaw(), 90.0f, 0.1f);
    EXPECT_THAT(done, ElementsAre("turn", "turn", "slide", "side"));
}

TEST_F(TweenAnimatorTest, ResetRestoresTheTransformCapturedAtWake)
{
    animator->Play();
    // 2 s is more than the 1.5 s the steps take. The scale is changed by hand since no step
    // touches it, so Reset has to restore more than the tweens moved.
    Seconds(2.0);
    animator->transform().SetLocalScale({2.0f, 2.0f, 2.0f});

    animator->Reset();

    EXPECT_NEAR(Position().x, 0.0f, Near);
    EXPECT_NEAR(Position().y, 1.0f, Near);
    EXPECT_NEAR(Position().z, 0.0f, Near);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);
    EXPECT_NEAR(animator->transform().localScale().x, 1.0f, Near);
}

TEST_F(TweenAnimatorTest, AStepOfAnUnknownTypeGivesNoTweenAndIsLeftOut)
{
    TweenAnimation unknown;
    unknown.type = static_cast<TweenAnimation::TweenType>(7);
    unknown.duration = 1.0f;
    EXPECT_FALSE(animator->GetTween(unknown).IsActive());

    // The unknown step would last 1 s and the slide is not joined to it. The slide can end at 0.5
    // s only if the unknown step takes no time at all.
    animator->_tweens.clear();
    AddStep(static_cast<TweenAnimation::TweenType>(7), {9.0f, 9.0f, 9.0f}, 1.0f, false, "unknown");
    AddStep(TweenAnimation::TweenType::LocalMove, {0.0f, 1.0f, 4.0f}, 0.5f, false, "slide");
    animator->Play();
    Seconds(0.5);

    EXPECT_NEAR(Position().z, 4.0f, Near);
    EXPECT_THAT(done, ElementsAre("slide"));
}

// A trigger volume at the origin and a body that is moved into it and out again.
class TriggerVolumeTest : public Testing::EngineFixture {
protected:
    // Built inactive and then switched on, as a scene build wakes its objects.
    template <typename T>
    T& MakeVolume(const std::function<void(GameObject&)>& more = {})
    {
        GameObject& go = GameObject::Create("Volume");
        go.SetActive(false);
        go.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        T& volume = go.AddComponent<T>();
        // The extra components go on before the object is switched on, so the volume wakes with
        // them beside it.
        if (more) {
            more(go);
        }
        go.SetActive(true);
        return volume;
    }

    // The body starts at z -10, well outside the volume, whose 2-unit box reaches from z -1 to 1.
    GameObject& MakeBody(const std::string& tag)
    {
        GameObject& go = GameObject::Create("Body");
        go.SetTag(tag);
        go.AddComponent<BoxCollider>();
        go.AddComponent<Rigidbody>();
        go.transform().SetPosition({0.0f, 0.0f, -10.0f});
        return go;
    }

    // The body jumps instead of moving, so frames must pass after each jump for the overlap to be
    // noticed. The word "inside" separates what entering raised from what leaving raised.
    void PassThrough(GameObject& body)
    {
        Frames(2);
        body.transform().SetPosition({0.0f, 0.0f, 0.0f});
        Frames(2);
        record.push_back("inside");
        body.transform().SetPosition({0.0f, 0.0f, 10.0f});
        Frames(2);
    }

    std::vector<std::string> record;
};

TEST_F(TriggerVolumeTest, TheRunnerEnteringAndLeavingRaisesTheEventsAndTheVolumeBecomesATrigger)
{
    auto& volume = MakeVolume<TriggerCollider>();
    volume.actions.Subscribe([this] { record.push_back("enter"); });
    volume.onExit.Subscribe([this] { record.push_back("exit"); });
    // MakeVolume adds an ordinary BoxCollider and never sets this flag.
    EXPECT_TRUE(volume.GetComponent<BoxCollider>()->isTrigger());

    PassThrough(MakeBody("Player"));

    EXPECT_THAT(record, ElementsAre("enter", "inside", "exit"));
}

TEST_F(TriggerVolumeTest, AnObjectWithAnotherTagRaisesNothing)
{
    auto& volume = MakeVolume<TriggerCollider>();
    volume.actions.Subscribe([this] { record.push_back("enter"); });
    volume.onExit.Subscribe([this] { record.push_back("exit"); });

    PassThrough(MakeBody("Enemy"));

    EXPECT_THAT(record, ElementsAre("inside"));
}

TEST_F(TriggerVolumeTest, ATriggerSequencePlaysTheFeedbackPlayerOfItsObject)
{
    auto& sequence = MakeVolume<TriggerSequence>([this](GameObject& go) {
        auto& feedbacks = go.AddComponent<Feedbacks::FeedbackPlayer>();
        feedbacks.AddFeedback<Feedbacks::EventFeedback>().PlayEvents.Subscribe(
            [this] { record.push_back("cinematic"); });
    });
    sequence.actions.Subscribe([&sequence] { sequence.PlaySequence(); });
    GameObject& holder = GameObject::Create("Sequences");
    holder.AddComponent<SequencePlayer>().sequences.emplace_back(&sequence);

    PassThrough(MakeBody("Player"));

    // One "cinematic" before "inside" means that entering played the feedback and leaving did not
    // play it again.
    EXPECT_THAT(record, ElementsAre("cinematic", "inside"));
}

} // namespace
