/*
 * Plays whole story, boss and endless runs and checks what the level client builds, shows, saves
 * and pays at each stage. The tests share one client, level manager, player, screen set and log,
 * and move time on by hand, so saved progress and scripted failures are put in place before the
 * run that has to meet them. A story run goes from Play to the met mission, which brings the
 * finish piece or, on a boss level, the boss phase first. SetLevelComplete or SetLevelFailed then
 * ends the run and pays it into the wallet. Two parameterised suites run one body over tables of
 * saved progress and endless scores.
 */
#include "Project/Support/LevelClientFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;

namespace {

using LevelClientTest = Testing::LevelClientFixture;
using Testing::BossLevel;
using Testing::LastLevel;

TEST_F(LevelClientTest, AStoryLevelIsBuiltUnderTheEnvironmentAndStartsBehindTheHud)
{
    Play(GameMode::Level, 1);

    EXPECT_TRUE(log.Contains("StartLevel"));
    EXPECT_FALSE(log.Contains("Tutorial Level loaded"));
    EXPECT_EQ(Current(), BaseScreen::Gameplay());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(level->SaveMeGems, 4);
    EXPECT_TRUE(player->IsScoreClockRunning());
    ASSERT_NE(client->LevelTrack(), nullptr);
    // The track hangs under the environment and the finish piece under the track, so switching a
    // parent off or destroying it takes the children along. The finish piece already exists here
    // but stays inactive until the mission is met.
    EXPECT_EQ(client->LevelTrack()->transform().parent(), &client->Environment()->transform());
    ASSERT_NE(client->SaveMeSegment(), nullptr);
    EXPECT_FALSE(client->SaveMeSegment()->gameObject().activeSelf());
    ASSERT_NE(client->WinSegment(), nullptr);
    EXPECT_EQ(client->WinSegment()->transform().parent(), &client->LevelTrack()->transform());
    EXPECT_FALSE(client->WinSegment()->gameObject().activeSelf());
    ASSERT_TRUE(RenderSettings::skybox().has_value());
    EXPECT_EQ(RenderSettings::skybox()->name(), "Sky");
}

TEST_F(LevelClientTest, TheTutorialLevelRunsWithTheTutorialFlagAndNeverChecksItsMission)
{
    Play(GameMode::Level, 0);

    EXPECT_TRUE(log.Contains("Tutorial Level loaded"));
    EXPECT_TRUE(level->IsTutorialActive());
    // Ten frames give a per-frame mission check the chance to act. On story index 0 it must
    // neither bring the finish piece nor move the saved index on.
    Frames(10);
    EXPECT_FALSE(level->IsWinSegment());
    EXPECT_EQ(PlayerData::CurrentLevel(), 0);
}

// The first three numbers are saved before the run, the three want values are expected after the
// mission is met. In Replay, 2/4/3 becomes 3/4/3: the current level steps on, while the unlocked
// and completed marks keep their higher values.
struct ProgressCase {
    const char* name;
    int current, unlocked, completed;
    int wantCurrent, wantUnlocked, wantCompleted;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class LevelClientProgress : public LevelClientTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelClientProgress, MeetingTheMissionAddsTheFinishPieceAndMovesTheStoryOn)
{
    const ProgressCase& c = GetParam();
    PlayerData::SetUnlockedLevel(c.unlocked);
    PlayerData::SetCompletedLevel(c.completed);
    Play(GameMode::Level, c.current);

    MeetMission();

    EXPECT_TRUE(level->IsWinSegment());
    EXPECT_TRUE(hud->milestoneAchieved->activeSelf());
    EXPECT_TRUE(client->WinSegment()->gameObject().activeSelf());
    // No SetLevelComplete has been called at this point: the saved story moves on as soon as the
    // mission is met, and the run itself goes on in the gameplay screen.
    EXPECT_EQ(PlayerData::CurrentLevel(), c.wantCurrent);
    EXPECT_EQ(PlayerData::UnlockedLevel(), c.wantUnlocked);
    EXPECT_EQ(PlayerData::CompletedLevel(), c.wantCompleted);
    EXPECT_EQ(Current(), BaseScreen::Gameplay());
}

// On the last level the current and unlocked indices stay where they are, as there is no next
// level, and only the completed mark rises by one. The lambda turns the case names into test
// names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelClientProgress,
    testing::Values(ProgressCase{"FirstCompletion", 2, 2, 1, 3, 3, 2}, ProgressCase{"Replay", 2, 4, 3, 3, 4, 3},
                    ProgressCase{"LastLevel", LastLevel, LastLevel, LastLevel - 1, LastLevel, LastLevel, LastLevel}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

TEST_F(LevelClientTest, ABossLevelStartsItsBossPhaseOnceAndFinishesOnlyWhenTheBossIsBeaten)
{
    PlayerData::SetUnlockedLevel(BossLevel);
    Play(GameMode::Level, BossLevel);
    BossEnemy* boss = client->Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_FALSE(client->BossLevelTrack()->activeSelf());
    // In a boss level the finish piece belongs to the boss track. The ordinary track is switched
    // off when the boss phase begins, and a finish piece below it would vanish with it.
    EXPECT_EQ(client->WinSegment()->transform().parent(), &client->BossLevelTrack()->transform());
    // The runner is put well away from the start, so that the z of 0 checked below can only come
    // from the reset at the start of the boss phase.
    player->GetCharacter()->transform().SetPosition({0.0f, 0.0f, 37.0f});

    MeetMission();

    EXPECT_TRUE(level->IsBossLevelPlaying());
    EXPECT_TRUE(client->BossLevelTrack()->activeSelf());
    EXPECT_FALSE(client->LevelTrack()->activeSelf());
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_FALSE(boss->runAway);
    EXPECT_TRUE(Smoke()->activeSelf());
    EXPECT_FLOAT_EQ(player->Position().z, 0.0f);

    // The mission stays met for thirty more frames while the boss is alive. That alone must not
    // finish the level; only the health of 0 set below does.
    Frames(30);
    EXPECT_FALSE(level->IsWinSegment());
    EXPECT_EQ(PlayerData::CurrentLevel(), BossLevel);

    boss->health = 0.0f;
    Frame();
    Settle();
    EXPECT_TRUE(level->IsWinSegment());
    EXPECT_EQ(PlayerData::CurrentLevel(), BossLevel + 1);
    // The first completion of a release level plays its story.
    EXPECT_EQ(Current(), BaseScreen::StorySequence());
    EXPECT_EQ(BaseScreen::StorySequence()->story, StorySequence::Story::PipRelease);
}

TEST_F(LevelClientTest, ABossReplayedAfterAWinFightsAgainFromFullHealth)
{
    PlayerData::SetUnlockedLevel(LastLevel);
    Play(GameMode::Level, BossLevel);
    MeetMission();
    client->Boss()->health = 0.0f;
    Frame();
    level->SetLevelComplete();
    EXPECT_EQ(PlayerData::CurrentLevel(), BossLevel + 1);

    // The win has moved the saved index to the level after the boss, so it is set back first;
    // otherwise the reload would build that next level.
    PlayerData::SetCurrentLevel(BossLevel);
    level->ReloadLevel();
    UntilPlaying();
    BossEnemy* boss = client->Boss();
    ASSERT_NE(boss, nullptr);
    // The first fight left the health at 0. A boss that kept it would count as beaten at once, and
    // the replay would finish without a fight.
    EXPECT_FLOAT_EQ(boss->health, 100.0f);
    EXPECT_EQ(boss->CurrentHealthState, BossEnemy::HealthState::Normal);

    MeetMission();
    Frames(5);
    EXPECT_TRUE(level->IsBossLevelPlaying());
    EXPECT_FALSE(level->IsWinSegment());
    // A replay plays no story.
    EXPECT_EQ(Current(), BaseScreen::Gameplay());
}

TEST_F(LevelClientTest, OnLevelFiveTheBossKillHintFreezesTimeForItsSpanAndLeavesTheTimeScaleAtOne)
{
    // The expectations below belong to level 5, so a changed BossLevel ends the test here and not
    // later with a less telling failure.
    ASSERT_EQ(BossLevel, 5);
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Sweetorb));
    Play(GameMode::Level, BossLevel);
    MeetMission();
    // Cleared by hand so that the true value at the end has to be set again when the hint closes.
    client->Boss()->activateBossCam = false;

