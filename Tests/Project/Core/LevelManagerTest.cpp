/*
 * Drives the level manager through loading a run, ending it and going home, and checks the scenes,
 * events, warnings and analytics that result. A load only starts when it is asked for and then
 * needs frames to finish; the handler subscribed in SetUp adds one line to sceneLoaded at the
 * moment the scene is announced. UntilLoaded waits for that list to become non-empty, so a test
 * with several loads has to clear it or wait on its size. Other tests leave loading aside and
 * check mission progress, the repair of saved numbers and the endless tracks. While one level load
 * or way home runs, further requests are refused with a warning and not queued.
 */
#include "Content/Content.h"
#include "Project/Support/SaveDataFixture.h"

#include "Core/Analytics/RecordingListener.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/DataManagement/KVData.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Remote configuration whose one update the test raises.
class ScriptedRemoteConfig : public QVR::Core::Modules::RemoteConfig_Core, public QVR::Core::DataManagement::KVData {
public:
    // The value is stored and the module marked as initialised before the update is raised, so a
    // listener that reads the key inside the notification already finds the new number.
    void Publish(const std::string& key, int value)
    {
        SetInt(key, value);
        SetIsInitialized(true);
        TriggerConfigUpdated();
    }

protected:
    // Makes this object the instance that code asking for the remote configuration gets. The
    // base's OnLoad is not called.
    void OnLoad() override { SetInstance(this); }
};

// An ads module that loads its interstitial only when asked, and counts the asks.
class OnDemandAds : public QVR::Core::Modules::Ads_Core {
protected:
    void OnLoad() override { SetInstance(this); }
    // The three empty overrides keep the module from setting up ad units of its own, so the unit a
    // test puts into Interstitial stays in place.
    void InitInterstitial() override {}
    void InitRewarded() override {}
    void InitBanner() override {}
};

// Reports itself as never ready, so a caller that skips loading when an ad is already there still
// asks, and each ask is counted.
struct CountingUnit : QVR::Core::Ads::AdDelegate {
    int loads = 0;
    void LoadAd() override { ++loads; }
    bool IsReady() override { return false; }
};

// Builds the level manager, player and loading screen on top of the save data fixture, with five
// story levels and two endless worlds. The raw pointers refer to components owned by their game
// objects, so they must not be deleted here.
class LevelFlow : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
        SceneManager::RegisterScene("Home", [] { GameObject::Create("HomeObject"); });
        // Each scene creates one object with a name of its own. The lambda copies the pointer to a
        // string literal, which stays valid for as long as the registration does.
        for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "Level5", "Village", "Forest"}) {
            SceneManager::RegisterScene(scene, [scene] { GameObject::Create(std::string(scene) + "Track"); });
        }
        SceneManager::LoadScene("Home");

        level = &GameObject::Create("LevelManager").AddComponent<LevelManager>();
        // Story index and scene name differ by one: saved index 2 picks the asset "Level 2", whose
        // scene is "Level3". The expected scene names in the tests follow from this.
        for (int i = 0; i < 5; ++i) {
            Level& asset = Resources::AddAsset<Level>("Level " + std::to_string(i));
            asset.sceneName = "Level" + std::to_string(i + 1);
            level->levels.emplace_back(&asset);
        }
        // The order sets the endless index: Village is 0 and Forest is 1.
        for (const char* world : {"Village", "Forest"}) {
            Level& asset = Resources::AddAsset<Level>(world);
            asset.sceneName = world;
            asset.gameMode = GameMode::Endless;
            level->endless.emplace_back(&asset);
        }
        player = &GameObject::Create("Player").AddComponent<Player>();
        GameObject& canvas = GameObject::Create("UI");
        canvas.AddComponent<ScreenManager>();
        GameObject& overlay = GameObject::Create("LoadingScreen", &canvas.transform());
        loading = &overlay.AddComponent<LoadingScreen>();
        overlay.SetActive(false);

        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(analytics);
        // Name, speed and overlay are written down while the notification runs, because the state
        // right then is what counts. The speed is cut to a whole number, so a runner at 12 gives
        // "Level3 speed 12 loading shown".
        LevelManager::OnLevelSceneLoaded.Subscribe([this] {
            sceneLoaded.push_back(SceneManager::GetActiveScene().name() + " speed " +
                                  std::to_string(static_cast<int>(player->Speed())) +
                                  (loading->gameObject().activeSelf() ? " loading shown" : " loading hidden"));
        });
    }

    // Frames until the level scene is announced, at most 10 s of them.
    void UntilLoaded()
    {
        for (int i = 0; i < 600 && sceneLoaded.empty(); ++i) {
            Frame();
        }
    }

    LevelManager* level = nullptr;
    Player* player = nullptr;
    LoadingScreen* loading = nullptr;
    HubTest::RecordingListener analytics;
    // Gains one line for each announced level scene and is emptied only where a test does so
    // itself.
    std::vector<std::string> sceneLoaded;
};

