/*
 * Steps the two result screens, complete and failed, and the endless record screen through
 * simulated frames and checks what the player sees and where each button leads. A test seeds the
 * run's inventory and the stored player data, shows a screen, and then lets the coin animation run
 * far enough before pressing anything, because the buttons stay locked until the first coin has
 * shrunk. Record builds on Results: it adds showcase models and an asset manager, and starts its
 * endless runs by loading a world's scene, since the record shown depends on the active scene.
 * Player data, the run's inventory, the level's mode and the active scene are the state through
 * which the tests steer the screens.
 */
#include "Project/Support/RunScreensFixture.h"

#include "Content/Characters/CharacterRoster.h"
#include "Content/Content.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

using namespace Engine;
using ::testing::HasSubstr;

namespace {

// Helpers shared by the result tests. A failed ASSERT inside Finish ends Finish and not the
// calling test, so the checks after the call still run and may report failures of their own.
class Results : public Testing::RunScreensFixture {
protected:
    // A finished story run whose result screen is current.
    void Finish(BaseScreen* screen, int coins, int score = 900, int gems = 3)
    {
        StartStoryRun(1);
        // The counts go in after the run has started and before the screen is shown, so the screen
        // opens on them.
        player->Inventory().coins = coins;
        player->Inventory().score = score;
        player->Inventory().gems = gems;
        ShowAndSettle(screen);
        ASSERT_EQ(Current(), screen);
    }
    static int Number(const Ref<Text>& label) { return std::stoi(label->text()); }
    // Empty while no result screen has a location set, which is how a test tells that leaving a
    // screen has cleared it.
    static std::optional<std::string> Location() { return QVR::QVRManager::CurrentSceneLocation(); }
    static bool Interactable(const Ref<Button>& button) { return button->interactable(); }
};

// The counter starts at 100 - 80 = 20 and climbs while the coins animate. The label and
// currentCoins are checked separately because they part: the label ends on the run's 100 while the
// counter stays where it was stopped.
TEST_F(Results, TheCoinCounterStartsEightyBelowTheRunsCoinsAndEndsOnThem)
{
    // The test watches about 1.7 s, which has room for some 34 steps of 0.05 s, far fewer than the
    // 80 coins between 20 and 100. A shorter interval could let the counter reach 100 and hide
    // whether it was stopped.
    complete->updateInterval = 0.05f; // slow enough that the counter is still running at the end
    Finish(complete, 100);
    EXPECT_EQ(complete->_scoreText->text(), "900");
    EXPECT_EQ(complete->_gemsText->text(), "3");
    // The upper bound leaves room for one count while the screen settles.
    EXPECT_GE(complete->currentCoins, 20);
    EXPECT_LE(complete->currentCoins, 21);
    std::vector<std::string> shown;
    // The label is sampled on every frame because the full 100 stands there only for a moment
    // between counted values.
    for (int i = 0; i < 90; ++i) { // 1.5 s
        Frame();
        shown.push_back(complete->_coinsText->text());
    }
    // Each coin's turn shows the run's coins for a moment; the counter goes on counting meanwhile.
    const auto turned = std::find(shown.begin(), shown.end(), "100");
    // The search below starts at this position, so it has to exist first. A smaller number after
    // it proves that the counter went on after the full amount was shown.
    ASSERT_NE(turned, shown.end());
    EXPECT_TRUE(std::any_of(turned, shown.end(), [](const std::string& text) { return std::stoi(text) < 100; }));
    // The last coin's shrink stops the counter and leaves the run's coins.
    Seconds(0.2);
    // The same value two seconds later shows that the counter has really stopped and does not
    // merely lag behind the label.
    const int stoppedAt = complete->currentCoins;
    EXPECT_LT(stoppedAt, 100);
    Seconds(2.0);
    EXPECT_EQ(complete->_coinsText->text(), "100");
    EXPECT_EQ(complete->currentCoins, stoppedAt);
    EXPECT_EQ(Location(), std::optional<std::string>("LevelComplete"));
    EXPECT_THAT(AudioPlayLog::Clips(), ::testing::Contains("CoinsSfx"));
    EXPECT_THAT(AudioPlayLog::Clips(), ::testing::Contains("ScoreSfx"));
}

// The start is eighty below the coins but not below zero: 30 - 80 would be -50 and becomes 0,
// while 100 - 80 gives 20. The two cases with 250 earlier coins check that the failed screen does
// not carry on from its old counter.
TEST_F(Results, TheCountersNeverShowANegativeNumberAndTheFailedOneStartsFreshEachTime)
{
    struct Case {
        ResultScreen* screen;
        int earlierCoins; // the coins of an earlier showing
        int coins;
        int start;
    };
    const Case cases[] = {{complete, 30, 30, 0}, {failed, 250, 30, 0}, {failed, 250, 100, 20}};
    for (const Case& c : cases) {
        Finish(c.screen, c.earlierCoins);
        Seconds(4.0);
        // The earlier showing leaves its counter above where the next one starts.
        ASSERT_GT(c.screen->currentCoins, c.start + 3);
        // The other result screen is shown in between, with no coins, so that the screen under
        // test is left before it opens again.
        Finish(c.screen == complete ? static_cast<ResultScreen*>(failed) : complete, 0);
        Finish(c.screen, c.coins);
        EXPECT_GE(c.screen->currentCoins, c.start) << c.coins;
        // Up to three counts may pass while the screen settles.
        EXPECT_LE(c.screen->currentCoins, c.start + 3) << c.coins;
        // 150 frames are 2.5 s, long enough for the coins to finish, and checking before each
        // frame catches a negative number that shows only briefly.
        for (int i = 0; i < 150; ++i) {
            ASSERT_GE(std::stoi(c.screen->_coinsText->text()), 0);
            Frame();
        }
        EXPECT_EQ(c.screen->_coinsText->text(), std::to_string(c.coins));
    }
}

TEST_F(Results, TheButtonsWaitForTheFirstCoinToShrink)
{
    // The list names the base type because the two screens have different types, from which a
    // plain braced list could not deduce one.
    for (ResultScreen* screen : std::initializer_list<ResultScreen*>{complete, failed}) {
        Finish(screen, 50);
        // The first coin finishes shrinking between 1.25 s and 1.35 s after the screen has
        // settled, and the two groups of checks bracket that moment. Other tests here wait 1.5 s
        // before pressing a button for this reason.
        Seconds(1.25);
        EXPECT_FALSE(Interactable(screen->nextBtn));
        EXPECT_FALSE(Interactable(screen->mapBtn));
        EXPECT_FALSE(Interactable(screen->bonusButton));
        // A press on a locked button is refused, so the lock holds for input as well as for the
        // flag.
        EXPECT_FALSE(Press(screen->nextBtn.get()));
        Seconds(0.1);
        EXPECT_TRUE(Interactable(screen->nextBtn));
        EXPECT_TRUE(Interactable(screen->mapBtn));
        EXPECT_TRUE(Interactable(screen->bonusButton));
    }
}

// Leaves the failed screen while its coin animation is under way. The first coin must return to
// its starting pose, and nothing of the abandoned animation may act later, or it would set the
// banner location under another screen.
TEST_F(Results, LeavingHalfWayPutsTheCoinsBackAndStopsTheBannerLocation)
{
    Finish(failed, 100);
    const Vector3 start = failed->coinsGroup->transform().GetChild(0).position();
    const Quaternion turned = failed->coinsGroup->transform().GetChild(0).rotation();
    // At 0.7 s the first coin is still under way, because it finishes shrinking only after 1.25 s.
    Seconds(0.7);
    ShowAndSettle(saveMe);
    EXPECT_EQ(Location(), std::nullopt);
    // Long enough for the coins to have arrived had the animation kept running.
    Seconds(2.0);
    EXPECT_EQ(Location(), std::nullopt) << "no coin of the left screen arrives any more";
    EXPECT_EQ(failed->coinsGroup->transform().GetChild(0).position(), start);
    const Quaternion now = failed->coinsGroup->transform().GetChild(0).rotation();
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared. It is 1 when the rotations agree.
    EXPECT_NEAR(std::abs(Quaternion::Dot(now, turned)), 1.0f, 1e-4f);
}

// The prompt depends on the completed level and on a stored flag. Levels 2, 6 and 16 bring it up
// and 1, 5 and 17 do not, until a five-star rating sets the flag and silences it for a listed
// level too.
TEST_F(Results, TheRatingPromptFollowsOnlyTheListedLevelsUntilAGoodRatingIsSent)
{
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {5, false}, {6, true}, {16, true}, {17, false}};
    for (const auto& [completed, prompt] : cases) {
        PlayerData::SetCompletedLevel(completed);
        Finish(complete, 10);
        // After one second no coin has finished shrinking, and after two the last of them has.
        // Both moments are checked because the prompt must wait for the animation.
        Seconds(1.0);
        EXPECT_FALSE(rateUs->gameObject().activeSelf()) << "not before the last coin has shrunk";
        Seconds(1.0);
        EXPECT_EQ(rateUs->gameObject().activeSelf(), prompt) << completed;
        // Hidden by hand, or a prompt left open would make the next case's first check fail.
        rateUs->gameObject().SetActive(false);
    }