    Seconds(1.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(PlayerData::UiTotorialState(), static_cast<int>(UiTutorial::UiTutorialState::BossKill));
    EXPECT_TRUE(BasePanel::UiTutorial()->gameObject().activeSelf());

    // The time scale is 0 during this wait, so the hint can only end if its span is counted in
    // unscaled time.
    Seconds(2.6);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerData::UiTotorialState(), static_cast<int>(UiTutorial::UiTutorialState::over));
    EXPECT_FALSE(BasePanel::UiTutorial()->gameObject().activeSelf());
    EXPECT_TRUE(client->Boss()->activateBossCam);
}

TEST_F(LevelClientTest, AReviveDuringTheBossPhaseLaysTheBossTrackFromTheRevivePiece)
{
    Play(GameMode::Level, BossLevel);
    MeetMission();
    Frames(2);

    // The revive piece has to go to the track in play. Given to the ordinary track, which is
    // inactive in the boss phase, it would leave the runner without ground.
    level->SaveMe();

    EXPECT_EQ(TrackOf(client->BossLevelTrack())->SaveMeSegment(), client->SaveMeSegment());
    EXPECT_EQ(TrackOf(client->LevelTrack())->SaveMeSegment(), nullptr);
    EXPECT_TRUE(client->SaveMeSegment()->gameObject().activeSelf());
    EXPECT_TRUE(client->Boss()->gameObject().activeSelf());
}