TEST_F(LevelFlow, AStoryRunLoadsItsSceneBehindTheLoadingScreenAndThenAnnouncesItWithTheRunnerReady)
{
    PlayerData::SetCurrentLevel(2);
    level->LoadGame();
    EXPECT_TRUE(loading->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("Loading Game : "));
    EXPECT_TRUE(log.Contains("Start Loading Interstitial Ad"));

    // After sixty frames the bar's target has passed 0.4, yet the home scene is still active and
    // nothing has been announced: progress alone must not swap the scene.
    Frames(60);
    EXPECT_THAT(sceneLoaded, IsEmpty());
    EXPECT_GT(loading->_targetProgress, 0.4f); // the bar follows the loader
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");

    UntilLoaded();
    EXPECT_THAT(sceneLoaded, ElementsAre("Level3 speed 12 loading shown"));
    EXPECT_EQ(GameObject::Find("HomeObject"), nullptr);
    EXPECT_TRUE(log.Contains("LoadSceneAsync : OnSceneLoaded Scene Load Complete Level3"));
    // Two more seconds of frames would bring out a second announcement of the same load.
    Frames(120);
    EXPECT_EQ(sceneLoaded.size(), 1u);
    EXPECT_FALSE(level->IsLoadingLevel());
}

TEST_F(LevelFlow, AnEndlessRunLoadsTheChosenWorld)
{
    PlayerData::SetCurrentEndLessLevel(1);
    level->currentMode = GameMode::Endless;
    level->LoadGame();
    UntilLoaded();
    EXPECT_THAT(sceneLoaded, ElementsAre("Forest speed 12 loading shown"));
}

TEST_F(LevelFlow, ALoadAskedForWhileOneRunsStartsNoSecondLoad)
{
    level->LoadGame();
    Frames(10);
    // Counted only from here on, after the first load has begun, so a clean-up seen now can come
    // only from one of the three refused requests.
    int cleanups = 0;
    LevelManager::OnLevelCleanup.Subscribe([&cleanups] { ++cleanups; });
    level->LoadGame();
    level->LoadNextLevel();
    level->ReloadLevel();
    EXPECT_EQ(cleanups, 0); // the level being built is not torn down

    UntilLoaded();
    Frames(300);
    EXPECT_THAT(sceneLoaded, ElementsAre("Level1 speed 12 loading shown"));
    // One warning for each refused request. The single interstitial message below shows that a
    // refused load does not ask for an ad either.
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>(3, "Level load already running"));
    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Start Loading Interstitial Ad"), 1);

    // Once the load is over a new one starts again.
    level->ReloadLevel();
    EXPECT_EQ(cleanups, 1);
    UntilLoaded();
    // The list still holds the line of the first load, so it is these 300 frames that carry the
    // second one through.
    Frames(300);
    EXPECT_EQ(sceneLoaded.size(), 2u);
}

