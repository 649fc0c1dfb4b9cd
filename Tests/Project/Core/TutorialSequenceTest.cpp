/*
 * Plays the tutorial of the first story level by carrying a standing runner through trigger
 * volumes and feeding it gestures. Entering a step's volume starts the step, which plays its
 * feedback and slows the time scale; ValidateInput then refuses gestures until the expected one
 * passes the step and restores the speed. The closing volume completes the level and runs a timed
 * cinematic that ends in the story screen. SetUp depends on its order: screens first, then the
 * managers and the runner, then the tutorial that uses them.
 */
#include "Content/Content.h"
#include "Project/Support/ScreensFixture.h"

#include "Core/Analytics/RecordingListener.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Core/TriggerSequence.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/ScriptableObjects/Level.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

using namespace Engine;
using Action = Enums::InputAction;
using testing::Contains;

namespace {

// Indexed by step id, in the order jump, slide, switch left, switch right, tackle, punch,
// power-up. Steps 1 and 4 share the down swipe, and 2 and 5 the left swipe. The two lists of step
// references below must keep the same order.
constexpr std::array<Action, TutorialSequence::StepCount> Expected = {
    Action::UpSwipe,   Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe,
    Action::DownSwipe, Action::LeftSwipe, Action::DoubleTap};
constexpr std::array<Action, 5> AllGestures = {Action::UpSwipe, Action::DownSwipe, Action::LeftSwipe,
                                               Action::RightSwipe, Action::DoubleTap};

// The first story level playing with its tutorial: seven step volumes along the track 20 apart,
// each with a trigger and a feedback player, the closing volume after them, and the villain camera;
// the run managers, the HUD and the story screen of the home user interface beside it.
class Tutorial : public Testing::ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        StartOnline();
        MakeManagers();
        MakeTutorial();
        // Messages from the set-up are dropped, because one test compares the whole list of logged
        // errors.
        log.Clear();
    }

    void MakeManagers()
    {
        GameObject& levelObject = GameObject::Create("LevelManager");
        // Kept off while the level list is filled, so that the manager wakes with its levels in
        // place.
        levelObject.SetActive(false);
        level = &levelObject.AddComponent<LevelManager>();
        for (int i = 0; i < 3; ++i) {
            Level& asset = Resources::AddAsset<Level>("Level" + std::to_string(i + 1));
            asset.sceneName = asset.name();
            level->levels.emplace_back(&asset);
        }
        levelObject.SetActive(true);
        level->SetIsTutorialActive(true);
        level->SetIsLevelPlaying(true);

        Content::RegisterSounds();
        Content::AddCameraAndAudioManagers();
        audio = AudioManager::Instance();
        // The closing test measures a fade, and full volume gives it a known start.
        audio->SetMusicVolume(1.0f);

        // The content has to be registered before LoadCharacter, which builds the runner from it.
        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
        player = &GameObject::Create("Player").AddComponent<Player>();
        player->LoadCharacter();

        // The content's runner, standing (never spawned), is carried into the volumes by hand.
        probe = &player->GetCharacter()->gameObject();
        // Far in front of the first volume, which covers z = -1 to 1, so no step starts during the
        // set-up.
        probe->transform().SetPosition({0.0f, 0.0f, -50.0f});

        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(analytics);
    }

    GameObject& Volume(const std::string& volumeName, Transform& parent, float z)
    {
        GameObject& go = GameObject::Create(volumeName, &parent);
        go.transform().SetPosition({0.0f, 0.0f, z});
        // Two deep along the track: the volume at 20 covers 19 to 21, which leaves a gap of 18 to
        // the next one and keeps the runner out of two steps at once.
        go.AddComponent<BoxCollider>().SetSize({6.0f, 4.0f, 2.0f});
        auto& feedback = go.AddComponent<Feedbacks::FeedbackPlayer>();
        // Unscaled time lets the feedback play on while its own step is slowing the game, even
        // down to a full stop.
        feedback.SetTiming(Feedbacks::FeedbackPlayer::TimeMode::Unscaled);
        // The name is captured by value, because the parameter is a reference that may be gone
        // when the feedback plays.
        feedback.Played.Subscribe([this, volumeName] { played.push_back(volumeName); });
        return go;
    }

    void MakeTutorial()
    {
        GameObject& root = GameObject::Create("TutorialSequence");
        // As with the level manager, the root stays off until its references are set, so that the
        // tutorial wakes complete.
        root.SetActive(false);
        tutorial = &root.AddComponent<TutorialSequence>();
        Ref<GameObject>* steps[] = {&tutorial->jumpSequence,
                                    &tutorial->slideSequence,
                                    &tutorial->switchLeftSequence,
                                    &tutorial->switchRightSequence,
                                    &tutorial->tackleSequence,
                                    &tutorial->punchSequence,
                                    &tutorial->powerUp};
        for (int i = 0; i < TutorialSequence::StepCount; ++i) {
            GameObject& step = Volume("Step" + std::to_string(i), root.transform(), 20.0f * static_cast<float>(i));
            step.AddComponent<TriggerCollider>();
            steps[i]->Reset(&step);
        }
        // The last step stands at 120, so the closing volume at 200 is well clear of it. It
        // carries a TriggerSequence where the steps have a TriggerCollider.
        GameObject& closing = Volume("Cinematic", root.transform(), 200.0f);
        tutorial->cinematicSequence.Reset(&closing.AddComponent<TriggerSequence>());
        GameObject& camera = GameObject::Create("ZhurikCam", &root.transform());
        tutorial->zhurikCam.Reset(&camera.AddComponent<Cameras::VirtualCamera>());
        camera.SetActive(false);
        root.SetActive(true);
    }

    // The runner reaches a volume, or goes past it, in the next physics steps.
    void RunInto(const GameObject& volume) { MoveRunner(volume.transform().position().z); }
    // Ten further on is the middle of the gap: outside the volume just left and not yet in the
    // next.
    void RunPast(const GameObject& volume) { MoveRunner(volume.transform().position().z + 10.0f); }
    void MoveRunner(float z)
    {
        probe->transform().SetPosition({0.0f, 0.0f, z});
        // At a slowed time scale a physics step comes only every few frames.
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }
    GameObject& Step(int id) const
    {
        const Ref<GameObject>* steps[] = {&tutorial->jumpSequence,
                                          &tutorial->slideSequence,
                                          &tutorial->switchLeftSequence,
                                          &tutorial->switchRightSequence,
                                          &tutorial->tackleSequence,
                                          &tutorial->punchSequence,
                                          &tutorial->powerUp};
        return *steps[id]->get();
    }

    void PassAllSteps()
    {
        // Starts the steps directly, without moving the runner, for tests that care only about
        // what follows them.
        for (int id = 0; id < TutorialSequence::StepCount; ++id) {
            tutorial->PlayTutorial(id);
            ASSERT_TRUE(tutorial->ValidateInput(Expected[static_cast<std::size_t>(id)]));
        }
    }

    LevelManager* level = nullptr;
    AudioManager* audio = nullptr;
    Player* player = nullptr;
    GameObject* probe = nullptr;
    TutorialSequence* tutorial = nullptr;
    std::vector<std::string> played;
    HubTest::RecordingListener analytics;
};