// World 0 reads the Village record and world 1 the Forest record. The record field is the saved
// score to beat, and newRecord says whether the run beats it.
struct RecordCase {
    const char* name;
    int world;
    int score;
    int record;
    bool newRecord;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class LevelClientRecords : public LevelClientTest, public testing::WithParamInterface<RecordCase> {};

TEST_P(LevelClientRecords, AFailedEndlessRunShowsTheRecordScreenOnlyForAScoreAboveTheWorldsRecord)
{
    const RecordCase& c = GetParam();
    PlayerData::SetForestHighScore(c.record);
    PlayerData::SetVillageHighScore(c.record);
    PlayerData::SetPalaceHighScore(450);
    Play(GameMode::Endless, c.world);
    player->Inventory().score = c.score;

    level->SetLevelFailed();
    Settle();

    const int stored = c.world == 0 ? PlayerData::VillageHighScore() : PlayerData::ForestHighScore();
    if (c.newRecord) {
        EXPECT_EQ(Current(), BaseScreen::EndlessLevelOver());
        EXPECT_EQ(stored, c.score);
    } else {
        EXPECT_EQ(Current(), BaseScreen::LevelFailed());
        EXPECT_EQ(stored, c.record);
    }
    // The overall high score is the best of the worlds. ForestBelowPalace stores 300 as a Forest
    // record, yet the overall value stays at the 450 of the Palace; ForestAbove raises it to 500.
    EXPECT_EQ(PlayerData::HighScore(), std::max(stored, 450));
}

// ForestEqual pins the comparison: 400 against a record of 400 is no new record, so the score has
// to be strictly greater.
INSTANTIATE_TEST_SUITE_P(Cases, LevelClientRecords,
                         testing::Values(RecordCase{"ForestAbove", 1, 500, 400, true},
                                         RecordCase{"ForestEqual", 1, 400, 400, false},
                                         RecordCase{"ForestBelowPalace", 1, 300, 200, true},
                                         RecordCase{"VillageBelow", 0, 100, 400, false}),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST_F(LevelClientTest, AFailedRunInASceneOutsideTheFiveWorldsStillShowsTheFailedScreen)
{
    // Endless index 2 leads to a scene with no record of its own. The score of 900 is stored
    // nowhere, and the overall high score stays 0.
    Play(GameMode::Endless, 2);
    player->Inventory().score = 900;

    level->SetLevelFailed();
    Settle();

    EXPECT_EQ(Current(), BaseScreen::LevelFailed());
    EXPECT_EQ(PlayerData::HighScore(), 0);
}

TEST_F(LevelClientTest, ARunIsPaidIntoTheWalletOnceWhicheverEndsReachIt)
{
    const ::Inventory start = PlayerData::Inventory();
    Play(GameMode::Level, 1);
    player->Inventory() = ::Inventory{2, 10, 3, 50, 1, 1};

    // Both ends are called on one run. The second must add nothing, or the wallet would gain 20
    // coins instead of 10.
    level->SetLevelComplete();
    level->SetLevelFailed();

    // Sweetorbs, coins, gems and score are added to the starting wallet. The last two counters, 1
    // and 1 in the run, are expected to be 0 in the wallet.
    const ::Inventory once{start.sweetorbs + 2, start.coins + 10, start.gems + 3, start.score + 50, 0, 0};
    EXPECT_EQ(PlayerData::Inventory(), once);
    EXPECT_FALSE(level->IsLevelPlaying());

    // The next run is paid again.
    level->ReloadLevel();
    UntilPlaying();
    player->Inventory() = ::Inventory{0, 5, 0, 20, 0, 0};
    level->SetLevelFailed();
    EXPECT_EQ(PlayerData::Inventory().coins, once.coins + 5);
    EXPECT_EQ(PlayerData::Inventory().score, once.score + 20);
}

TEST_F(LevelClientTest, AFailedTemplateLoadLogsAndReturnsToTheMainMenuWithoutTheLoadingScreen)
{
    AssetCatalog::FailLoads("WinPiece", "bundle corrupted");
    screens->SetScreen(BaseScreen::Gameplay());
    Settle();
    level->currentMode = GameMode::Level;
    PlayerData::SetCurrentLevel(1);
    level->LoadGame();

    // The limit of 900 frames lets a build that never gives up fail in the checks below instead of
    // hanging the test.
    for (int i = 0; i < 900 && Current() != BaseScreen::MainMenu(); ++i) {
        Frame();
    }

    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Level build failed, returning to the main menu: \"WinPiece\" (bundle corrupted)"));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Current(), BaseScreen::MainMenu());
    EXPECT_FALSE(level->IsLevelPlaying());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
}