TEST_F(LevelFlow, TheInterstitialIsPreloadedFromTheRemoteLevelOnInBothModes)
{
    Resources::AddAsset<ScriptedRemoteConfig>("RemoteConfig").Publish("interstitial_level", 2);
    // With automatic loading off, the loads counted by the unit are those asked for when a level
    // load starts.
    Resources::AddAsset<OnDemandAds>("AdManager").autoLoadInterstitial = false;
    auto unit = std::make_shared<CountingUnit>();
    QVR::Core::Modules::Ads_Core::Interstitial = unit;
    // loadsAfter is a running total, since the same unit serves all the cases and is not reset
    // between them.
    struct Case {
        GameMode mode;
        int storyIndex;
        const char* line;
        int loadsAfter;
    };
    // The remote level is 2, so story index 1 skips the ad and index 2 loads it. Endless runs are
    // judged by the story index too: 1 skips and leaves the total at 1, and 3 raises it to 2.
    const Case cases[] = {
        {GameMode::Level, 1, "Skip Load Interstitial Ad", 0},
        {GameMode::Level, 2, "Start Loading Interstitial Ad", 1},
        {GameMode::Endless, 1, "Skip Load Interstitial Ad", 1},
        {GameMode::Endless, 3, "Start Loading Interstitial Ad", 2},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Without this, UntilLoaded would return at once from the second case on, and the next
        // LoadNextLevel would be refused because a load was still running.
        sceneLoaded.clear();
        level->currentMode = c.mode;
        PlayerData::SetCurrentLevel(c.storyIndex);
        level->LoadNextLevel();
        EXPECT_TRUE(log.Contains(c.line)) << c.storyIndex;
        EXPECT_EQ(unit->loads, c.loadsAfter) << c.storyIndex;
        UntilLoaded();
    }
}

TEST_F(LevelFlow, CompletingStoryLevelThreeStartsLevel3AndCompletesLevel4AfterTheLevelClientHasPaidIn)
{
    PlayerData::SetCurrentLevel(3);
    level->SetLevelStarted();
    EXPECT_TRUE(level->IsLevelPlaying());

    player->Inventory() = ::Inventory{2, 150, 3, 4200, 1, 1};
    // The finish segment has already advanced the story index.
    PlayerData::SetCurrentLevel(4);
    // The event is written into the same list as the analytics calls, which makes their order
    // relative to each other checkable.
    LevelManager::OnLevelComplete.Subscribe([this] { analytics.calls.push_back("OnLevelComplete"); });
    level->SetLevelComplete();

    // The start is reported with index 3 and the completion with index 4, as each reads the saved
    // index at its own moment. Subscribers hear OnLevelComplete before the completion is reported.
    // Coins and gems follow as two currency events, while the 2 sweetorbs cause none.
    EXPECT_THAT(analytics.calls, ElementsAre("Started(Level_3 0)", "OnLevelComplete", "Completed(Level_4 4200)",
                                             "Source(150 coin currency {spot=level_complete, level=Level_4})",
                                             "Source(3 gem currency {spot=level_complete, level=Level_4})"));
}

TEST_F(LevelFlow, AFailedRunReportsThePlayedLevelAndItsCurrencyEvenWhenNothingWasEarned)
{
    PlayerData::SetCurrentLevel(2);
    LevelManager::OnLevelFailed.Subscribe([this] { analytics.calls.push_back("OnLevelFailed"); });
    player->Inventory().score = 0;
    level->SetLevelFailed();
    // The saved index does not move on a failure, so the played level 2 is named. The currency
    // events are sent with an amount of 0 as well, and not left out.
    EXPECT_THAT(analytics.calls, ElementsAre("OnLevelFailed", "Failed(Level_2 0)",
                                             "Source(0 coin currency {spot=level_failed, level=Level_2})",
                                             "Source(0 gem currency {spot=level_failed, level=Level_2})"));
}