    // Three stars leave the prompt to come back; five send the player to the store once and for all.
    PlayerData::SetCompletedLevel(2);
    Finish(complete, 10);
    Seconds(2.0);
    ASSERT_TRUE(rateUs->gameObject().activeSelf());
    for (const Ref<GameObject>& star : rateUs->stars) {
        EXPECT_FALSE(star->activeSelf());
    }
    // The stars count from zero, so this is the third. It lights up to stars[2] and leaves
    // stars[3] dark.
    ASSERT_TRUE(Press(stars[2]));
    EXPECT_TRUE(rateUs->stars[2]->activeSelf());
    EXPECT_FALSE(rateUs->stars[3]->activeSelf());
    ASSERT_TRUE(Press(rateButton));
    EXPECT_FALSE(rateUs->gameObject().activeSelf());
    // The flag stays 0 after three stars, which is what lets the prompt return for the same level
    // below.
    EXPECT_EQ(PlayerData::RateUs(), 0);
    EXPECT_TRUE(Application::OpenedUrls().empty());

    // Showing the failed screen makes sure that the complete screen is left and opened again.
    Finish(failed, 0);
    Finish(complete, 10);
    Seconds(2.0);
    ASSERT_TRUE(rateUs->gameObject().activeSelf());
    // Index 4 is the fifth star.
    ASSERT_TRUE(Press(stars[4]));
    ASSERT_TRUE(Press(rateButton));
    EXPECT_EQ(PlayerData::RateUs(), 1);
    // The flag is read from the preferences as well, since it has to be stored there and not just
    // held in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs", 0), 1);
    // The list holds exactly one address, so the three-star rating before it opened nothing.
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"market://details?id=com.quorvel.runner"});

    Finish(failed, 0);
    Finish(complete, 10);
    Seconds(2.0);
    EXPECT_FALSE(rateUs->gameObject().activeSelf());
}

