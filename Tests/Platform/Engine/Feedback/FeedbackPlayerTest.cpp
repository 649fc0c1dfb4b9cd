/*
 * Steps feedback players through frames and checks the offset a shake gives, when playback ends
 * and which events are raised. SetUp builds a main camera that follows a virtual camera, and a
 * player holding one half-second shake. Most tests adjust that shake, play it, step frames and
 * compare the camera's offset with what the shake computes for the same moment. The sequence tests
 * build a player of their own. The frame counts rest on 60 steps to a second, so 0.5 s is 30
 * frames.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"
#include "Platform/Engine/Feedback/EventFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/Feedback/PauseFeedback.h"
#include "Platform/Engine/Feedback/SetActiveFeedback.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Feedbacks;

namespace {

class FeedbackPlayerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject& main = GameObject::Create("Main Camera");
        main.SetTag("MainCamera");
        main.AddComponent<Camera>();
        main.AddComponent<Cameras::CameraBrain>();
        mainCamera = &main.transform();
        GameObject& vcam = GameObject::Create("PlayerCam");
        vcam.transform().SetPosition({0, 2, -6});
        vcam.AddComponent<Cameras::VirtualCamera>();

        player = &GameObject::Create("CameraManager").AddComponent<FeedbackPlayer>();
        shake = &player->AddFeedback<CameraShakeFeedback>();
        // At 8 swings a second one swing lasts 1/8 s, so the half second holds four. The frame
        // counts and peak values in the tests depend on these settings.
        shake->SetAmplitude(2.0f);
        shake->SetDuration(0.5f);
        shake->SetFrequency(8.0f);
        // The main camera is created without a position. This frame lets it take up the virtual
        // camera's place, from which CameraOffset measures.
        Frame();
    }

    // The vector subtracted here must match the virtual camera's position in SetUp, or a camera at
    // rest would show an offset.
    Vector3 CameraOffset() const { return mainCamera->position() - Vector3(0, 2, -6); }

    Transform* mainCamera = nullptr;
    FeedbackPlayer* player = nullptr;
    CameraShakeFeedback* shake = nullptr;
};

TEST_F(FeedbackPlayerTest, OneShotShakeFollowsItsPatternThenEndsAfterItsDuration)
{
    int completed = 0;
    player->Completed.Subscribe([&completed] { ++completed; });
    player->PlayFeedbacks();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(shake->IsPlaying());

    // The loop stops at 29 because the 30th frame completes the 0.5 s and ends the shake, which is
    // checked separately below.
    for (int frame = 1; frame <= 29; ++frame) {
        Frame();
        const Vector3 expected = shake->OffsetAt(static_cast<float>(frame) * FrameTime);
        ASSERT_EQ(CameraOffset(), expected) << "frame " << frame;
    }
    // Rules out a shake that is zero throughout, for which the loop above could pass as well.
    EXPECT_GT(shake->OffsetAt(0.1f).sqrMagnitude(), 0.0f);
    EXPECT_TRUE(player->IsPlaying());
    Frame(); // 0.5 s
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(CameraOffset(), Vector3::zero());
    EXPECT_EQ(Cameras::CameraShakes::Count(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(FeedbackPlayerTest, ShakePeaksAtAmplitudeTimesWeightsAndFades)
{
    shake->SetAxisWeights({1, 1, 0});
    // A quarter of a swing in: x is at its peak, scaled by how much of the duration is left.
    const float t = 1.0f / 32.0f;
    // The share of the duration gone is 0.03125 / 0.5 = 0.0625, so x is 2 * 0.9375 = 1.875.
    EXPECT_NEAR(shake->OffsetAt(t).x, 2.0f * (1.0f - t / 0.5f), 1e-5f);
    EXPECT_EQ(shake->OffsetAt(0.5f), Vector3::zero());
    EXPECT_EQ(shake->OffsetAt(t).z, 0.0f);
    // A shake that repeats forever does not fade, so the same moment now gives the full amplitude
    // of 2.
    shake->SetRepeatForever(true);
    EXPECT_NEAR(shake->OffsetAt(t).x, 2.0f, 1e-5f);
}

TEST_F(FeedbackPlayerTest, LoopingShakeRunsUntilStopped)
{
    shake->SetRepeatForever(true);
    player->PlayFeedbacks();
    Seconds(10.0);
    EXPECT_TRUE(player->IsPlaying());
    // Each repeat goes on from where the last one ended, with no frame at rest between.
    EXPECT_EQ(CameraOffset(), shake->OffsetAt(static_cast<float>(std::fmod(player->ElapsedTime(), 0.5))));
    // The comparison above would also hold if both sides were zero.
    EXPECT_NE(CameraOffset(), Vector3::zero());

    int completed = 0;
    // Subscribed just before the stop, so the count shows that stopping a player does not raise
    // Completed.
    player->Completed.Subscribe([&completed] { ++completed; });
    player->StopFeedbacks();
    EXPECT_FALSE(player->IsPlaying());
    Frame();
    EXPECT_EQ(CameraOffset(), Vector3::zero());
    EXPECT_EQ(completed, 0);
}

TEST_F(FeedbackPlayerTest, ScaledPlayersStandStillAtTimeScaleZeroAndRealTimeOnesGoOn)
{
    Time::SetTimeScale(0.0f);
    player->PlayFeedbacks();
    Seconds(2.0);
    EXPECT_TRUE(player->IsPlaying());

    player->SetTiming(FeedbackPlayer::TimeMode::Unscaled);
    // The player is still playing from before. Playing again restarts it on unscaled time, where
    // 30 frames use up the 0.5 s although the time scale is still zero.
    player->PlayFeedbacks();
    Frames(30);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, ReplayingRestartsAndADisabledPlayerDoesNotPlay)
{
    player->PlayFeedbacks();
    Frames(20);
    player->PlayFeedbacks();
    Frames(20);
    EXPECT_TRUE(player->IsPlaying()); // 40 frames in, but only 20 since the restart
    Frames(10);
    EXPECT_FALSE(player->IsPlaying());

    player->SetEnabled(false);
    player->PlayFeedbacks();
    EXPECT_FALSE(player->IsPlaying());
    player->SetEnabled(true);

    // Switching its object off mid-shake ends it and takes the offset away.
    player->PlayFeedbacks();
    Frames(5);
    player->gameObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    Frame();
    EXPECT_EQ(CameraOffset(), Vector3::zero());
}

TEST_F(FeedbackPlayerTest, ASequenceRunsItsItemsAtTheirDelaysBehindItsPauses)
{
    GameObject& hint = GameObject::Create("SwipeUpHint");
    hint.SetActive(false);
    auto& sequencer = GameObject::Create("JumpStep").AddComponent<FeedbackPlayer>();
    std::vector<std::string> calls;
    // The returned handler copies the text, because the argument is a temporary that is gone once
    // note returns. The list is held by reference so that the handlers share it.
    auto note = [&calls](const std::string& what) {
        return [&calls, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    sequencer.Played.Subscribe(note("played"));
    sequencer.Completed.Subscribe(note("completed"));

    auto& show = sequencer.AddFeedback<SetActiveFeedback>();
    show.SetTarget(&hint);
    sequencer.AddFeedback<PauseFeedback>(0.5f);
    auto& ping = sequencer.AddFeedback<EventFeedback>();
    ping.SetInitialDelay(0.25f);
    // Repeats come on top of the first play, so two of them give three pings.
    ping.SetNumberOfRepeats(2);
    ping.SetDelayBetweenRepeats(0.25f);
    ping.PlayEvents.Subscribe(note("ping"));
    auto& skipped = sequencer.AddFeedback<EventFeedback>();
    skipped.SetActive(false);
    skipped.PlayEvents.Subscribe(note("skipped"));
    auto& hide = sequencer.AddFeedback<SetActiveFeedback>();
    hide.SetTarget(&hint);
    hide.SetOnPlayChange(SetActiveFeedback::Change::Deactivate);
    // This delay counts from the end of the pause, as the ping's does, and not from the last ping:
    // 0.5 + 1.0 = 1.5 s, or frame 90.
    hide.SetInitialDelay(1.0f);

    const std::int64_t start = Time::frameCount();
    sequencer.PlayFeedbacks();
    // The first item has no delay, so it acts inside PlayFeedbacks, before a frame is stepped.
    EXPECT_TRUE(hint.activeSelf());
    Seconds(2.0);
    EXPECT_FALSE(hint.activeSelf());
    const auto at = [start](const char* what, int frames) {
        return std::string(what) + "@" + std::to_string(start + frames);
    };
    // Pause to 0.5 s; pings at 0.75, 1.0 and 1.25 s; the hide at 1.5 s ends the sequence.
    EXPECT_EQ(calls, (std::vector<std::string>{at("played", 0), at("ping", 45), at("ping", 60), at("ping", 75),
                                               at("completed", 90)}));
}

TEST_F(FeedbackPlayerTest, AnInstantItemThatRepeatsForeverComesOnceAFrame)
{
    auto& sequencer = GameObject::Create("Pulse").AddComponent<FeedbackPlayer>();
    auto& pulse = sequencer.AddFeedback<EventFeedback>();
    pulse.SetRepeatForever(true);
    int pulses = 0;
    pulse.PlayEvents.Subscribe([&pulses] { ++pulses; });
    sequencer.PlayFeedbacks();
    Frames(10);
    // One pulse comes from PlayFeedbacks itself and one from each of the ten frames. With no
    // duration or delay to wait for, the item must still yield to the next frame after each
    // repeat.
    EXPECT_EQ(pulses, 11);
    EXPECT_TRUE(sequencer.IsPlaying());
}

TEST_F(FeedbackPlayerTest, AShakeWithATargetMovesOnlyThatTransform)
{
    GameObject& prop = GameObject::Create("Prop");
    prop.transform().SetLocalPosition({1, 1, 1});
    shake->SetTarget(&prop.transform());
    player->PlayFeedbacks();
    Frames(3);
    EXPECT_EQ(prop.transform().localPosition(), Vector3(1, 1, 1) + shake->OffsetAt(3.0f * FrameTime));
    EXPECT_EQ(CameraOffset(), Vector3::zero());
    prop.transform().Translate({0, 0, 2}); // someone else moves it meanwhile
    Seconds(1.0);
    // The shake takes away only its own offset: (1, 1, 1) plus the move of (0, 0, 2). Restoring a
    // position saved at the start would lose that move.
    EXPECT_EQ(prop.transform().localPosition(), Vector3(1, 1, 3));
}

TEST_F(FeedbackPlayerTest, FirstShakeOfAPlayerIsFoundByType)
{
    auto& extra = player->AddFeedback<CameraShakeFeedback>();
    EXPECT_EQ(player->GetFeedbackOfType<CameraShakeFeedback>(), shake);
    EXPECT_EQ(player->GetFeedbackOfType<PauseFeedback>(), nullptr);
    EXPECT_EQ(player->Feedbacks().size(), 2u);
    (void)extra;
}

} // namespace
