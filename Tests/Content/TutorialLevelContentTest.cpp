/*
 * Plays the first story level from its load to its end through simulated touches, with the
 * tutorial either still to do or already done. SetUp() writes the save, boots Home and loads level
 * 0, and the virtual TutorialDone() decides which of the two courses a test gets. Tests then
 * alternate between PlayUntil(), which runs frames until something holds, and Gesture(), which
 * plays one touch gesture and lets half a second pass. Deaths and completions are gathered along
 * the way in died and completions.
 */
#include "Content/Content.h"

#include "Content/Support/ContentPlayFixture.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using namespace Engine;
using Action = Enums::InputAction;

namespace {

// A first launch played from the level load on the content's tutorial track ("Level1Track"), with
// the gestures a player's finger makes: swipes and double taps on the touch screen.
class TutorialLevelContent : public Testing::ContentPlayFixture {
protected:
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        // The save is written before the boot, so that the game starts up with it. UiTotorialState
        // begins at 2, which lets a test see it change to 1 by the level's end.
        PlayerData::SetIsUiTutorialComplete(true);
        PlayerData::SetUiTotorialState(2);
        PlayerData::SetIsTutorialComplete(TutorialDone());
        BootHome();
        // Sticks at true, so a later revival does not hide a death. PlayUntil() calls this after
        // its frames but Lift() does not, so a death during a gesture is noticed in the next
        // PlayUntil().
        each = [this] { died = died || Player::Instance()->IsDead(); };

        // Subscribed before the level loads, so a completion cannot come too early to be counted.
        // Counting also exposes one that is raised twice.
        LevelManager::OnLevelComplete.Subscribe([this] { ++completions; });
        LevelManager& run = *LevelManager::Instance();
        run.currentMode = GameMode::Level;
        PlayerData::SetCurrentLevel(0);
        run.LoadGame();
        PlayUntil([&run] { return run.IsLevelPlaying(); }, 15.0);
        ASSERT_TRUE(run.IsLevelPlaying());
        // The index counts from 0 and the scene names from 1, so level 0 is Level1.
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level1");
        tutorial = World::FindObjectOfType<TutorialSequence>();
        // The track has a TutorialSequence exactly when the tutorial is still to be done. In a
        // replay tutorial stays null, so UntilWaitingAt(), OnTrack() and Shown() cannot be used
        // there.
        ASSERT_EQ(tutorial == nullptr, TutorialDone());
    }

    virtual bool TutorialDone() const { return false; }

    // The switch only hands the gesture to the finger; Lift() then feeds it to the game frame by
    // frame. Unless the game is stopped, the runner covers ground during this call.
    void Gesture(Action action)
    {
        switch (action) {
        case Action::UpSwipe: finger.SwipeTo(App::Finger::Swipe::Up); break;
        case Action::DownSwipe: finger.SwipeTo(App::Finger::Swipe::Down); break;
        case Action::LeftSwipe: finger.SwipeTo(App::Finger::Swipe::Left); break;
        case Action::RightSwipe: finger.SwipeTo(App::Finger::Swipe::Right); break;
        case Action::DoubleTap: finger.DoubleTap(); break;
        }
        Lift();
        // Past the double-tap window, so the next touch starts afresh.
        Seconds(0.5);
    }

    // The runner has entered step `id` and the game has come to a stop.
    void UntilWaitingAt(int id)
    {
        // Waits for all three conditions together, since a step can be playing before time has
        // stopped. The checks after it repeat them one by one to tell which failed.
        PlayUntil(
            [this, id] {
                return tutorial->IsPlaying() && tutorial->CurrentTutorial() == id && Time::timeScale() == 0.0f;
            },
            60.0);
        ASSERT_TRUE(tutorial->IsPlaying()) << "step " << id;
        ASSERT_EQ(tutorial->CurrentTutorial(), id);
        ASSERT_EQ(Time::timeScale(), 0.0f) << "step " << id;
    }