// The run's 40 coins are already part of the wallet's 500. A rewarded ad adds them again, giving
// 540 in the wallet and 40 + 40 = 80 for the run and the label.
TEST_F(Results, ARewardedDoubleRewardPaysTheRunsCoinsOnceMore)
{
    for (ResultScreen* screen : std::initializer_list<ResultScreen*>{complete, failed}) {
        UseRewardedAd();
        PlayerData::Inventory().coins = 500; // the run's 40 were paid in when it stopped
        // The first ad ends without a reward, to show that the payment hangs on the reward and not
        // on the ad having been shown.
        ad->reward = false;
        Finish(screen, 40);
        Seconds(1.5);
        ASSERT_TRUE(Press(screen->bonusButton.get()));
        // The ad lasts ad->frames frames, and the two extra let its result reach the screen.
        Frames(ad->frames + 2);
        EXPECT_EQ(PlayerData::Inventory().coins, 500) << "an ad closed early pays nothing";
        // The offer stays up after an unrewarded ad, so the player can try again, as the second
        // press does.
        EXPECT_TRUE(screen->bonusBtn->activeSelf());

        ad->reward = true;
        ASSERT_TRUE(Press(screen->bonusButton.get()));
        Frames(ad->frames + 2);
        EXPECT_EQ(PlayerData::Inventory().coins, 540);
        EXPECT_EQ(player->Inventory().coins, 80);
        EXPECT_EQ(screen->_coinsText->text(), "80");
        // The offer goes once it has paid, so the same run cannot be doubled twice.
        EXPECT_FALSE(screen->bonusBtn->activeSelf());
        // The new total must be in the stored inventory at once, not only in the live one.
        EXPECT_THAT(PlayerPrefs::GetString("Inventory", ""), HasSubstr("\"coins\":540"));
    }
}

