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
    static void ReturningPlayer(int unlockedLevel)
    {
        Engine::PlayerPrefs::SetInt("CurrentLevel", unlockedLevel);
        Engine::PlayerPrefs::SetInt("PrivacyPoilcy", 1);
        Engine::PlayerPrefs::SetInt("TutorialComplete", 1);
        Engine::PlayerPrefs::SetInt("UiTutorialComplete", 1);
        Engine::PlayerPrefs::SetInt("UiTotorialState", 5);
        Engine::PlayerPrefs::SetInt("UnlockedLevel", unlockedLevel);
        Engine::PlayerPrefs::Save();
    }

    // --- boot ---------------------------------------------------------------------------------------

    // The device's start: content, the home scene, the framework host; then the offline start-up
    // check, whose "No Internet" dialog the player waves away with its "Ok".
    void BootToMainMenu()
    {
        Content::RegisterAll();
        Engine::World::Boot("Home");
        QVR::QVRManager::Instance();
        ASSERT_TRUE(Until([this] { return DialogTitle() == "No Internet"; }, 20.0))
            << "the offline dialog never showed";
        ASSERT_TRUE(PressWhenVisible("UI/DialogBox/PopUp/Default"));
        ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu()));
    }

    // --- stepping -----------------------------------------------------------------------------------

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Frame();
            RecordScreen();
        }
    }

    // Steps until `done` holds (tested before each frame); false when `seconds` of game frames
    // passed first.
    bool Until(const std::function<bool()>& done, double seconds = DefaultTimeout)
    {
        const int frames = static_cast<int>(std::ceil(seconds / FrameTime));
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // Steps until `screen` is current (its enter has begun: what it shows at once is set).
    bool UntilScreen(const BaseScreen* screen, double seconds = DefaultTimeout)
    {
        return Until(
            [screen] {
                const ScreenManager* screens = ScreenManager::Instance();
                return screens != nullptr && screens->CurrentScreen() == screen;
            },
            seconds);
    }

    // Steps until a level scene plays behind the HUD with the loading screen gone.
    bool UntilRunStarts(double seconds = 20.0)
    {
        return Until(
            [] {
                const Engine::GameObject* loading = Engine::UI::Find("UI/LoadingScreen");
                return SceneName() != "Home" && ScreenManager::Instance()->CurrentScreen() == BaseScreen::Gameplay() &&
                       (loading == nullptr || !Engine::UI::IsVisible(*loading));
            },
            seconds);
    }

    // A finger on the button at `path` once it shows and takes presses on a settled screen (no
    // switch under way); false when it never did.
    bool PressWhenVisible(const std::string& path, double seconds = DefaultTimeout)
    {
        const bool pressed = Until(
            [&path] {
                const ScreenManager* screens = ScreenManager::Instance();
                const Engine::GameObject* go = Engine::UI::Find(path);
                return (screens == nullptr || !screens->IsSwitching()) && go != nullptr && Engine::UI::IsVisible(*go) &&
                       Engine::UI::Press(path);
            },
            seconds);
        if (pressed) {
            Step();
        }
        return pressed;
    }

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

    static std::string DialogTitle()
    {
        const Engine::GameObject* dialog = Engine::UI::Find("UI/DialogBox");
        const Engine::GameObject* title = Engine::UI::Find("UI/DialogBox/PopUp/Title");
        if (dialog == nullptr || title == nullptr || !Engine::UI::IsVisible(*dialog) ||
            !Engine::UI::IsVisible(*title)) {
            return "";
        }
        return title->GetComponent<Engine::Text>()->text();
    }

    static std::string Label(const std::string& path)
    {
        const Engine::GameObject* go = Engine::UI::Find(path);
        const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->visibleText() : "<no label at " + path + ">";
    }

    static std::string SceneName() { return Engine::SceneManager::GetActiveScene().name(); }

    static ScreenManager& Screens() { return *ScreenManager::Instance(); }
    static LevelManager& Run() { return *LevelManager::Instance(); }
    static Player& Runner() { return *Player::Instance(); }

    // The analytics events of the game itself, in the order sent: the ad units' own reports left out.
    std::vector<std::string> GameEvents() const
    {
        static const std::vector<std::string> adOperations = {"Requested(",  "Loaded(",          "Shown(",
                                                              "Clicked(",    "RewardGranted(",   "LoadFailed(",
                                                              "ShowFailed(", "RecordImpression("};
        std::vector<std::string> events;
        for (const std::string& call : analytics.calls) {
            const bool ad = std::any_of(adOperations.begin(), adOperations.end(),
                                        [&call](const std::string& op) { return call.rfind(op, 0) == 0; });
            if (!ad) {
                events.push_back(call);
            }
        }
        return events;
    }

    // Forgets what was recorded so far: a test reads only the part of the session it is about.
    void ForgetRecords()
    {
        analytics.calls.clear();
        analytics.received.clear();
        screensShown.clear();
        if (const ScreenManager* screens = ScreenManager::Instance()) {
            lastScreen = screens->CurrentScreen();
        }
    }

    // The nearest obstacle ahead of the runner on `lane` (-1 left, 1 right) whose tag passes no
    // state, i.e. one that stops a runner in any move; its distance ahead along z.
    std::optional<float> DeadlyObstacleAhead(int lane, float atLeast) const
    {
        const float runnerZ = Runner().Position().z;
        std::optional<float> nearest;
        for (const StaticObstacle* obstacle : Engine::World::FindObjectsOfType<StaticObstacle>()) {
            const Engine::GameObject& go = obstacle->gameObject();
            if (!go.activeInHierarchy() || !PassesNoState(go.tag())) {
                continue;
            }
            const Engine::Vector3 p = go.transform().position();
            if ((lane < 0) != (p.x < 0.0f) || std::fabs(p.x) < 0.5f) {
                continue;
            }
            const float ahead = p.z - runnerZ;
            if (ahead >= atLeast && (!nearest || ahead < *nearest)) {
                nearest = ahead;
            }
        }
        return nearest;
    }

    // Steps, in the centre lane, until a deadly obstacle on `lane` is a lane change ahead, then
    // swipes toward it; false when none came within `seconds`.
    bool SteerIntoDeadlyObstacle(int lane, double seconds = 30.0)
    {
        // At 12 units a second a lane change takes about a tenth of a second: a short run-up is
        // enough to be fully in the lane, running, when the obstacle arrives.
        constexpr float SwipeAt = 7.0f;
        const bool ready = Until(
            [this, lane] {
                const std::optional<float> ahead = DeadlyObstacleAhead(lane, 0.0f);
                return ahead && *ahead > SwipeAt - 2.0f && *ahead <= SwipeAt;
            },
            seconds);
        if (!ready) {
            return false;
        }
        Swipe(lane < 0 ? Direction::Left : Direction::Right);
        return true;
    }

    HubTest::RecordingListener analytics;
    // Names of the screens in the order they became current.
    std::vector<std::string> screensShown;

private:
    static bool PassesNoState(const std::string& tag)
    {
        if (tag.find("Water") != std::string::npos) {
            return true;
        }
        for (const char* state : {"Running", "Switching", "Jumping", "Sliding", "Idle", "Dead"}) {
            if (tag.find(state) != std::string::npos) {
                return false;
            }
        }
        return tag.find("Obstacle") != std::string::npos;
    }

    // Feeds the finger's touches, one a frame, until its gesture is done.
    void Lift()
    {
        while (finger.Busy()) {
            finger.Feed();
            Step();
        }
    }

    void RecordScreen()
    {
        const ScreenManager* screens = ScreenManager::Instance();
        const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
        if (current == lastScreen) {
            return;
        }
        lastScreen = current;
        if (current != nullptr) {
            screensShown.push_back(current->gameObject().name());
        }
    }

    const BaseScreen* lastScreen = nullptr;
    App::Finger finger;
};

} // namespace Integration
