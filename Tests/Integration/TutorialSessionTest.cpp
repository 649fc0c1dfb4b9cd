#include "Integration/SessionFixture.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

int WalletScore(const std::string& json)
{
    const std::string key = "\"score\":";
    const std::size_t at = json.find(key);
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size()));
}

// A first launch: the consent, the menu tutorial's Run marker, the intro comic, the tutorial level
// with the gesture each step asks for, its end on Zhurik and the kidnap comic, back home.
class TutorialSession : public Integration::SessionFixture {
protected:
    // The game slows to a stop while a step waits for its gesture.
    static bool StepWaits() { return Engine::Time::timeScale() < 0.05f; }

    // Pages through the comic on the story screen with its Next button until the screen moves on.
    void PageThrough(const std::string& comic)
    {
        const std::string next = "UI/Screens/StorySequence/" + comic + "/Next";
        for (int page = 0; page < 10 && Screens().CurrentScreen() == BaseScreen::StorySequence(); ++page) {
            if (!PressWhenVisible(next, 5.0)) {
                break;
            }
        }
    }

    void Gesture(const std::string& step)
    {
        if (step == "jump") {
            Swipe(Direction::Up);
        } else if (step == "slide" || step == "tackle") {
            Swipe(Direction::Down);
        } else if (step == "switchleft" || step == "punch") {
            Swipe(Direction::Left);
        } else if (step == "switchright") {
            Swipe(Direction::Right);
        } else {
            DoubleTap();
        }
    }
};

TEST_F(TutorialSession, AFirstLaunchPlaysTheTutorialLevelWithEachStepsGestureToTheKidnapComic)
{
    ASSERT_NO_FATAL_FAILURE(BootToMainMenu());
    ASSERT_TRUE(PressWhenVisible("UI/Screens/PrivacyPolicy/Agree")) << "no consent panel on a first launch";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PrivacyPoilcy", -1), 1);
    ASSERT_TRUE(PressWhenVisible("UI/Screens/UiTutorial/RunLocation")) << "the menu tutorial shows no Run marker";
    ASSERT_TRUE(UntilScreen(BaseScreen::StorySequence(), 5.0)) << "no intro comic";
    PageThrough("IntroComic");
    ASSERT_TRUE(UntilRunStarts()) << "the intro did not lead into the tutorial level";
    ASSERT_EQ(SceneName(), "Level1");

    // Each step stops the game until its gesture comes; a wrong one is swallowed.
    const std::vector<std::string> steps = {"jump", "slide", "switchleft", "switchright", "tackle", "punch", "powerup"};
    for (const std::string& step : steps) {
        ASSERT_TRUE(Until(&TutorialSession::StepWaits, 40.0)) << "the " << step << " step never came";
        ASSERT_FALSE(Runner().IsDead()) << "before " << step;
        if (step == "slide") {
            Swipe(Direction::Right);
            Step(30);
            EXPECT_TRUE(StepWaits()) << "a right swipe does not pass the slide step";
        }
        Gesture(step);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << step << " passed";
        ASSERT_TRUE(Until([] { return !StepWaits(); }, 1.0));
    }
    EXPECT_FALSE(Runner().IsDead());

    // The closing cinematic completes the level, shows Zhurik and opens the kidnap comic.
    ASSERT_TRUE(UntilScreen(BaseScreen::StorySequence(), 40.0)) << "no kidnap comic after the tutorial";
    EXPECT_FALSE(Runner().IsDead());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TutorialComplete", -1), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CurrentLevel", -1), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UnlockedLevel", -1), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UiTotorialState", -1), 1) << "the map step of the menu tutorial comes next";
    // The run was paid in once, at the completion; the new player's five gems come with it.
    const std::string wallet = Engine::PlayerPrefs::GetString("Inventory");
    const int coins = Runner().Inventory().coins;
    const int score = WalletScore(wallet);
    EXPECT_GT(coins, 0);
    EXPECT_GT(score, 0);
    EXPECT_EQ(wallet, "{\"sweetorbs\":" + std::to_string(Runner().Inventory().sweetorbs) +
                          ",\"coins\":" + std::to_string(coins) + ",\"gems\":5,\"score\":" + std::to_string(score) +
                          ",\"enemiesKilled\":0,\"abiltyUsed\":0}");
    EXPECT_THAT(
        GameEvents(),
        ElementsAre(
            "Log(first_launch {runtime=Android, app_store=Google, device_form=Mobile, device_model_name=pixel 7})",
            "Started(Level_0 0)", "Completed(Level_1 " + std::to_string(score) + ")",
            "Source(" + std::to_string(coins) + " coin currency {spot=level_complete, level=Level_1})",
            "Source(0 gem currency {spot=level_complete, level=Level_1})"));

    PageThrough("KidnapComic");
    ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu(), 10.0)) << "the kidnap comic did not go home";
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_THAT(screensShown, ElementsAre("MainMenu", "StorySequence", "Gameplay", "StorySequence", "MainMenu"));

    // The menu tutorial goes on with its map step.
    ASSERT_TRUE(PressWhenVisible("UI/Screens/UiTutorial/MapLocation")) << "no map marker after the kidnap comic";
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelSelect()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UiTotorialState", -1), 2);
}

} // namespace