// No ad is set up here, so the press ends in a dialog whose text depends on the connection: online
// it says that there are no ads, offline it asks for the internet.
TEST_F(Results, WithoutAReadyAdTheDoubleRewardSaysWhy)
{
    Finish(failed, 40);
    Seconds(1.5);
    SetOnline(true);
    ASSERT_TRUE(Press(failed->bonusButton.get()));
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), " NO AD ");
    EXPECT_EQ(DialogMessage(), "NO ADS AVAILABLE");
    EXPECT_EQ(DialogButton(), "CLOSE");

    SetOnline(false);
    // The colour is set before the press because it becomes part of the message's markup.
    screens->dialogBoxHighlightColor = "#FF5E00";
    ASSERT_TRUE(Press(failed->bonusButton.get()));
    EXPECT_EQ(DialogTitle(), " No Internet ");
    EXPECT_EQ(DialogButton(), "Ok");
    EXPECT_THAT(DialogMessage(), HasSubstr("<color=#FF5E00>turn on the internet</color>"));
    EXPECT_FALSE(DialogHasSecondButton());
    // Neither refusal may change the run's coins or use up the offer.
    EXPECT_EQ(player->Inventory().coins, 40);
    EXPECT_TRUE(failed->bonusBtn->activeSelf());
}

TEST_F(Results, TheBackKeyDoesNothingOnTheResultScreens)
{
    // The list is of BaseScreen so that the record screen can stand beside the two result screens.
    for (BaseScreen* screen : std::initializer_list<BaseScreen*>{complete, failed, record}) {
        Finish(screen, 10);
        PressBack();
        Frames(2);
        EXPECT_EQ(Current(), screen);
    }
}

// --- level complete: where next -----------------------------------------------------------------

