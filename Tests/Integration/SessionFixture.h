#pragma once

#include "App/Finger.h"
#include "Content/Content.h"
#include "Core/Analytics/RecordingListener.h"
#include "Project/Support/SaveDataFixture.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/QVRManager.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Integration {

// A whole session of the game as a player lives it: the game boots from the home scene as the
// device does, and from there on the test only presses buttons it can see and swipes the screen.
// Every frame records which screen is current, so a test reads the screens in the order shown;
// a listener on the analytics hub records every event with its parameters.
class SessionFixture : public Testing::SaveDataFixture {
protected:
    static constexpr double DefaultTimeout = 10.0;

    using Direction = App::Finger::Swipe;

    void SetUp() override
    {
        SaveDataFixture::SetUp();
        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(analytics);
    }

    void TearDown() override
    {
        QVR::Core::Analytics::EventsMuliplexer::UnregisterListener(analytics);
        SaveDataFixture::TearDown();
    }

    // --- the save the session starts from -----------------------------------------------------------

    // A player past the privacy consent, the first-level tutorial and the menu tutorial, whose next
    // story level is `unlockedLevel`.
    static void ReturningPlayer(int unlockedLevel);

    // --- boot ---------------------------------------------------------------------------------------

    // The device's start: content, the home scene, the framework host; then the offline start-up
    // check, whose "No Internet" dialog the player waves away with its "Ok".
    void BootToMainMenu();

    // --- stepping -----------------------------------------------------------------------------------

    void Step(int frames = 1);

    // Steps until `done` holds (tested before each frame); false when `seconds` of game frames
    // passed first.
    bool Until(const std::function<bool()>& done, double seconds = DefaultTimeout);

    // Steps until `screen` is current (its enter has begun: what it shows at once is set).
    bool UntilScreen(const BaseScreen* screen, double seconds = DefaultTimeout);

    // Steps until a level scene plays behind the HUD with the loading screen gone.
    bool UntilRunStarts(double seconds = 20.0);

    // A finger on the button at `path` once it shows and takes presses on a settled screen (no
    // switch under way); false when it never did.
    bool PressWhenVisible(const std::string& path, double seconds = DefaultTimeout);

    // --- gestures -----------------------------------------------------------------------------------

    // The player's own finger: a swipe takes three frames, a double tap four.
    void Swipe(Direction direction)
    {
        finger.SwipeTo(direction);
        Lift();
    }
    void DoubleTap()
    {
        finger.DoubleTap();
        Lift();
    }

    // --- what the player sees ----------------------------------------------------------------------

    static std::string DialogTitle();
    static std::string Label(const std::string& path);

    static std::string SceneName() { return Engine::SceneManager::GetActiveScene().name(); }

    static ScreenManager& Screens() { return *ScreenManager::Instance(); }
    static LevelManager& Run() { return *LevelManager::Instance(); }
    static Player& Runner() { return *Player::Instance(); }

    // The analytics events of the game itself, in the order sent: the ad units' own reports left out.
    std::vector<std::string> GameEvents() const;

    // Forgets what was recorded so far: a test reads only the part of the session it is about.
    void ForgetRecords();

    // The nearest obstacle ahead of the runner on `lane` (-1 left, 1 right) whose tag passes no
    // state, i.e. one that stops a runner in any move; its distance ahead along z.
    std::optional<float> DeadlyObstacleAhead(int lane, float atLeast) const;

    // Steps, in the centre lane, until a deadly obstacle on `lane` is a lane change ahead, then
    // swipes toward it; false when none came within `seconds`.
    bool SteerIntoDeadlyObstacle(int lane, double seconds = 30.0);

    HubTest::RecordingListener analytics;
    // Names of the screens in the order they became current.
    std::vector<std::string> screensShown;

private:
    static bool PassesNoState(const std::string& tag);

    // Feeds the finger's touches, one a frame, until its gesture is done.
    void Lift();

    void RecordScreen();

    const BaseScreen* lastScreen = nullptr;
    App::Finger finger;
};

} // namespace Integration
