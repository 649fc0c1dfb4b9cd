/*
 * Plays a story level from the main menu's Run button to each way a run finishes here: a win, a
 * failure after the revive offer, and leaving from the pause menu. StorySession boots a returning
 * player, and its helpers start the run and lead it to the offer; the tests then press buttons by
 * their paths and compare screens, events, labels and saved values. ForgetRecords between stages
 * lets an exact list cover one stage only. The wallet in the preferences is the player's total,
 * while the runner's inventory counts the current run, so gems owned before are subtracted.
 */
#include "Integration/SessionFixture.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <regex>
#include <string>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr const char* RunButton = "UI/Screens/MainMenu/PrimaryButtons/Run";
constexpr const char* UseGems = "UI/Screens/SaveMe/UseGems";
// Tails shared by the result screens; the path of the screen goes in front.
constexpr const char* ResultNext = "/MainPanel/Next";
constexpr const char* ResultMap = "/MainPanel/Map";

// One integer member of the stored wallet record.
int WalletField(const std::string& key)
{
    // Read from the stored text and not from the game's objects, so a payment that was never saved
    // shows up as a wrong value.
    const std::string json = Engine::PlayerPrefs::GetString("Inventory");
    std::smatch match;
    // The quotes keep a key from matching inside a longer one; from "gems": 12 the group takes 12.
    const std::regex member("\"" + key + "\"\\s*:\\s*(-?[0-9]+)");
    // No record and no such member both give -1.
    return std::regex_search(json, match, member) ? std::stoi(match[1]) : -1;
}

// The -1 marks a key never written, which the countdown test relies on for CompletedLevel.
int Saved(const std::string& key) { return Engine::PlayerPrefs::GetInt(key, -1); }

// A player back for story level 2 (index 1), playing from the main menu's Run button.
class StorySession : public Integration::SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The progress is saved before the boot, and the records are cleared after it so that the
        // boot's own screens and events do not count.
        ReturningPlayer(1);
        ASSERT_NO_FATAL_FAILURE(BootToMainMenu());
        ForgetRecords();
    }

    void PlayFromTheMainMenu()
    {
        ASSERT_TRUE(PressWhenVisible(RunButton)) << "no Run button on the main menu";
        ASSERT_TRUE(UntilRunStarts()) << "the level never started";
        // The numbering differs by place: the saved index 1 is the scene Level2, while the start
        // event says Level_1 and the badge Lv. 1.
        ASSERT_EQ(SceneName(), "Level2");
    }

    // Leaves the runner dead and the offer open. Callers need ASSERT_NO_FATAL_FAILURE, since a
    // failed step returns only from here.
    void DieOnTheRightLane()
    {
        ASSERT_TRUE(SteerIntoDeadlyObstacle(+1)) << "no deadly obstacle came on the right lane";
        ASSERT_TRUE(Until([] { return Runner().IsDead(); }, 3.0)) << "the runner went through";
        ASSERT_TRUE(UntilScreen(BaseScreen::SaveMe(), 3.0)) << "no revive offer";
    }

    // Both deaths of the revive test report this same text. The segment's name and index are
    // fixed, so a change to the track ahead of the deadly obstacle changes the string too.
    std::string PlayerDie() const
    {
        return "Log(player_die {spot=gameplay, level=Level_1, segment_name=Meadow_Brook, segment_index=3})";
    }
};