// --- the steps --------------------------------------------------------------------------------------

TEST_F(Tutorial, EachStepsVolumeSlowsTheGameShowsItsSequenceAndOnlyItsGesturePassesIt)
{
    for (int id = 0; id < TutorialSequence::StepCount; ++id) {
        SCOPED_TRACE("step " + std::to_string(id));
        played.clear();
        RunInto(Step(id));
        EXPECT_TRUE(tutorial->IsPlaying());
        EXPECT_EQ(tutorial->CurrentTutorial(), id);
        EXPECT_EQ(played, std::vector<std::string>{"Step" + std::to_string(id)});
        // A step begins at a scale of 0.2 and falls from there. After the frames of RunInto it
        // must be below that but not yet at zero.
        EXPECT_LT(Time::timeScale(), 0.2f);
        EXPECT_GT(Time::timeScale(), 0.0f);

        const Action expected = Expected[static_cast<std::size_t>(id)];
        // Wrong gestures come first, so that the checks after the loop show the step still waiting
        // and the game still slow.
        for (Action other : AllGestures) {
            if (other != expected) {
                EXPECT_FALSE(tutorial->ValidateInput(other));
            }
        }
        EXPECT_TRUE(tutorial->IsPlaying());
        EXPECT_LT(Time::timeScale(), 0.2f);

        EXPECT_TRUE(tutorial->ValidateInput(expected));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(Step(id).activeSelf()) << "the step's sequence and trigger go off";
        EXPECT_EQ(tutorial->CompletedTutorials(), id + 1);
        // Left out for the last step: once that is passed the tutorial is over and gestures are
        // let through again, as the loop at the end checks.
        if (id < TutorialSequence::PowerUpStep) {
            EXPECT_FALSE(tutorial->ValidateInput(expected)) << "no step waits now";
        }
    }
    for (Action any : AllGestures) {
        EXPECT_TRUE(tutorial->ValidateInput(any));
    }
}

