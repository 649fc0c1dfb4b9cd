/*
 * Runs a booted game frame by frame for the integration tests. The waits go through Until, which
 * polls a condition and advances with Step; Step runs a frame and then records the current screen,
 * so screens that change during a wait, press or gesture still reach screensShown. Gestures feed
 * the finger one touch per frame on the same stepping. Preferences are written first, then the
 * game is booted, then the test waits and presses.
 */
#include "Integration/SessionFixture.h"

namespace Integration {

// Both level keys get the same value. Keys match by exact text, so each keeps the spelling used
// here.
void SessionFixture::ReturningPlayer(int unlockedLevel)
{
    Engine::PlayerPrefs::SetInt("CurrentLevel", unlockedLevel);
    Engine::PlayerPrefs::SetInt("PrivacyPoilcy", 1);
    Engine::PlayerPrefs::SetInt("TutorialComplete", 1);
    Engine::PlayerPrefs::SetInt("UiTutorialComplete", 1);
    Engine::PlayerPrefs::SetInt("UiTotorialState", 5);
    Engine::PlayerPrefs::SetInt("UnlockedLevel", unlockedLevel);
    Engine::PlayerPrefs::Save();
}

// The assertions return from this function alone, so a caller wraps it in ASSERT_NO_FATAL_FAILURE
// to stop the test as well.
void SessionFixture::BootToMainMenu()
{
    Content::RegisterAll();
    Engine::World::Boot("Home");
    QVR::QVRManager::Instance();
    ASSERT_TRUE(Until([this] { return DialogTitle() == "No Internet"; }, 20.0))
        << "the offline dialog never showed";
    ASSERT_TRUE(PressWhenVisible("UI/DialogBox/PopUp/Default"));
    ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu()));
}

void SessionFixture::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Frame();
        RecordScreen();
    }
}

// The time limit rounds up to whole frames: with a frame of 0.25 s, 0.3 s gives 2 frames and up to
// 3 checks. The condition is not called again once it holds, which PressWhenVisible relies on
// because its condition performs the press.
bool SessionFixture::Until(const std::function<bool()>& done, double seconds)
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

// Screens are compared by pointer, taken when the call is made. A missing manager counts as not
// there yet.
bool SessionFixture::UntilScreen(const BaseScreen* screen, double seconds)
{
    return Until(
        [screen] {
            const ScreenManager* screens = ScreenManager::Instance();
            return screens != nullptr && screens->CurrentScreen() == screen;
        },
        seconds);
}

bool SessionFixture::UntilRunStarts(double seconds)
{
    return Until(
        [] {
            const Engine::GameObject* loading = Engine::UI::Find("UI/LoadingScreen");
            return SceneName() != "Home" && ScreenManager::Instance()->CurrentScreen() == BaseScreen::Gameplay() &&
                   (loading == nullptr || !Engine::UI::IsVisible(*loading));
        },
        seconds);
}

// The press comes last in the condition, so it is tried once the other checks hold, and a refused
// press is tried again next frame.
bool SessionFixture::PressWhenVisible(const std::string& path, double seconds)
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

std::string SessionFixture::DialogTitle()
{
    const Engine::GameObject* dialog = Engine::UI::Find("UI/DialogBox");
    const Engine::GameObject* title = Engine::UI::Find("UI/DialogBox/PopUp/Title");
    if (dialog == nullptr || title == nullptr || !Engine::UI::IsVisible(*dialog) ||
        !Engine::UI::IsVisible(*title)) {
        return "";
    }
    return title->GetComponent<Engine::Text>()->text();
}

// A missing object or text component yields a placeholder holding the path, so a failed comparison
// shows which label was absent.
std::string SessionFixture::Label(const std::string& path)
{
    const Engine::GameObject* go = Engine::UI::Find(path);
    const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->visibleText() : "<no label at " + path + ">";
}

std::vector<std::string> SessionFixture::GameEvents() const
{
    static const std::vector<std::string> adOperations = {"Requested(",  "Loaded(",          "Shown(",
                                                          "Clicked(",    "RewardGranted(",   "LoadFailed(",
                                                          "ShowFailed(", "RecordImpression("};
    std::vector<std::string> events;
    for (const std::string& call : analytics.calls) {
        // A call is dropped when it starts with one of the prefixes. The bracket ends the name, so
        // "Started(Level_0 0)" stays.
        const bool ad = std::any_of(adOperations.begin(), adOperations.end(),
                                    [&call](const std::string& op) { return call.rfind(op, 0) == 0; });
        if (!ad) {
            events.push_back(call);
        }
    }
    return events;
}

void SessionFixture::ForgetRecords()
{
    analytics.calls.clear();
    analytics.received.clear();
    screensShown.clear();
    if (const ScreenManager* screens = ScreenManager::Instance()) {
        // Without this the screen already showing could be recorded again on the next frame.
        lastScreen = screens->CurrentScreen();
    }
}

std::optional<float> SessionFixture::DeadlyObstacleAhead(int lane, float atLeast) const
{
    const float runnerZ = Runner().Position().z;
    std::optional<float> nearest;
    for (const StaticObstacle* obstacle : Engine::World::FindObjectsOfType<StaticObstacle>()) {
        const Engine::GameObject& go = obstacle->gameObject();
        if (!go.activeInHierarchy() || !PassesNoState(go.tag())) {
            continue;
        }
        const Engine::Vector3 p = go.transform().position();
        // The sign of x picks the side and the middle strip is left out: x = -1.5 matches lane -1,
        // not lane 1.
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

bool SessionFixture::SteerIntoDeadlyObstacle(int lane, double seconds)
{
    // At 12 units a second a lane change takes about a tenth of a second: a short run-up is
    // enough to be fully in the lane, running, when the obstacle arrives.
    constexpr float SwipeAt = 7.0f;
    const bool ready = Until(
        [this, lane] {
            const std::optional<float> ahead = DeadlyObstacleAhead(lane, 0.0f);
            // The window is 5 to 7 units. An obstacle nearer than that is let go by, and the wait
            // goes on for the next.
            return ahead && *ahead > SwipeAt - 2.0f && *ahead <= SwipeAt;
        },
        seconds);
    if (!ready) {
        return false;
    }
    Swipe(lane < 0 ? Direction::Left : Direction::Right);
    return true;
}

bool SessionFixture::PassesNoState(const std::string& tag)
{
    // Water is tested first, so it counts as deadly even when the tag also names a state.
    // Otherwise "ObstacleJumping" gives false and plain "Obstacle" true.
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

void SessionFixture::Lift()
{
    while (finger.Busy()) {
        // The touch is fed before the frame that is to read it.
        finger.Feed();
        Step();
    }
}

void SessionFixture::RecordScreen()
{
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
    if (current == lastScreen) {
        return;
    }
    // Having no screen is remembered but not listed, so a screen that goes and comes back is
    // listed twice.
    lastScreen = current;
    if (current != nullptr) {
        screensShown.push_back(current->gameObject().name());
    }
}

} // namespace Integration