TEST_F(StorySession, AnUnsteeredRunnerWinsTheLevelAndNextPlaysTheOneAfter)
{
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    EXPECT_EQ(Label("UI/Screens/Gameplay/LevelBadge/Level"), "Lv. 1");
    EXPECT_THAT(Screens().Panels(), IsEmpty()) << "no bars over the run";

    // A pause on the way holds the runner still until the resume.
    Step(240);
    ASSERT_TRUE(PressWhenVisible("UI/Screens/Gameplay/PauseButton"));
    ASSERT_TRUE(UntilScreen(BaseScreen::PauseMenu(), 1.0));
    // Measured once the pause screen is up, so frames run before it do not count as movement.
    const float pausedAt = Runner().Position().z;
    Step(60);
    EXPECT_FLOAT_EQ(Runner().Position().z, pausedAt);
    ASSERT_TRUE(PressWhenVisible("UI/Screens/PauseMenu/Resume"));
    ASSERT_TRUE(UntilScreen(BaseScreen::Gameplay(), 1.0));
    Step(240);
    EXPECT_GT(Runner().Position().z, pausedAt + 10.0f);

    // This turns true before the level is complete, which leaves time to look at the milestone
    // toast in between.
    ASSERT_TRUE(Until([] { return Run().IsWinSegment(); }, 120.0)) << "the mission was never met";
    Step(2);
    EXPECT_EQ(Label("UI/Screens/Gameplay/MilestoneToast/Percent"), "100%");
    EXPECT_TRUE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/Gameplay/MilestoneAchieved")));
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelComplete(), 30.0)) << "the level was never completed";
    EXPECT_FALSE(Runner().IsDead()) << "the centre lane carries no harm";
    // Gameplay comes twice because the resume shows it again.
    EXPECT_THAT(screensShown, ElementsAre("Gameplay", "PauseMenu", "Gameplay", "LevelComplete"));

    // The run is paid into the wallet once; the new player's five gems come with it.
    const int score = WalletField("score");
    const int coins = WalletField("coins");
    // The five gems owned before are not the run's: a stored 8 means that 3 were earned.
    const int gems = WalletField("gems") - 5;
    EXPECT_GE(score, 600) << "the mission asks for 600 points";
    EXPECT_GE(coins, 30) << "and 30 coins";
    EXPECT_EQ(Saved("CompletedLevel"), 1);
    EXPECT_EQ(Saved("CurrentLevel"), 2);
    EXPECT_EQ(Saved("UnlockedLevel"), 2);
    // The list is exact, so a payment reported twice fails here. The win and its payments name
    // Level_2, in step with the saved CurrentLevel.
    EXPECT_THAT(GameEvents(),
                ElementsAre("Started(Level_1 0)", "Completed(Level_2 " + std::to_string(score) + ")",
                            "Source(" + std::to_string(coins) + " coin currency {spot=level_complete, level=Level_2})",
                            "Source(" + std::to_string(gems) + " gem currency {spot=level_complete, level=Level_2})"));
    EXPECT_EQ(Label("UI/Screens/LevelComplete/MainPanel/Gems"), std::to_string(gems));
    // The coin label counts up, so reading it at once could catch a number on the way.
    Step(180);
    EXPECT_EQ(Label("UI/Screens/LevelComplete/MainPanel/Coins"), std::to_string(coins))
        << "the counter ends on the run's coins";

    // Next plays the level the win unlocked, straight from the result screen.
    ForgetRecords();
    // The std::string is needed in front, as two character pointers cannot be added.
    ASSERT_TRUE(PressWhenVisible(std::string("UI/Screens/LevelComplete") + ResultNext, 5.0));
    ASSERT_TRUE(UntilRunStarts());
    EXPECT_EQ(SceneName(), "Level3");
    EXPECT_THAT(screensShown, ElementsAre("Gameplay"));
    EXPECT_THAT(GameEvents(), ElementsAre("Started(Level_2 0)"));
    EXPECT_EQ(Saved("CurrentLevel"), 2);
}

TEST_F(StorySession, TheMapButtonOfAWinGoesHomeToTheLevelMapAndTheFooterBackToTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    // Covers the 120 seconds for the mission and the 30 for the finish that the test above allows.
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelComplete(), 150.0));
    ForgetRecords();

    ASSERT_TRUE(PressWhenVisible(std::string("UI/Screens/LevelComplete") + ResultMap, 5.0));
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelSelect(), 10.0));
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_FALSE(Engine::UI::IsVisible(*Engine::UI::Find("UI/LoadingScreen")));
    // The bars are read a frame after the screen has changed.
    Step();
    EXPECT_THAT(Screens().Panels(), ElementsAre(BasePanel::Footer())) << "the map shows the footer only";

    ASSERT_TRUE(PressWhenVisible("UI/Screens/Footer/Bar/Home"));
    ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu()));
    Step(2);
    // Either bar may come up first.
    EXPECT_THAT(Screens().Panels(), UnorderedElementsAre(BasePanel::Header(), BasePanel::Footer()));
    EXPECT_THAT(screensShown, ElementsAre("LevelSelect", "MainMenu"));
    // Still empty since the win was cleared: moving between menus reports no event.
    EXPECT_THAT(GameEvents(), IsEmpty());
    EXPECT_EQ(Saved("CurrentLevel"), 2);

    // The menu's Run now plays the level the win unlocked.
    ASSERT_TRUE(PressWhenVisible(RunButton));
    ASSERT_TRUE(UntilRunStarts());
    EXPECT_EQ(SceneName(), "Level3");
    EXPECT_THAT(GameEvents(), ElementsAre("Started(Level_2 0)"));
}

