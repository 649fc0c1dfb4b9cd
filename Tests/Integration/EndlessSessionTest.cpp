/*
 * Plays endless runs through the game's own screens, from the main menu to the result.
 * PlayTheVillage goes from the footer's button through the world selector into the running Village
 * scene; the tests then steer the runner into an obstacle and check the screens, saved records and
 * game events that follow. One run beats the world's record and the other stays below it, which
 * decides whether the record screen comes between the revive offer and the failed screen. Saved
 * values are set before the boot and the records cleared after it, so the lists begin with the
 * selector.
 */
#include "Integration/SessionFixture.h"

#include "Platform/Engine/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <string>

using testing::ElementsAre;

namespace {

class EndlessSession : public Integration::SessionFixture {
protected:
    // A failed ASSERT returns from this method alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void PlayTheVillage()
    {
        ASSERT_TRUE(PressWhenVisible("UI/Screens/Footer/Bar/EndLess"));
        ASSERT_TRUE(UntilScreen(BaseScreen::EndLessLevelSelector()));
        ASSERT_TRUE(PressWhenVisible("UI/Screens/EndLessLevelSelector/Village/Play")) << "no Village world to play";
        ASSERT_TRUE(UntilRunStarts()) << "the world never started";
        ASSERT_EQ(SceneName(), "Village");
    }
};

TEST_F(EndlessSession, AVillageRunEndsInANewRecordThenTheFailedScreenAndHome)
{
    ReturningPlayer(1);
    // Another world's record, below what this run scores: it must stay at 40, and HighScore must
    // take the larger of the two.
    Engine::PlayerPrefs::SetInt("ForestHighScore", 40);
    ASSERT_NO_FATAL_FAILURE(BootToMainMenu());
    ForgetRecords();

    ASSERT_NO_FATAL_FAILURE(PlayTheVillage());
    // The fallback of -1 tells a key never written from the stored index 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CurrentEndLessLevel", -1), 0);

    // A few laps of the ring on the safe centre lane, then into the water on the left.
    EXPECT_FALSE(Until([] { return Runner().IsDead(); }, 12.0));
    ASSERT_TRUE(SteerIntoDeadlyObstacle(-1));
    ASSERT_TRUE(Until([] { return Runner().IsDead(); }, 3.0));
    ASSERT_TRUE(UntilScreen(BaseScreen::SaveMe(), 3.0));
    ASSERT_TRUE(UntilScreen(BaseScreen::EndlessLevelOver(), 6.0)) << "the countdown did not end in the record screen";

    const int score = Engine::PlayerPrefs::GetInt("VillageHighScore", -1);
    EXPECT_GT(score, 100);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HighScore", -1), score) << "the best of the five worlds";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ForestHighScore", -1), 40);
    EXPECT_EQ(Label("UI/Screens/EndlessLevelOver/HighScore"), std::to_string(score));
    EXPECT_THAT(screensShown, ElementsAre("EndLessLevelSelector", "Gameplay", "SaveMe", "EndlessLevelOver"));

    const std::string walletJson = Engine::PlayerPrefs::GetString("Inventory");
    EXPECT_NE(walletJson.find("\"score\":" + std::to_string(score)), std::string::npos) << walletJson;
    // Taken from the runner and not the wallet, because the events report what this run earned.
    const int coins = Runner().Inventory().coins;
    const int gems = Runner().Inventory().gems;
    EXPECT_THAT(
        GameEvents(),
        ElementsAre("Started(Level_1 0)",
                    "Log(player_die {spot=gameplay, level=Level_1, segment_name=Village_Well, segment_index=2})",
                    "Failed(Level_1 " + std::to_string(score) + ")",
                    "Source(" + std::to_string(coins) + " coin currency {spot=level_failed, level=Level_1})",
                    "Source(" + std::to_string(gems) + " gem currency {spot=level_failed, level=Level_1})"));

    // The tap is taken once the record has been shown two seconds; it leads to the failed screen,
    // whose map button goes home to the main menu after an endless run.
    EXPECT_FALSE(Engine::UI::Press("UI/Screens/EndlessLevelOver/Tap"));
    EXPECT_FALSE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/EndlessLevelOver/TapText")));
    // Waits up to four seconds, which leaves room for the two in which the tap is refused.
    ASSERT_TRUE(PressWhenVisible("UI/Screens/EndlessLevelOver/Tap", 4.0));
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelFailed(), 2.0));
    ASSERT_TRUE(PressWhenVisible("UI/Screens/LevelFailed/MainPanel/Map", 5.0));
    // A change of mind while the way home runs: retry is not taken then.
    Step(10);
    Engine::UI::Press("UI/Screens/LevelFailed/MainPanel/Next");
    ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu(), 10.0));
    // Time for a retry taken by mistake to show itself: the scene, the screen and the last event
    // must still be those of the way home.
    Step(300);
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
    EXPECT_FALSE(Run().IsLevelPlaying());
    EXPECT_EQ(GameEvents().back(),
              "Source(" + std::to_string(gems) + " gem currency {spot=level_failed, level=Level_1})")
        << "no run started behind the way home";
    EXPECT_THAT(screensShown, ElementsAre("EndLessLevelSelector", "Gameplay", "SaveMe", "EndlessLevelOver",
                                          "LevelFailed", "MainMenu"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("VillageHighScore", -1), score);
}

TEST_F(EndlessSession, ARunBelowTheWorldsRecordGoesStraightToLevelFailedAndKeepsTheRecord)
{
    ReturningPlayer(1);
    // Out of reach for this run, so the record screen is skipped.
    Engine::PlayerPrefs::SetInt("VillageHighScore", 100000);
    ASSERT_NO_FATAL_FAILURE(BootToMainMenu());
    ForgetRecords();

    ASSERT_NO_FATAL_FAILURE(PlayTheVillage());
    ASSERT_TRUE(SteerIntoDeadlyObstacle(-1));
    ASSERT_TRUE(UntilScreen(BaseScreen::SaveMe(), 5.0));
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelFailed(), 6.0));
    EXPECT_THAT(screensShown, ElementsAre("EndLessLevelSelector", "Gameplay", "SaveMe", "LevelFailed"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("VillageHighScore", -1), 100000);
    // The test set the Village record alone, so HighScore follows the worlds' records and not the
    // score of the latest run.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HighScore", -1), 100000);
    const int score = Runner().Inventory().score;
    EXPECT_EQ(Label("UI/Screens/LevelFailed/MainPanel/Score"), std::to_string(score));
    // Looks for the failure event only; the test above holds the whole list of events to its
    // order.
    EXPECT_THAT(GameEvents(), testing::Contains("Failed(Level_1 " + std::to_string(score) + ")"));
}

} // namespace
