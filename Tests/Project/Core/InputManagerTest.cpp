/*
 * Feeds simulated touches, mouse input, pointer events and keys to an InputManager and checks
 * which gestures it raises. The fixture subscribes to its events and appends a word to one list
 * for each, so tests compare both content and order. Input is set first and then frames are run,
 * since the manager is given time to read it. Gestures also depend on the state of the level and
 * the runner, and the second fixture adds a tutorial that can turn them down.
 */
#include "Content/Content.h"
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/TutorialSequence.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/EventSystem.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Starts each test in a state where gestures pass: the level is playing and a character is loaded.
// The test of the run flags shows that lacking either one drops them.
class GestureInput : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
        level = &GameObject::Create("LevelManager").AddComponent<LevelManager>();
        player = &GameObject::Create("Player").AddComponent<Player>();
        input = &GameObject::Create("InputManager").AddComponent<InputManager>();
        player->LoadCharacter();
        level->SetIsLevelPlaying(true);
        input->onSwipeUp.Subscribe([this] { gestures.push_back("Up"); });
        input->onSwipeDown.Subscribe([this] { gestures.push_back("Down"); });
        input->onSwipeLeft.Subscribe([this] { gestures.push_back("Left"); });
        input->onSwipeRight.Subscribe([this] { gestures.push_back("Right"); });
        input->onDoubleTap.Subscribe([this] { gestures.push_back("DoubleTap"); });
        input->onBack.Subscribe([this] { gestures.push_back("Back"); });
        Frame();
    }

    // The list replaces the whole touch state for one frame, so a finger that is still down must
    // be passed again, as Stationary if it did not move.
    void Touches(std::vector<Touch> touches)
    {
        InputSim::SetTouches(std::move(touches));
        Frame();
    }
    static Touch Finger(int id, TouchPhase phase, Vector2 position) { return Touch{id, phase, position, {}, 1}; }

    // Takes four frames, and the finger lifts where it last moved to, so the Ended touch adds no
    // distance of its own.
    void Swipe(Vector2 from, Vector2 to)
    {
        Touches({Finger(0, TouchPhase::Began, from)});
        Touches({Finger(0, TouchPhase::Moved, to)});
        Touches({Finger(0, TouchPhase::Ended, to)});
        Frame();
    }

    // Takes two frames, one for each phase. Tests that measure the gap between two taps have to
    // count them.
    void Tap(Vector2 at)
    {
        Touches({Finger(0, TouchPhase::Began, at)});
        Touches({Finger(0, TouchPhase::Ended, at)});
    }

    void Key(KeyCode key)
    {
        InputSim::TapKey(key);
        Frames(2);
    }

    LevelManager* level = nullptr;
    Player* player = nullptr;
    InputManager* input = nullptr;
    // Grows over the whole test unless cleared, so later checks list earlier gestures again.
    std::vector<std::string> gestures;
};

TEST_F(GestureInput, SwipesGoTheWayTheFingerMovedAndAnEqualDiagonalCountsAsSideways)
{
    struct Case {
        Vector2 delta;
        const char* gesture;
    };
    // Up is positive y. The larger axis decides and a tie goes sideways: (100, 100) is Right,
    // while (100, -101) is one pixel more vertical and so is Down.
    const Case cases[] = {
        {{0, 100}, "Up"},      {{0, -100}, "Down"},   {{-100, 0}, "Left"},    {{100, 0}, "Right"},
        {{100, 100}, "Right"}, {{-100, 100}, "Left"}, {{-100, -100}, "Left"}, {{100, -101}, "Down"},
    };
    for (const Case& c : cases) {
        Frames(30); // apart enough that two touches down are no double tap
        gestures.clear();
        const Vector2 start(500, 800);
        Swipe(start, start + c.delta);
        EXPECT_THAT(gestures, ElementsAre(c.gesture)) << c.delta.x << "," << c.delta.y;
    }
    EXPECT_TRUE(log.Contains("Swiped Up"));
    EXPECT_TRUE(log.Contains("Swiped Down"));
    EXPECT_TRUE(log.Contains("Swiped Left"));
    EXPECT_TRUE(log.Contains("Swiped Right"));
}