TEST_F(StorySession, LeavingFromThePauseMenuGoesHomeWithoutAResultAndTheNextRunStartsAfresh)
{
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    Step(300);
    // The run must have earned something, or the check that nothing is paid would prove little.
    ASSERT_GT(Runner().Inventory().score, 0);
    ASSERT_TRUE(PressWhenVisible("UI/Screens/Gameplay/PauseButton"));
    ASSERT_TRUE(UntilScreen(BaseScreen::PauseMenu(), 1.0));
    ASSERT_TRUE(PressWhenVisible("UI/Screens/PauseMenu/Exit"));
    ASSERT_TRUE(UntilScreen(BaseScreen::MainMenu(), 10.0));
    EXPECT_EQ(SceneName(), "Home");
    // The time scale belongs to the whole process, so one left low by the pause would slow the
    // menus and the next run.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Run().IsPaused());
    EXPECT_FALSE(Run().IsLevelPlaying());
    EXPECT_THAT(GameEvents(), ElementsAre("Started(Level_1 0)")) << "a run left on the way reports no result";
    // Asks for the key itself, as a stored wallet of zeros would also be a payment made.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Inventory")) << "and pays nothing";

    ForgetRecords();
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    EXPECT_EQ(Runner().Inventory().score, 0);
    Step(300);
    EXPECT_GT(Runner().Inventory().score, 0) << "the new run scores";
    EXPECT_FALSE(Runner().IsDead());
    EXPECT_THAT(screensShown, ElementsAre("Gameplay"));
    EXPECT_THAT(GameEvents(), ElementsAre("Started(Level_1 0)"));
}

TEST_F(StorySession, ADeathIsRevivedWithGemsAtAPriceThatRisesByFour)
{
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(DieOnTheRightLane());
    EXPECT_FALSE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/Gameplay/Score")))
        << "the HUD went with the death";
    // Five gems pay for one revive only: 5 - 4 leaves 1, against a second price of 8.
    EXPECT_EQ(Label("UI/Screens/SaveMe/Price"), "4");
    EXPECT_EQ(Label("UI/Screens/SaveMe/TotalGems"), "5");

    // The back key cannot skip the offer.
    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::SaveMe());

    ASSERT_TRUE(PressWhenVisible(UseGems));
    ASSERT_TRUE(UntilScreen(BaseScreen::Gameplay(), 3.0)) << "the revive did not go back to the run";
    // Read from the save while the run goes on, so the price is taken at the revive and not at the
    // end of the run.
    EXPECT_EQ(WalletField("gems"), 1) << "the four gems are spent and saved";
    Step(2);
    EXPECT_TRUE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/Gameplay/Score"))) << "the HUD is back";
    EXPECT_THAT(GameEvents(),
                ElementsAre("Started(Level_1 0)", PlayerDie(), "Sink(4 gem currency {spot=save_me, level=Level2})"));

    // The run goes on: back to the centre lane, running and scoring.
    const int scoreAtRevive = Runner().Inventory().score;
    // The runner comes back on the right lane where it died, so one swipe to the left reaches the
    // centre.
    Swipe(Direction::Left);
    EXPECT_FALSE(Until([] { return Runner().IsDead(); }, 6.0)) << "the revived runner died in the centre lane";
    EXPECT_TRUE(Run().IsLevelPlaying());
    EXPECT_GT(Runner().Inventory().score, scoreAtRevive + 30);

    // The next offer asks four gems more, more than the one gem left: pressing changes nothing and
    // the countdown ends the run.
    ForgetRecords();
    ASSERT_NO_FATAL_FAILURE(DieOnTheRightLane());
    EXPECT_EQ(Label("UI/Screens/SaveMe/Price"), "8");
    EXPECT_EQ(Label("UI/Screens/SaveMe/TotalGems"), "1");
    // The press itself is accepted, so it is the price and not a dead button that holds the revive
    // back.
    EXPECT_TRUE(Engine::UI::Press(UseGems));
    Step();
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::SaveMe());
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelFailed(), 6.0));
    EXPECT_THAT(screensShown, ElementsAre("SaveMe", "LevelFailed"));
    const int score = WalletField("score");
    const int coins = WalletField("coins");
    // The one gem left after the revive was in the wallet before this run's gems were added.
    const int gems = WalletField("gems") - 1;
    // The start event is absent because the records were cleared in the middle of the run.
    EXPECT_THAT(GameEvents(),
                ElementsAre(PlayerDie(), "Failed(Level_1 " + std::to_string(score) + ")",
                            "Source(" + std::to_string(coins) + " coin currency {spot=level_failed, level=Level_1})",
                            "Source(" + std::to_string(gems) + " gem currency {spot=level_failed, level=Level_1})"));
}