TEST_F(LevelFlow, MissionProgressCapsEachCounterAtItsTargetAndReadsOneOnTheFinishSegment)
{
    Level& current = *level->levels[1];
    current.targetScore = 1000;
    current.targetCoins = 100;
    current.targetEnemiesKilled = 0;
    current.targetAbilityUse = 0;
    PlayerData::SetCurrentLevel(1);
    struct Case {
        int score;
        int coins;
        float progress;
    };
    // The targets add up to 1100. With a score of 5000 and 10 coins, the score counts as 1000 and
    // the coins as 10, which gives 1010 / 1100. Without the cap on each counter, a high score
    // would hide the missing coins.
    const Case cases[] = {
        {0, 0, 0.0f}, {550, 0, 0.5f}, {500, 50, 550.0f / 1100.0f}, {5000, 10, 1010.0f / 1100.0f}, {5000, 900, 1.0f}};
    for (const Case& c : cases) {
        player->Inventory().score = c.score;
        player->Inventory().coins = c.coins;
        EXPECT_FLOAT_EQ(level->CurrentMissionProgress(), c.progress) << c.score << " " << c.coins;
    }
    // The inventory is emptied first, so the progress of 1 can come only from the finish segment
    // flag and not from counters left by the last case.
    player->Inventory() = ::Inventory{};
    level->SetIsWinSegment(true);
    EXPECT_EQ(level->CurrentMissionProgress(), 1.0f);

    level->SetIsWinSegment(false);
    current.targetScore = 0;
    current.targetCoins = 0;
    EXPECT_EQ(level->CurrentMissionProgress(), 1.0f); // nothing to reach
}

TEST_F(LevelFlow, SavedNumbersOutsideTheirRangeAreRepairedOnceTheLevelsAreKnown)
{
    // The bad values are saved before the first frame, because the repair happens when the level
    // manager starts and knows how many levels there are.
    PlayerData::SetCurrentLevel(std::numeric_limits<int>::max());
    PlayerData::SetUnlockedLevel(99);
    PlayerData::SetCompletedLevel(-3);
    PlayerData::SetCurrentEndLessLevel(7);
    PlayerData::SetDebugLevel(-4);
    PlayerData::SetForestHighScore(-50);
    PlayerData::SetVillageHighScore(1200);
    Engine::PlayerPrefs::SetString(
        "CharacterData",
        R"({"characters":[{"name":"Toran","abilityLevel":2000000000,"isUnlocked":true},{"name":"Pip","abilityLevel":-1,"isUnlocked":false},{"name":"Koko","abilityLevel":3,"isUnlocked":false}]})");
    Frame(); // the level manager starts

    // Indices are brought to the nearest valid end: with five levels 99 becomes 4, with two worlds
    // 7 becomes 1, and a negative number becomes 0. Ability levels end up between 1 and 5. Koko's
    // 3 and the Village score of 1200 are in range and cause no warning. The matcher also fixes
    // the order of the messages.
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ElementsAre("Saved CurrentLevel 2147483647 is out of range, repaired to 4",
                            "Saved UnlockedLevel 99 is out of range, repaired to 4",
                            "Saved CompletedLevel -3 is out of range, repaired to 0",
                            "Saved DebugLevel -4 is out of range, repaired to 0",
                            "Saved CurrentEndLessLevel 7 is out of range, repaired to 1",
                            "Saved ForestHighScore -50 is out of range, repaired to 0",
                            "Saved abilityLevel 2000000000 of Toran is out of range, repaired to 5",
                            "Saved abilityLevel -1 of Pip is out of range, repaired to 1"));
    Engine::PlayerPrefs::Reset(); // what reached the file
    EXPECT_EQ(PlayerData::CurrentLevel(), 4);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 4);
    EXPECT_EQ(PlayerData::CompletedLevel(), 0);
    EXPECT_EQ(PlayerData::CurrentEndLessLevel(), 1);
    EXPECT_EQ(PlayerData::DebugLevel(), 0);
    EXPECT_EQ(PlayerData::ForestHighScore(), 0);
    EXPECT_EQ(PlayerData::VillageHighScore(), 1200);
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString("CharacterData"),
        R"({"characters":[{"name":"Toran","abilityLevel":5,"isUnlocked":true},{"name":"Pip","abilityLevel":1,"isUnlocked":false},{"name":"Koko","abilityLevel":3,"isUnlocked":false}]})");

    // The repaired index 4 has to be usable at once: it loads the fifth scene, and the start is
    // reported under the same index.
    level->LoadGame();
    UntilLoaded();
    EXPECT_THAT(sceneLoaded, ElementsAre("Level5 speed 12 loading shown"));
    level->SetLevelStarted();
    EXPECT_THAT(analytics.calls, ElementsAre("Started(Level_4 0)"));
}