TEST_F(Results, NextPlaysTheLevelThatTheWinMovedTo)
{
    Finish(complete, 10);
    // Level indexes start at zero while scene names start at one, so index 2 is the scene Level3.
    // Set after the screen has opened, it also shows that the level is read when Next is pressed.
    PlayerData::SetCurrentLevel(2); // advanced by the finish
    Seconds(1.5);
    ASSERT_TRUE(Press(complete->nextBtn.get()));
    EXPECT_TRUE(level->IsLoadingLevel());
    // The wait is capped at 300 frames, or five seconds, so a load that never ends fails the check
    // below and does not hang the test.
    for (int i = 0; i < 300 && level->IsLoadingLevel(); ++i) {
        Frame();
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level3");
}

TEST_F(Results, NextDuringTheMapStepOfTheMenuTutorialGoesHomeToTheMainMenu)
{
    Finish(complete, 10);
    // An unfinished menu tutorial at state 1 outranks the next level, so Next must not begin a
    // level load.
    PlayerData::SetIsUiTutorialComplete(false);
    PlayerData::SetUiTotorialState(1);
    Seconds(1.5);
    ASSERT_TRUE(Press(complete->nextBtn.get()));
    EXPECT_FALSE(level->IsLoadingLevel());
    UntilShown(menu);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(Current(), menu);
}

TEST_F(Results, NextAfterTheLastStoryLevelGoesHomeThroughTheHomeLoad)
{
    // The test starts from a level's scene so that finding Home active at the end proves a scene
    // change.
    SceneManager::LoadScene("Level2");
    Frame();
    Finish(complete, 10);
    PlayerData::SetCurrentLevel(2); // the last story level keeps its index
    // The index alone cannot tell that the story is over, since it still names a playable level.
    // This flag is what sends Next home.
    PlayerData::SetLastLevelCompleted(true);
    Seconds(1.5);
    ASSERT_TRUE(Press(complete->nextBtn.get()));
    EXPECT_FALSE(level->IsLoadingLevel()) << "no replay of the last level";
    UntilShown(menu);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home") << "the level scene is gone";
    EXPECT_EQ(Current(), menu);
}

TEST_F(Results, TheMapButtonsGoHomeToTheLevelMapOrAfterEndlessRunsToTheMainMenu)
{
    struct Case {
        ResultScreen* screen;
        GameMode mode;
        BaseScreen* next;
        SpriteRef mapSprite;
    };
    const Case cases[] = {{complete, GameMode::Level, map, nullptr},
                          {failed, GameMode::Level, map, storyMapSprite},
                          {failed, GameMode::Endless, menu, endlessMapSprite}};
    // Finish is not used here because the mode has to be changed between the start of the run and
    // the showing of the screen, where the failed screen picks its map sprite.
    for (const Case& c : cases) {
        StartStoryRun(1);
        level->currentMode = c.mode;
        ShowAndSettle(c.screen);
        // The sprite is checked just for the failed screen. The nullptr in the complete screen's
        // case is a filler.
        if (c.screen == failed) {
            EXPECT_EQ(failed->buttonImage->sprite(), c.mapSprite);
        }
        Seconds(1.5);
        ASSERT_TRUE(Press(c.screen->mapBtn.get()));
        UntilShown(c.next);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
        EXPECT_EQ(Current(), c.next);
    }
}

TEST_F(Results, RetryPlaysTheSameLevelAgain)
{
    Finish(failed, 10);
    Seconds(1.5);
    ASSERT_TRUE(Press(failed->nextBtn.get()));
    for (int i = 0; i < 300 && level->IsLoadingLevel(); ++i) {
        Frame();
    }
    // A failed run leaves the current level alone, so index 1 loads Level2 once more.
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level2");
}

// --- endless record ------------------------------------------------------------------------------

// The content's showcase models and catalogue entries. The twins' showcase, one model with two
// animated bodies, is the test's own: the roster shows the twins apart.
class Record : public Results {
protected:
    void SetUp() override
    {
        // The base fixture has to be up before content is registered and the asset manager is
        // created.
        Results::SetUp();
        Content::RegisterRunnerAnimator();
        Content::RegisterCharacterRoster();
        Resources::RegisterTemplate("TwinsShowcase", []() -> GameObject& {
            GameObject& go = GameObject::Create("TwinsShowcase");
            for (const char* twin : {"Zep", "Zap"}) {
                // Each twin carries its own animator and the root has none, so code that starts a
                // single animator would leave the other twin standing.
                GameObject::Create(twin, &go.transform())
                    .AddComponent<Animator>()
                    .SetRuntimeAnimatorController(Resources::Load<RuntimeAnimatorController>("RunnerAnimator"));
            }
            return go;
        });
        AssetData& twins = Resources::AddAsset<AssetData>("Zep_ZapAssetData");
        twins.assetName = "Zep_Zap";
        twins.assetShowcasePrefab = Prefab{"TwinsShowcase"};
        assets = &GameObject::Create("AssetManager").AddComponent<AssetManager>();
        // The catalogue holds just Toran and the twins. The test for a missing model relies on
        // Oriel not being in it.
        assets->characters.emplace_back(Resources::Load<AssetData>("ToranAssetData"));
        assets->characters.emplace_back(&twins);
    }

    // An endless run in `world` that beat the world's record.
    void NewRecord(const std::string& world)
    {
        // The world's scene must be active before the record screen is shown, because the screen
        // chooses the record by it.
        SceneManager::LoadScene(world);
        Frame();
        level->currentMode = GameMode::Endless;
        level->SetIsLevelPlaying(true);
        // Shown without settling, since the tap tests measure their two seconds from here and
        // settling time would count towards them.
        Show(record);
        Frame();
    }

    static std::string StateOf(const GameObject& model)
    {
        // Reads a single animator, with inactive objects included, so the twins' test walks all
        // the animators itself.
        const Animator* animator = model.GetComponentInChildren<Animator>(true);
        return animator->GetCurrentAnimatorStateInfo(0).IsName("Sprint") ? "Sprint" : "other";
    }

    AssetManager* assets = nullptr;
};

// The five records differ and do not rise in the order of the worlds, so a label taken from the
// wrong world, or from the highest record, shows up.
TEST_F(Record, TheRecordOfTheWorldWhoseSceneIsActiveIsShown)
{
    PlayerData::SetVillageHighScore(100);
    PlayerData::SetForestHighScore(500);
    PlayerData::SetMountainHighScore(300);
    PlayerData::SetUndergroundHighScore(400);
    PlayerData::SetPalaceHighScore(600);
    const std::pair<const char*, const char*> cases[] = {
        {"Village", "100"}, {"Forest", "500"}, {"Mountain", "300"}, {"Underground", "400"}, {"Palace", "600"}};
    for (const auto& [world, shown] : cases) {
        NewRecord(world);
        EXPECT_EQ(record->highScore->text(), shown) << world;
        // Leaves the record screen so that the next world opens it afresh.
        ShowAndSettle(failed);
    }
    // Any other scene leaves the label as it was.
    NewRecord("Level2");
    // The label still holds the record of Palace, the last world in the list.
    EXPECT_EQ(record->highScore->text(), "600");
}

TEST_F(Record, TheCharacterRunsAtItsSpotAndTheTapCountsTwoSecondsAfterItLoaded)
{
    NewRecord("Forest");
    EXPECT_FALSE(record->tapButton->interactable());
    EXPECT_FALSE(record->tapText->gameObject().activeSelf());
    GameObject* model = assets->GetShowcaseCharacter("Toran");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(model->transform().position(), record->characterRunLocationTransform->position());
    EXPECT_TRUE(log.Contains("this character is ToranShowcase"));
    EXPECT_TRUE(log.Contains("this character is ToranShowcasethis character position (0, -1, 6)"));
    // The animator gets two frames to enter the running state.
    Frames(2);
    EXPECT_EQ(StateOf(*model), "Sprint");

    // The model keeps to its spot.
    record->characterRunLocationTransform->SetPosition({1.0f, -1.0f, 7.0f});
    // The spot was moved after the model had been placed, so a model positioned just once on
    // loading would be left behind.
    Frame();
    EXPECT_EQ(model->transform().position(), Vector3(1.0f, -1.0f, 7.0f));

    EXPECT_FALSE(Press(record->tapButton.get()));
    // The tap opens two seconds after the model loaded: refused at about 1.9 s and accepted at
    // about 2.05 s.
    Seconds(1.9);
    EXPECT_FALSE(Press(record->tapButton.get()));
    Seconds(0.15);
    EXPECT_TRUE(record->tapText->gameObject().activeSelf());
    ASSERT_TRUE(Press(record->tapButton.get()));
    Frames(3);
    EXPECT_EQ(Current(), failed);
    EXPECT_FALSE(model->activeSelf()) << "the model is put away on leaving";
}

TEST_F(Record, BothTwinsSprint)
{
    // The character is chosen before the screen opens, since the screen loads its model then.
    PlayerData::SetCurrentCharacter("Zep_Zap");
    NewRecord("Palace");
    Frames(2);
    GameObject* model = assets->GetShowcaseCharacter("Zep_Zap");
    ASSERT_NE(model, nullptr);
    for (Animator* twin : model->GetComponentsInChildren<Animator>(true)) {
        EXPECT_TRUE(twin->GetCurrentAnimatorStateInfo(0).IsName("Sprint")) << twin->gameObject().name();
    }
}

TEST_F(Record, AMissingShowcaseModelStillLeadsToTheTapAfterTwoSeconds)
{
    PlayerData::SetCurrentCharacter("Oriel"); // not in the catalogue
    NewRecord("Village");
    EXPECT_TRUE(log.Contains("this character is empty== null"));
    EXPECT_EQ(assets->GetShowcaseCharacter("Oriel"), nullptr);
    // The wait is the same with no model to load. If it began only on a successful load, the tap
    // would never open, and the back key does not leave this screen either.
    Seconds(1.9);
    EXPECT_FALSE(record->tapButton->interactable());
    Seconds(0.15);
    ASSERT_TRUE(Press(record->tapButton.get()));
    Frames(3);
    EXPECT_EQ(Current(), failed);
}

} // namespace