TEST_F(StorySession, TheReviveCountdownRunsOutIntoLevelFailedAndRetryPlaysTheLevelAgain)
{
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMainMenu());
    // The player pauses while the runner falls and resumes: the offer comes in the resume's ramp.
    ASSERT_TRUE(SteerIntoDeadlyObstacle(+1));
    ASSERT_TRUE(Until([] { return Runner().IsDead(); }, 3.0));
    // DieOnTheRightLane would wait for the offer, but the pause has to fall between the death and
    // the offer.
    Step(90);
    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(UntilScreen(BaseScreen::PauseMenu(), 1.0));
    ASSERT_TRUE(PressWhenVisible("UI/Screens/PauseMenu/Resume"));
    ASSERT_TRUE(UntilScreen(BaseScreen::SaveMe(), 4.0)) << "no revive offer";
    // Counts the frames for which the offer stays up; the limit of 600 makes an endless offer fail
    // instead of hang.
    const int offerFrames = [this] {
        int frames = 0;
        while (Screens().CurrentScreen() == BaseScreen::SaveMe() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }();
    ASSERT_TRUE(UntilScreen(BaseScreen::LevelFailed(), 1.0));
    // A countdown slowed by the resume's ramp would take more than the 303 frames allowed.
    EXPECT_NEAR(offerFrames, 5 * 60, 3) << "the offer counts down five seconds at full speed";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_THAT(screensShown, ElementsAre("Gameplay", "PauseMenu", "Gameplay", "SaveMe", "LevelFailed"));

    const int score = WalletField("score");
    const int coins = WalletField("coins");
    // No revive was bought, so all five gems owned before are still in the wallet.
    const int gems = WalletField("gems") - 5;
    EXPECT_GT(score, 0);
    EXPECT_THAT(GameEvents(),
                ElementsAre("Started(Level_1 0)", PlayerDie(), "Failed(Level_1 " + std::to_string(score) + ")",
                            "Source(" + std::to_string(coins) + " coin currency {spot=level_failed, level=Level_1})",
                            "Source(" + std::to_string(gems) + " gem currency {spot=level_failed, level=Level_1})"));
    EXPECT_EQ(Saved("CurrentLevel"), 1) << "a failure does not move the story on";
    EXPECT_EQ(Saved("UnlockedLevel"), 1);
    EXPECT_EQ(Saved("CompletedLevel"), -1) << "never written";
    EXPECT_EQ(Label("UI/Screens/LevelFailed/MainPanel/Score"), std::to_string(Runner().Inventory().score));

    ForgetRecords();
    // On this screen the button plays the same level again: CurrentLevel is still 1, so the scene
    // is Level2.
    ASSERT_TRUE(PressWhenVisible(std::string("UI/Screens/LevelFailed") + ResultNext, 5.0));
    ASSERT_TRUE(UntilRunStarts());
    EXPECT_EQ(SceneName(), "Level2");
    EXPECT_THAT(GameEvents(), ElementsAre("Started(Level_1 0)"));
    EXPECT_EQ(Runner().Inventory().score, 0) << "a fresh run";
}

} // namespace