TEST_F(LevelFlow, ASavedIndexOutsideTheArraysReadsTheNearestLevel)
{
    // The start-up repair is over after this frame, so the indices spoiled below have to be
    // handled by the methods that read them.
    Frame(); // the level manager starts with a sound save
    PlayerData::SetCurrentLevel(99);
    PlayerData::SetCurrentEndLessLevel(7);
    EXPECT_EQ(level->CurrentLevel(), level->levels.back().get());
    EXPECT_EQ(level->CurrentEndLessLevel(), level->endless.back().get());
    PlayerData::SetDebugLevel(-4);
    EXPECT_EQ(level->DebugLevel(), level->levels.front().get());
    EXPECT_EQ(PlayerData::DebugLevel(), 0) << "a negative index is repaired where it is read";

    level->levels.clear();
    level->endless.clear();
    // With no levels at all there is nothing to fall back on, so the readers return null. The
    // progress is then 0, unlike a level whose targets are all 0, which reads 1.
    EXPECT_EQ(level->CurrentLevel(), nullptr);
    EXPECT_EQ(level->CurrentEndLessLevel(), nullptr);
    EXPECT_EQ(level->CurrentMissionProgress(), 0.0f);
}

TEST_F(LevelFlow, CleanUpAndReviveReachTheLevelScene)
{
    player->LoadCharacter();
    std::vector<std::string> events;
    LevelManager::OnLevelCleanup.Subscribe([&events] { events.push_back("cleanup"); });
    LevelManager::OnLevelContinue.Subscribe([&events] { events.push_back("continue"); });
    // SaveMe raises only the continue event and CleanUp only the clean-up event; one event too
    // many from either call would break the exact list below.
    level->SaveMe();
    level->CleanUp();
    EXPECT_THAT(events, ElementsAre("continue", "cleanup"));
    EXPECT_EQ(player->Speed(), 0.0f);
}

TEST_F(LevelFlow, GoingHomeCleansUpWaitsASecondLoadsHomeThenShowsTheCallersScreen)
{
    level->LoadGame();
    UntilLoaded();
    std::vector<std::string> events;
    LevelManager::OnLevelCleanup.Subscribe([&events] { events.push_back("cleanup"); });
    // The callback notes which scene is active when it runs, which shows that the caller gets
    // control only after the home scene is in.
    level->LoadHome([&events] { events.push_back("home " + SceneManager::GetActiveScene().name()); });
    EXPECT_TRUE(loading->gameObject().activeSelf());
    // The clean-up has happened inside the LoadHome call, before any frame has passed, and the
    // runner has already stopped.
    EXPECT_THAT(events, ElementsAre("cleanup"));
    EXPECT_EQ(player->Speed(), 0.0f);

    Frames(60);
    EXPECT_EQ(loading->_targetProgress, 0.0f); // the home load has not started yet
    for (int i = 0; i < 600 && events.size() < 2; ++i) {
        Frame();
    }
    EXPECT_THAT(events, ElementsAre("cleanup", "home Home"));
    EXPECT_NE(GameObject::Find("HomeObject"), nullptr);
    // The level manager outlives the change of scene, so its instance is still the object made in
    // SetUp.
    EXPECT_EQ(LevelManager::Instance(), level);
}