TEST_F(LevelClientTest, ASecondRunAfterAFirstBuildsAfreshAndItsRunnerFiresItsAbilityAgain)
{
    Play(GameMode::Level, 1);
    // Kept only to compare addresses. The reload destroys the object, so this pointer must not be
    // followed afterwards.
    GameObject* firstTrack = client->LevelTrack();
    // The special ability's pooled object rides on the runner and goes with it at the clean-up.
    player->canUseAbility = true;
    player->OnDoubleTap();
    // The Ref turns false once its object is destroyed, which makes it possible to ask after the
    // reload whether the first run's ability object is gone.
    Ref<GameObject> firstAbility(pools->GetVfxPrefab("EpicCharge"));
    ASSERT_TRUE(firstAbility);
    EXPECT_TRUE(player->IsAbilityActive());
    MeetMission();
    level->SetLevelComplete();

    level->ReloadLevel();
    UntilPlaying();

    EXPECT_FALSE(firstAbility);
    EXPECT_NE(client->LevelTrack(), nullptr);
    EXPECT_NE(client->LevelTrack(), firstTrack);
    // One hold on each template shows that the first run's holds were given back; a leaked one
    // would make the count 2.
    EXPECT_EQ(AssetCatalog::HeldCount("LevelTrack"), 1);
    EXPECT_EQ(AssetCatalog::HeldCount("WinPiece"), 1);
    EXPECT_FALSE(level->IsWinSegment());
    EXPECT_EQ(Current(), BaseScreen::Gameplay());
    player->canUseAbility = true;
    player->OnDoubleTap();
    EXPECT_TRUE(player->IsAbilityActive());
    EXPECT_EQ(pools->GetVfxPrefab("EpicCharge")->transform().parent(), player->CharacterTransform());
    // The shared effect made in the first run serves the second.
    client->PlayStopVfxEffect("SmokeTransition", 1.0f);
    EXPECT_TRUE(Smoke()->activeSelf());
}

TEST_F(LevelClientTest, AKeyedEffectFollowsTheRunnersZForItsDurationAndThenHides)
{
    Play(GameMode::Level, 1);
    client->PlayStopVfxEffect("SmokeTransition", 0.5f);
    EXPECT_TRUE(Smoke()->activeSelf());

    Seconds(0.25);
    EXPECT_TRUE(Smoke()->activeSelf());
    // Placed in the routine step, before this frame's run moves the runner on.
    const float oneFrame = player->GetCharacter()->currentForwardSpeed * FrameTime;
    EXPECT_NEAR(Smoke()->transform().position().z, player->Position().z, oneFrame + 1e-3f);
    // An effect left at its starting place would fail here; it has to have travelled forward with
    // the runner, while its x stays on the centre line.
    EXPECT_GT(Smoke()->transform().position().z, 2.0f);
    EXPECT_FLOAT_EQ(Smoke()->transform().position().x, 0.0f);

    // The two waits add up to 0.55 s, just past the 0.5 s the effect was asked to last.
    Seconds(0.3);
    EXPECT_FALSE(Smoke()->activeSelf());
    client->PlayStopVfxEffect("NoSuchEffect", 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "VfxData not found for key : NoSuchEffect"));
}

TEST_F(LevelClientTest, CleanUpDestroysTheTracksTheClientMade)
{
    Play(GameMode::Level, BossLevel);
    // References are taken before the clean-up because the client's own pointers are null after
    // it. They tell whether the objects were really destroyed and not merely forgotten.
    Ref<GameObject> track(client->LevelTrack());
    Ref<GameObject> bossTrack(client->BossLevelTrack());

    level->CleanUp();
    Frame();

    EXPECT_FALSE(track);
    EXPECT_FALSE(bossTrack);
    EXPECT_EQ(client->LevelTrack(), nullptr);
    EXPECT_EQ(AssetCatalog::HeldCount("LevelTrack"), 0);
    EXPECT_EQ(AssetCatalog::HeldCount("BossTrack"), 0);
}

} // namespace