TEST_F(GestureInput, ASlowDragUnderTheThresholdMakesNoSwipeAndOneTouchMakesOneSwipe)
{
    // 0.003 of a 1080-pixel screen is 3.24 pixels.
    Touches({Finger(0, TouchPhase::Began, {500, 500})});
    // Each step is one pixel, but the distance counts from where the finger went down: at 503 it
    // is 3 pixels, still under 3.24.
    for (float x = 501; x <= 503; ++x) {
        Touches({Finger(0, TouchPhase::Moved, {x, 500})});
    }
    EXPECT_THAT(gestures, IsEmpty());
    // Now 3.5 pixels from the start, over the threshold, although this step itself was half a
    // pixel.
    Touches({Finger(0, TouchPhase::Moved, {503.5f, 500})});
    EXPECT_THAT(gestures, ElementsAre("Right"));
    // Both moves are far longer than the threshold, yet the touch has already made its swipe.
    // Another needs the finger to lift and come down again.
    Touches({Finger(0, TouchPhase::Moved, {503.5f, 900})});
    Touches({Finger(0, TouchPhase::Moved, {100, 900})});
    EXPECT_THAT(gestures, ElementsAre("Right"));

    Touches({Finger(0, TouchPhase::Ended, {100, 900})});
    Swipe({500, 500}, {500, 400});
    EXPECT_THAT(gestures, ElementsAre("Right", "Down"));
}

TEST_F(GestureInput, TheThresholdFollowsTheScreenWidth)
{
    // Set after the manager has been created, so the threshold must follow the current width. The
    // swipe is 2 pixels: enough at 540 wide, but short of the 3.24 needed at 1080.
    Screen::SetSize(540, 960); // 1.62 pixels
    Swipe({200, 200}, {198, 200});
    EXPECT_THAT(gestures, ElementsAre("Left"));
}