TEST_F(LevelFlow, AWayHomeUnderWayTakesNoLevelLoadAndNoSecondWayHome)
{
    level->LoadGame();
    UntilLoaded();
    std::vector<std::string> events;
    LevelManager::OnLevelCleanup.Subscribe([&events] { events.push_back("cleanup"); });
    log.Clear();

    // The map button, pressed twice, then retry: all while the first press's way home runs.
    level->LoadHome([&events] { events.push_back("first home"); });
    Frames(10);
    // A refused request loses its callback for good: "second home" must not turn up in the events,
    // not even after the first way home has ended.
    level->LoadHome([&events] { events.push_back("second home"); });
    level->ReloadLevel();
    level->LoadNextLevel();
    EXPECT_TRUE(level->IsLoadingHome());
    EXPECT_FALSE(level->IsLoadingLevel());
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>(3, "Home load already running"));

    for (int i = 0; i < 600 && level->IsLoadingHome(); ++i) {
        Frame();
    }
    // These extra frames give a level load that was merely put off the time to show itself.
    Frames(300);
    EXPECT_THAT(events, ElementsAre("cleanup", "first home"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_THAT(sceneLoaded, ElementsAre("Level1 speed 12 loading shown")) << "no level was loaded behind the way home";

    // Home again, a run starts as before.
    level->LoadGame();
    // The wait is on the size, because the list still holds the line of the first run and
    // UntilLoaded would return without stepping.
    for (int i = 0; i < 600 && sceneLoaded.size() < 2; ++i) {
        Frame();
    }
    EXPECT_EQ(sceneLoaded.size(), 2u);
}

TEST_F(LevelFlow, TheWayHomeAskedForDuringALevelLoadIsNotTaken)
{
    // Next on the result screen, then its map button while the next level loads.
    level->LoadGame();
    Frames(10);
    bool home = false;
    level->LoadHome([&home] { home = true; });
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>{"Level load already running"});
    EXPECT_FALSE(level->IsLoadingHome());

    UntilLoaded();
    // The level load finishes as if nothing had been asked, and the frames after it show that the
    // way home was dropped and not postponed.
    Frames(300);
    EXPECT_THAT(sceneLoaded, ElementsAre("Level1 speed 12 loading shown"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level1");
    EXPECT_FALSE(home);
}

TEST_F(LevelFlow, EndlessThemeTracks)
{
    // SetEndlessIndex takes the number as it is, and SetEndlessTrack brings it into range: 5 goes
    // back to 0, while 4 is kept. No track has been added yet, so there is none to return.
    level->SetEndlessIndex(5);
    EXPECT_EQ(level->SetEndlessTrack(), nullptr);
    EXPECT_EQ(level->EndlessIndex(), 0);
    level->SetEndlessIndex(4);
    level->SetEndlessTrack();
    EXPECT_EQ(level->EndlessIndex(), 4);

    level->AddEndlessTracks("Forest", &GameObject::Create("Track A"));
    level->AddEndlessTracks("Forest", &GameObject::Create("Track B"));
    EXPECT_EQ(level->EndlessTrackCount("Forest"), 2u);
    level->currentMode = GameMode::Endless;
    // A reload in endless mode empties the collected tracks and sets the index from 4 back to 0,
    // so the next run cannot reach tracks of the scene it leaves.
    level->ReloadLevel();
    EXPECT_EQ(level->EndlessTrackCount("Forest"), 0u);
    EXPECT_EQ(level->EndlessIndex(), 0);
    EXPECT_EQ(level->GetEndlessTrack(), nullptr);
}

} // namespace