TEST_F(Tutorial, AWaitingStepSlowsToAStopAndTheWrongGestureKeepsItThere)
{
    tutorial->PlayTutorial(1); // slide
    // The first slow-down is immediate, with no frame in between; the further fall to zero needs
    // time.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    Frames(60);
    EXPECT_LT(Time::timeScale(), 0.2f);
    EXPECT_GT(Time::timeScale(), 0.05f);
    // The slow-down is itself scaled, so it takes 7.5 s of real time to reach the stop.
    Seconds(7.6);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    EXPECT_FALSE(tutorial->ValidateInput(Action::RightSwipe));
    Frames(5);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(tutorial->ValidateInput(Action::DownSwipe));
    // The scale returns to 1 in the call itself, without a ramp or a frame.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Tutorial, RunningOutOfAWaitingStepsVolumeStopsTheGameAtOnce)
{
    RunInto(Step(0));
    ASSERT_TRUE(tutorial->IsPlaying());
    // Leaving the volume cuts the slow-down short. Otherwise the stop would take several seconds,
    // and the runner could reach the next step unanswered.
    RunPast(Step(0));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(tutorial->ValidateInput(Action::UpSwipe));

    // A passed step's volume is off: running through it again starts nothing.
    RunInto(Step(0));
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Tutorial, GesturesBetweenStepsAreSwallowed)
{
    for (Action any : AllGestures) {
        // No step has started, yet the answer is false: during the tutorial a gesture passes only
        // when a step asks for it.
        EXPECT_FALSE(tutorial->ValidateInput(any));
    }
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(tutorial->CompletedTutorials(), 0);
}

TEST_F(Tutorial, ANewStepWhileOneWaitsIsLoggedAndTakesOver)
{
    tutorial->PlayTutorial(0);
    tutorial->PlayTutorial(1);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Tutorial Overlapping. This is not allowed"});
    // The second step has replaced the first, so the first one's gesture no longer counts.
    EXPECT_FALSE(tutorial->ValidateInput(Action::UpSwipe));
    EXPECT_TRUE(tutorial->ValidateInput(Action::DownSwipe));
}

TEST_F(Tutorial, ThePowerUpStepSavesTheSweetMeterHintAndShowsItUntilTheDoubleTap)
{
    for (int id = 0; id < TutorialSequence::PowerUpStep; ++id) {
        tutorial->PlayTutorial(id);
        tutorial->ValidateInput(Expected[static_cast<std::size_t>(id)]);
    }
    EXPECT_FALSE(Shown(uiTutorial));
    tutorial->PlayTutorial(TutorialSequence::PowerUpStep);
    EXPECT_EQ(PlayerData::UiTotorialState(), 3);
    // The stored preference is checked beside the live value; the default of -1 would show that
    // nothing was saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UiTotorialState", -1), 3);
    EXPECT_TRUE(Shown(uiTutorial));
    EXPECT_TRUE(tutorial->ValidateInput(Action::DoubleTap));
    EXPECT_FALSE(Shown(uiTutorial));
}

TEST_F(Tutorial, OnceCompletedTheTutorialRemovesItself)
{
    // The first tutorial has already woken, so the flag affects just the one made after it.
    PlayerData::SetIsTutorialComplete(true);
    Ref<GameObject> root(&tutorial->gameObject());
    MakeTutorial();
    Ref<GameObject> second(&tutorial->gameObject());
    // The removal shows after a frame, when the reference to the destroyed root turns false while
    // the older one still holds.
    Frame();
    EXPECT_TRUE(root) << "made before the tutorial was done";
    EXPECT_FALSE(second);
}

// --- the filter behind the run's own gate ------------------------------------------------------------

TEST_F(Tutorial, AGestureThatThePauseOrTheTurningCameraDropsNeitherPassesTheStepNorUnfreezes)
{
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"paused", [this](bool on) { level->SetIsPaused(on); }},
        {"camera turning", [this](bool on) { level->SetIsCameraRotating(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int slides = 0;
        // Counts the swipes that get through the game's input. The subscription lives for one
        // case, so the second starts with a new counter.
        const Engine::Subscription counting = input->onSwipeDown.Listen([&slides] { ++slides; });
        // No step is completed in the first case, which takes step 1; by the second case one is,
        // and step 4 is used. Both want the down swipe.
        tutorial->PlayTutorial(tutorial->CompletedTutorials() == 0 ? 1 : 4); // a step that wants a down swipe
        // Longer than the 7.5 s the slow-down needs, so the game stands still when the key is
        // pressed.
        Seconds(8.0);
        ASSERT_EQ(Time::timeScale(), 0.0f);

        c.set(true);
        InputSim::TapKey(KeyCode::DownArrow);
        Frames(2);
        EXPECT_EQ(slides, 0);
        EXPECT_TRUE(tutorial->IsPlaying());
        EXPECT_EQ(Time::timeScale(), 0.0f);

        c.set(false);
        // The same key with the gate open again: now the swipe arrives, passes the step and
        // restores the speed.
        InputSim::TapKey(KeyCode::DownArrow);
        Frames(2);
        EXPECT_EQ(slides, 1);
        EXPECT_FALSE(tutorial->IsPlaying());
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(tutorial->CompletedTutorials(), 2);
}

// --- the closing cinematic -----------------------------------------------------------------------------

TEST_F(Tutorial, TheClosingVolumeCompletesTheLevelShowsZhurikSavesTheTutorialAndOpensTheKidnapStory)
{
    PassAllSteps();
    played.clear();
    RunInto(tutorial->cinematicSequence->gameObject());

    EXPECT_EQ(played, std::vector<std::string>{"Cinematic"});
    // The saved level moves on before the completion is reported, so it names the next level.
    EXPECT_THAT(analytics.calls, Contains("Completed(Level_1 0)"));
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 1);
    // Completing the level and completing the tutorial are saved at different moments; the second
    // waits for the music to fade.
    EXPECT_FALSE(PlayerData::IsTutorialComplete());
    EXPECT_FALSE(tutorial->zhurikCam->gameObject().activeSelf());

    // From here the waits add up: the camera comes on by 0.5 s, and at 1.0 s the music is on its
    // way from 1.0 down to 0.1.
    Seconds(0.5);
    EXPECT_TRUE(tutorial->zhurikCam->gameObject().activeSelf());
    Seconds(0.5);
    EXPECT_LT(audio->GetMusicVolume(), 0.6f);
    EXPECT_GT(audio->GetMusicVolume(), 0.1f);
    EXPECT_FALSE(PlayerData::IsTutorialComplete()) << "saved only once the music has faded";
    // At 1.5 s the fade has reached its floor of 0.1, and the tutorial is saved as complete.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 0.1f);
    EXPECT_TRUE(PlayerData::IsTutorialComplete());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TutorialComplete", 0), 1);
    EXPECT_THAT(AudioPlayLog::Clips(), Contains("ZhurikLaugh"));

    // At 4 s the camera is off again but the story is not open yet; it follows within the next 2.1
    // s.
    Seconds(2.5);
    EXPECT_FALSE(tutorial->zhurikCam->gameObject().activeSelf());
    EXPECT_NE(manager->CurrentScreen(), storySequence);
    Seconds(2.1);
    EXPECT_EQ(manager->CurrentScreen(), storySequence);
    EXPECT_EQ(storySequence->story, StorySequence::Story::PipKidNap);
    // The power-up step played in PassAllSteps had set this to 3, so the 1 was written after it.
    EXPECT_EQ(PlayerData::UiTotorialState(), 1);
}

} // namespace
