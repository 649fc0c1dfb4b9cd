/*
 * Plays the splash scene against the game clock: the image for two seconds, the loading bar from
 * there, the load of "Home" from the third second, and the change of scene once both the load and
 * the bar's own three seconds are done. The tests step frames at 60 a second and read the widgets
 * by path, so their expected times are sums of these stages. They also cover a slow load, a load
 * that fails and is tried again, and the rounding of the percentage.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/UI/SplashLoading.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::UI;

class Splash : public Testing::SaveDataFixture {
protected:
    static std::string Scene() { return Engine::SceneManager::GetActiveScene().name(); }

    // False for a missing object as well as a hidden one, so it can be asked after the splash
    // scene has gone.
    static bool Shown(const std::string& path)
    {
        const Engine::GameObject* go = UI::Find(path);
        return go != nullptr && UI::IsVisible(*go);
    }

    static std::string Percent()
    {
        const Engine::GameObject* go = UI::Find("Splash/LoadingBar/Progress");
        return go != nullptr ? go->GetComponent<Engine::Text>()->text() : "<gone>";
    }

    // Frames until "Home" is the scene; answers the game time at which it came.
    double PlayUntilHome(double seconds)
    {
        // The loop stops at the first frame that shows "Home" or when the time is used up, so
        // callers still check the scene.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && Scene() != "Home"; ++i) {
            Frame();
            // Read after the frame, so the last entry describes the state in which "Home" has
            // already arrived.
            percents.push_back(Percent());
        }
        return Engine::Time::time();
    }

    std::vector<std::string> percents;
};

TEST_F(Splash, TheSplashThenTheBarForThreeSecondsThenHome)
{
    Content::RegisterAll();
    Engine::World::Boot("Splash");
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    // The checks at 1.9 s and 2.1 s bracket the switch from image to bar.
    Seconds(1.9);
    EXPECT_TRUE(Shown("Splash/SplashImage"));
    EXPECT_FALSE(Shown("Splash/LoadingBar"));
    Seconds(0.2);
    EXPECT_FALSE(Shown("Splash/SplashImage"));
    EXPECT_TRUE(Shown("Splash/LoadingBar"));
    // The slider belongs to the splash scene, so this reference is used only until "Home" replaces
    // it.
    const Engine::Slider& bar = *UI::Find("Splash/LoadingBar/Slider")->GetComponent<Engine::Slider>();
    Seconds(0.9 + 1.5); // the load began at 3 s: half of the 90 % at 1.5 s
    EXPECT_NEAR(bar.value(), 0.5f, 0.01f);
    // Now 5.75 s into the game and 2.75 s into the load: past the 2.7 s where the bar stops,
    // before the 3 s where the scene may change.
    Seconds(1.25);
    EXPECT_EQ(Percent(), "90%") << "the bar reaches 90 at 2.7 s of loading";
    EXPECT_FLOAT_EQ(bar.value(), 0.9f);
    EXPECT_EQ(Scene(), "Splash") << "a ready load still waits for 3 s";

    const double arrived = PlayUntilHome(2.0);
    EXPECT_EQ(Scene(), "Home");
    // Three seconds before the load plus three of loading make 6 s; the upper bound leaves six
    // frames.
    EXPECT_GE(arrived, 6.0);
    EXPECT_LT(arrived, 6.1);
    EXPECT_EQ(percents.back(), "<gone>") << "the splash went with its scene";
}

TEST_F(Splash, ASlowLoadHoldsTheBarAtNinetyUntilItIsReady)
{
    Content::RegisterAll();
    // Five seconds to load: two more than the bar's own three.
    Engine::SceneManager::SetLoadFrames("Home", 300);
    Engine::World::Boot("Splash");
    // Four seconds into the load, the bar's own three are over and one second of loading remains.
    Seconds(3.0 + 4.0);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_EQ(Percent(), "90%");
    const double arrived = PlayUntilHome(3.0);
    EXPECT_EQ(Scene(), "Home");
    // Three seconds before the load plus its 300 frames, five seconds, make 8 s.
    EXPECT_GE(arrived, 8.0);
    EXPECT_LT(arrived, 8.1);
}

TEST_F(Splash, AHomeThatCannotLoadIsLoggedAndShownAndOkTriesAgain)
{
    // Registers the splash without "Home", which makes the load fail when it begins at 3 s.
    Content::RegisterSplashScene();
    Engine::World::Boot("Splash");
    Seconds(3.1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SplashLoading: the scene \"Home\" did not load"));
    ASSERT_TRUE(Shown("Splash/DialogBox/PopUp"));
    EXPECT_EQ(UI::Find("Splash/DialogBox/PopUp/Title")->GetComponent<Engine::Text>()->text(), "Error");

    // Once the scene is there again, Ok loads it.
    Engine::SceneManager::RegisterScene("Home", [] { Engine::GameObject::Create("HomeRoot"); });
    ASSERT_TRUE(UI::Press("Splash/DialogBox/PopUp/Default"));
    EXPECT_FALSE(Shown("Splash/DialogBox"));
    PlayUntilHome(4.0);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_NE(Engine::GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(Splash, ThePercentageRoundsHalvesToTheEvenNeighbour)
{
    auto& splash = Engine::GameObject::Create("Splash").AddComponent<SplashLoading>();
    auto& label = Engine::GameObject::Create("Progress").AddComponent<Engine::Text>();
    splash.progressText.Reset(&label);
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12,
    // the other up to 38.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},  {0.125f, "12%"}, {0.375f, "38%"},
                                                   {0.5f, "50%"}, {0.9f, "90%"},   {1.0f, "100%"}};
    for (const auto& [progress, text] : cases) {
        splash.UpdateProgress(progress);
        EXPECT_EQ(label.text(), text) << progress;
    }
}

} // namespace