    // What the track holds, by its path under the track's root.
    const GameObject* OnTrack(const std::string& path) const
    {
        // The tutorial hangs directly under the track's root, so its parent is where the paths
        // start.
        const Transform* found = tutorial->transform().parent()->Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const
    {
        // A path that does not exist counts as hidden, so a check for hidden says something only
        // about a path seen shown before.
        const GameObject* go = OnTrack(path);
        return go != nullptr && go->activeInHierarchy();
    }

    TutorialSequence* tutorial = nullptr;
    int completions = 0;
    bool died = false;
};

// object is a path under the track's root and hint is a child of it. A row's position in the table
// is its step id, so the rows must keep the order of the ids.
struct Step {
    const char* object;
    const char* hint;
    Action expected;
    Action wrong;
};

// In step order: where each step's volume and hint are, the gesture that passes it, and one that does not.
const Step steps[] = {
    {"Lesson_Jump/JumpSequence", "SwipeUpHint", Action::UpSwipe, Action::DownSwipe},
    {"Lesson_Jump/SlideSequence", "SwipeDownHint", Action::DownSwipe, Action::UpSwipe},
    {"Lesson_Lanes/SwitchLeftSequence", "SwipeLeftHint", Action::LeftSwipe, Action::RightSwipe},
    {"Lesson_Lanes/SwitchRightSequence", "SwipeRightHint", Action::RightSwipe, Action::LeftSwipe},
    {"Lesson_Fight/TackleSequence", "SwipeDownHint", Action::DownSwipe, Action::UpSwipe},
    {"Lesson_Fight/PunchSequence", "SwipeLeftHint", Action::LeftSwipe, Action::RightSwipe},
    {"Lesson_Fight/PowerUpSequence", "DoubleTapHint", Action::DoubleTap, Action::UpSwipe},
};

TEST_F(TutorialLevelContent, EachStepWaitsForItsGestureAndTheLevelEndsOnZhurikAndTheKidnapStory)
{
    // id indexes steps, so StepCount must not exceed the rows of that table.
    for (int id = 0; id < TutorialSequence::StepCount; ++id) {
        const Step& step = steps[id];
        SCOPED_TRACE(step.object);
        UntilWaitingAt(id);
        EXPECT_TRUE(Shown(std::string(step.object) + "/" + step.hint));

        // The wrong gesture is swallowed: the game stays stopped and the step waits on.
        const float z = Player::Instance()->Position().z;
        // Tried first, while the step waits. At id 2 the right swipe must leave the count at 2;
        // the left swipe below then brings it to 3.
        Gesture(step.wrong);
        EXPECT_TRUE(tutorial->IsPlaying());
        EXPECT_EQ(tutorial->CompletedTutorials(), id);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(Player::Instance()->Position().z, z);

        Gesture(step.expected);
        EXPECT_FALSE(tutorial->IsPlaying());
        EXPECT_EQ(tutorial->CompletedTutorials(), id + 1);
        EXPECT_FALSE(Shown(step.object)) << "a passed step's volume and sequence go off";
        if (id == TutorialSequence::PowerUpStep) {
            EXPECT_TRUE(log.Contains("On EpicCharge Activated")) << "the sweetorb filled the meter for the double tap";
        }
    }
    EXPECT_EQ(Player::Instance()->Inventory().enemiesKilled, 2) << "the tackle and the punch";

    bool sawZhurik = false;
    // The condition is asked once a frame, so it can also keep watch: sawZhurik holds on to a
    // moment that may be over when the story screen comes up.
    PlayUntil(
        [&] {
            sawZhurik = sawZhurik || (Shown("Lesson_End/ZhurikCam") && Shown("Lesson_End/Zhurik"));
            return ScreenManager::Instance()->CurrentScreen() == BaseScreen::StorySequence();
        },
        20.0);

    EXPECT_FALSE(died);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sawZhurik);
    ASSERT_EQ(ScreenManager::Instance()->CurrentScreen(), BaseScreen::StorySequence());
    EXPECT_EQ(BaseScreen::StorySequence()->story, StorySequence::Story::PipKidNap);
    // Reads the stored keys and not PlayerData, with 0 as the default, so a key that was never
    // written fails. CurrentLevel has gone from 0 to 1.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialComplete", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevel", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UiTotorialState", 0), 1);
    EXPECT_FALSE(LevelManager::Instance()->IsLevelPlaying());
    EXPECT_GT(PlayerData::Inventory().coins, 0) << "the run is paid into the wallet";
}

TEST_F(TutorialLevelContent, ARunnerThatIsNotShownTheGestureStandsAtTheFirstStep)
{
    UntilWaitingAt(0);
    const float z = Player::Instance()->Position().z;
    // Time is stopped at the step, so ten seconds of frames must leave the runner exactly where it
    // was.
    Seconds(10);
    EXPECT_FLOAT_EQ(Player::Instance()->Position().z, z);
    EXPECT_FALSE(Player::Instance()->IsDead());
    EXPECT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(completions, 0);
}

// The level played again once the tutorial is done: a plain course, steered as a player would.
class TutorialLevelReplay : public TutorialLevelContent {
protected:
    // Makes SetUp() save the tutorial as done, which gives a track without its TutorialSequence.
    bool TutorialDone() const override { return true; }
};

TEST_F(TutorialLevelReplay, TheLessonsAreAPlainCourseThatEndsInTheFinishPiece)
{
    // Where the runner makes each move: 5 to 6 units before what the step teaches.
    const std::pair<float, Action> moves[] = {{31.0f, Action::UpSwipe},    {66.0f, Action::DownSwipe},
                                              {96.0f, Action::LeftSwipe},  {131.0f, Action::RightSwipe},
                                              {169.0f, Action::DownSwipe}, {201.0f, Action::LeftSwipe}};
    Player& player = *Player::Instance();
    // The runner goes on during Gesture(), so the moves must lie far enough apart; the closest two
    // here are 30 units from each other.
    for (const auto& [z, action] : moves) {
        // A C++17 lambda cannot capture a structured binding by name, hence the copy z = z.
        PlayUntil([&player, z = z] { return player.Position().z >= z; }, 30.0);
        ASSERT_FALSE(died) << "before z " << z;
        Gesture(action);
    }
    // The down swipe at 169 and the left swipe at 201 are the tackle and the punch. The power-up's
    // double tap is not among the moves, as the course can be finished without it.
    EXPECT_EQ(player.Inventory().enemiesKilled, 2);
    PlayUntil([] { return LevelManager::Instance()->IsWinSegment(); }, 10.0);
    ASSERT_TRUE(LevelManager::Instance()->IsWinSegment());
    // The next level is already the current one on the finish piece, before the LevelComplete
    // screen shows.
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    PlayUntil([] { return ScreenManager::Instance()->CurrentScreen() == BaseScreen::LevelComplete(); }, 20.0);
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreen(), BaseScreen::LevelComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(died);
}

} // namespace