TEST_F(GestureInput, TwoTapsAtMostAThirdOfASecondAndUnderThirtyPixelsApartMakeADoubleTap)
{
    Frames(60);
    Tap({400, 400});
    // The gap runs from touch down to touch down: one frame for the first tap's Ended, these 16,
    // and one for the next Began make 18. The taps are 29 pixels apart, one less than the distance
    // the next test sees refused.
    Frames(16); // the second tap begins 18 frames, 0.3 s, after the first
    Tap({429, 400});
    EXPECT_THAT(gestures, ElementsAre("DoubleTap"));
    EXPECT_TRUE(log.Contains("DoubleTap"));

    gestures.clear();
    // A full second keeps the next tap from pairing with the ones before it.
    Frames(60);
    Tap({400, 400});
    Frames(17); // 0.3 s and one frame
    Tap({400, 400});
    EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(GestureInput, ASecondTapThirtyPixelsAwayOnlyClearsThePendingFirstTap)
{
    Frames(60);
    Tap({400, 400});
    Frames(4);
    Tap({430, 400}); // a second tap, too far: no double tap, and it is no first tap either
    Frames(4);
    // Same spot as the tap before and six frames after it. Had that one been kept as a first tap,
    // this would already be a double tap; instead this becomes the new first tap.
    Tap({430, 400});
    EXPECT_THAT(gestures, IsEmpty());
    Frames(4);
    Tap({430, 400});
    EXPECT_THAT(gestures, ElementsAre("DoubleTap"));
}

TEST_F(GestureInput, ASecondFingerIsIgnoredForSwipesAndDoubleTaps)
{
    Frames(60);
    Touches({Finger(0, TouchPhase::Began, {500, 500})});
    // The second finger lands 5 pixels away and one frame later, close enough in both to pass for
    // a double tap, and then moves 400 pixels up. Neither may count, because finger 0 is the one
    // being tracked.
    Touches({Finger(0, TouchPhase::Stationary, {500, 500}), Finger(1, TouchPhase::Began, {505, 500})});
    Touches({Finger(0, TouchPhase::Stationary, {500, 500}), Finger(1, TouchPhase::Moved, {505, 900})});
    Touches({Finger(0, TouchPhase::Stationary, {500, 500}), Finger(1, TouchPhase::Ended, {505, 900})});
    EXPECT_THAT(gestures, IsEmpty());

    Touches({Finger(0, TouchPhase::Moved, {200, 500})});
    EXPECT_THAT(gestures, ElementsAre("Left"));
    // The swipe does not end the tracking, and neither did the second finger lifting; finger 0 has
    // to lift itself.
    EXPECT_EQ(input->TrackedPointer(), 0);
    Touches({Finger(0, TouchPhase::Ended, {200, 500})});
    EXPECT_EQ(input->TrackedPointer(), InputManager::NoTouch);
}

TEST_F(GestureInput, TheMouseSwipesButNeverDoubleTaps)
{
    InputSim::SetMouse(true, {500, 500});
    Frame();
    InputSim::SetMouse(true, {500, 700});
    Frame();
    InputSim::SetMouse(false, {500, 700});
    Frame();
    EXPECT_THAT(gestures, ElementsAre("Up"));

    gestures.clear();
    Frames(60);
    // Same place and a few frames apart, which for two touches would be a double tap.
    InputSim::TapMouse({300, 300});
    Frames(3);
    InputSim::TapMouse({300, 300});
    Frames(3);
    EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(GestureInput, PointerEventsTrackLikeTouches)
{
    // Pointer 7 is held until its own OnPointerUp, so pointer 8 can neither take over nor cause a
    // swipe by dragging.
    input->OnPointerDown({500, 500}, 7);
    input->OnPointerDown({100, 100}, 8); // something is tracked already
    input->OnDrag({100, 100}, 8);
    Frame();
    EXPECT_THAT(gestures, IsEmpty());
    input->OnDrag({500, 300}, 7);
    Frame();
    EXPECT_THAT(gestures, ElementsAre("Down"));
    input->OnPointerUp(7);
    EXPECT_EQ(input->TrackedPointer(), InputManager::NoTouch);
}

TEST_F(GestureInput, KeysMapToSwipesAndOnlyTheFirstInOrderCounts)
{
    for (KeyCode key : {KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D, KeyCode::UpArrow, KeyCode::W,
                        KeyCode::DownArrow, KeyCode::S}) {
        Key(key);
    }
    EXPECT_THAT(gestures, ElementsAre("Left", "Left", "Right", "Right", "Up", "Up", "Down", "Down"));

    gestures.clear();
    // All three are tapped before the next frame, with D last. Right still wins, so the order in
    // which the manager checks keys decides, not the order of the presses.
    InputSim::TapKey(KeyCode::S);
    InputSim::TapKey(KeyCode::W);
    InputSim::TapKey(KeyCode::D);
    Frames(2);
    EXPECT_THAT(gestures, ElementsAre("Right"));
}

TEST_F(GestureInput, EachRunFlagDropsEveryGestureButEscapeStillRaisesBack)
{
    struct Case {
        const char* name;
        std::function<void(LevelManager&, Player&)> arrange;
    };
    const Case cases[] = {
        {"level not playing", [](LevelManager& l, Player&) { l.SetIsLevelPlaying(false); }},
        {"paused", [](LevelManager& l, Player&) { l.SetIsPaused(true); }},
        {"camera turning", [](LevelManager& l, Player&) { l.SetIsCameraRotating(true); }},
        {"runner standing", [](LevelManager&, Player& p) { p.UnloadCharacter(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case arranged, including the unloaded character, so that each
        // case blocks gestures through its own condition alone.
        level->SetIsLevelPlaying(true);
        level->SetIsPaused(false);
        level->SetIsCameraRotating(false);
        player->LoadCharacter();
        Frame();
        c.arrange(*level, *player);
        gestures.clear();

        Swipe({500, 500}, {500, 900});
        Key(KeyCode::LeftArrow);
        // Keeps the two taps below from pairing with the touch of the swipe above. The taps
        // themselves start two frames apart on one spot, so they would be a double tap if the run
        // allowed it.
        Frames(60);
        Tap({400, 400});
        Tap({400, 400});
        Key(KeyCode::Escape);
        EXPECT_THAT(gestures, ElementsAre("Back"));
    }
}

TEST_F(GestureInput, ACopyFromAnotherHomeLoadRemovesItself)
{
    // Held as a Ref because the object is expected to be gone after one frame, and the Ref then
    // tests false.
    Ref<GameObject> copy(&GameObject::Create("InputManager"));
    copy->AddComponent<InputManager>();
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(InputManager::Instance(), input);
}

TEST_F(GestureInput, SelectingAnObjectHandsItTheUiFocus)
{
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& button = GameObject::Create("PlayButton");
    input->SelectObject(&button);
    EXPECT_EQ(events.currentSelectedGameObject(), &button);
    input->SelectObject(nullptr);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

// Adds a tutorial to a run that already lets gestures pass, so a dropped gesture here comes from
// the tutorial unless a test also changes the run.
class TutorialInput : public GestureInput {
protected:
    void SetUp() override
    {
        GestureInput::SetUp();
        GameObject& root = GameObject::Create("Tutorial");
        tutorial = &root.AddComponent<TutorialSequence>();
        tutorial->slideSequence.Reset(&GameObject::Create("Slide", &root.transform()));
        level->SetIsTutorialActive(true);
    }

    TutorialSequence* tutorial = nullptr;
};

TEST_F(TutorialInput, AGestureTheTutorialRejectsIsDroppedEvenWhenTheRunAllowsIt)
{
    tutorial->PlayTutorial(1); // slide
    // The run would let this through as Right. The slide step refuses it and keeps waiting for
    // Down.
    Key(KeyCode::RightArrow);
    EXPECT_THAT(gestures, IsEmpty());
    EXPECT_TRUE(tutorial->IsPlaying());
    Key(KeyCode::DownArrow);
    EXPECT_THAT(gestures, ElementsAre("Down"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TutorialInput, AGestureTheRunDropsNeverReachesTheTutorial)
{
    tutorial->PlayTutorial(1);
    Seconds(10); // the step has slowed the game to a stop
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // The key now matches the waiting step, but the pause blocks it. Had the tutorial been asked
    // first, the step would have been completed, as it is once the pause is lifted.
    level->SetIsPaused(true);
    Key(KeyCode::DownArrow);
    EXPECT_THAT(gestures, IsEmpty());
    // The step still waits: it was neither passed nor did it restart the clock.
    EXPECT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->CompletedTutorials(), 0);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    level->SetIsPaused(false);
    Key(KeyCode::DownArrow);
    EXPECT_THAT(gestures, ElementsAre("Down"));
    EXPECT_EQ(tutorial->CompletedTutorials(), 1);
}

TEST_F(TutorialInput, WithoutATutorialInTheSceneGesturesPass)
{
    // An endless world at story index 0, or a replay of the first level: the flag is set, the
    // tutorial is gone.
    Object::Destroy(&tutorial->gameObject());
    // Lets the destruction take effect before any input arrives. The level's tutorial flag stays
    // set, so a gesture must pass when the flag finds no tutorial behind it.
    Frame();
    Key(KeyCode::UpArrow);
    Swipe({500, 500}, {100, 500});
    EXPECT_THAT(gestures, ElementsAre("Up", "Left"));
}

} // namespace
