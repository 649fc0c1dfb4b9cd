/*
 * Steps a scene loader by hand and checks its bar, its downloads, its error dialog and the moment
 * the scene comes in. The loader advances only through MoveNext, and a load ends either complete
 * or failed. For a remote world the download fills the bar up to 0.6; the scene is let in at 0.9
 * and the load is complete at 0.99. Where remote content is used, it is switched on before the
 * loader is made. The last group of tests lets the level manager own the loader, so there plain
 * frames are enough, and checks that a run is announced only with both its scene and its runner.
 */
#include "Content/Content.h"
#include "Project/Support/SceneLoaderFixture.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/LoadSceneAsync.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UI.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;
using QVR::RemoteContent::ContentGroupHandle;

namespace {

class SceneLoader : public Testing::SceneLoaderFixture {
protected:
    // One step of the loader per frame, as its owning routine does.
    void Step(LoadSceneAsync& loader)
    {
        // The loader moves first and the frame runs after it, so what the loader asked for in this
        // step can take effect before the test looks.
        loader.MoveNext();
        Frame();
    }

    void Steps(LoadSceneAsync& loader, int count)
    {
        for (int i = 0; i < count; ++i) {
            Step(loader);
        }
    }

    // Steps until the loader completes or fails, at most 20 s of frames.
    void StepToEnd(LoadSceneAsync& loader)
    {
        // Both ends stop the loop, and so does the limit, without a word. The caller has to check
        // which of them it was.
        for (int i = 0; i < 1200 && !loader.IsComplete() && !loader.IsFailed(); ++i) {
            Step(loader);
        }
    }

    void StepSeconds(LoadSceneAsync& loader, double seconds, float dt = FrameTime)
    {
        // Measured in unscaled time, so the wait also ends while the time scale is 0. The small
        // amount taken off keeps rounding in the summed frame times from adding one more frame.
        const double until = Time::unscaledTime() + seconds - 1e-6;
        while (Time::unscaledTime() < until) {
            loader.MoveNext();
            Frame(dt);
        }
    }

    int LogCount(const std::string& line) const
    {
        // Counts whole lines that match exactly, for the tests where a message may appear once but
        // not twice.
        const auto lines = log.Messages();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // The player waits behind the loading overlay, having started from the level map.
    void StartFromTheLevelMap()
    {
        ShowAndSettle(levelSelect);
        loading->Show();
    }
};

// --- the bar ---------------------------------------------------------------------------------

TEST_F(SceneLoader, TheBarFillsAtHalfPerSecondTheSceneComesInAtNinetyAndTheLoadEndsAtNinetyNine)
{
    LoadSceneAsync loader(std::string("Level1"));
    float last = 0.0f;
    int steps = 0;
    // The -1 stands for not reached yet. Each mark is set once, at the first step that reaches it,
    // so the steps can be compared afterwards.
    int ninetyAtStep = -1;
    int activatedAtStep = -1;
    int ninetyNineAtStep = -1;
    while (!loader.IsComplete() && steps < 600) {
        Step(loader);
        ++steps;
        // At half a bar per second a step may add at most 0.5 / 60, about 0.0083, so the bar
        // cannot jump even if the engine's load is done early.
        EXPECT_LE(loader.Progress() - last, 0.5f * FrameTime + 1e-6f);
        last = loader.Progress();
        if (ninetyAtStep < 0 && last >= 0.9f) {
            ninetyAtStep = steps;
        }
        if (ninetyNineAtStep < 0 && last >= 0.99f) {
            ninetyNineAtStep = steps;
        }
        if (activatedAtStep < 0 && ActiveScene() == "Level1") {
            activatedAtStep = steps;
        }
    }

    ASSERT_TRUE(loader.IsComplete());
    // The scene stays out until the bar shows 0.9, and the load ends as soon as it shows 0.99,
    // about two seconds in: the bar is slower than the engine's load.
    EXPECT_EQ(activatedAtStep, ninetyAtStep);
    EXPECT_EQ(steps, ninetyNineAtStep);
    // 0.99 / 0.5 gives 1.98 s, or about 119 steps at 60 frames a second; the tolerance of 0.05 s
    // is three frames.
    EXPECT_NEAR(steps * FrameTime, 0.99 / 0.5, 0.05);
    EXPECT_NE(GameObject::Find("Level1Root"), nullptr);
    EXPECT_TRUE(log.Contains("LoadSceneAsync : OnSceneLoaded Scene Load Complete Level1"));
    EXPECT_FALSE(log.Contains("Downlaod progress : 0"));
}

TEST_F(SceneLoader, AtTimeScaleZeroTheBarStandsStillAndTheSceneWaits)
{
    Time::SetTimeScale(0.0f);
    LoadSceneAsync loader(std::string("Level1"));
    // Five seconds of frames at time scale 0 add nothing: the bar counts scaled time, and as the
    // scene waits for the bar, it stays out as well.
    Steps(loader, 300);
    EXPECT_EQ(loader.Progress(), 0.0f);
    EXPECT_FALSE(loader.IsComplete());
    EXPECT_EQ(GameObject::Find("Level1Root"), nullptr);
}

TEST_F(SceneLoader, ARemoteWorldDownloadsItsGroupWithinTheFirstSixtyPercentThenLoadsItsScene)
{
    EnableRemoteContent(200);
    const auto group = AssetManager::GetLevelHandle("Forest");
    ASSERT_NE(group, nullptr);
    LoadSceneAsync loader(std::string("Forest"));
    EXPECT_FALSE(loader.IsDownloaded());

    float highestWhileDownloading = 0.0f;
    int stepsWhileDownloading = 0;
    while (!loader.IsComplete() && stepsWhileDownloading < 1200) {
        // Read before the step, so the step in which the download finishes still counts as part of
        // it.
        const bool downloading = group->state() != ContentGroupHandle::State::Downloaded;
        Step(loader);
        if (downloading) {
            ++stepsWhileDownloading;
            highestWhileDownloading = std::max(highestWhileDownloading, loader.Progress());
            // The bar may trail the download but not run ahead of its share: with half the bytes
            // in, it shows at most 0.3.
            EXPECT_LE(loader.Progress(), 0.6f * group->downloadProgress() + 1e-5f);
            EXPECT_EQ(GameObject::Find("ForestRoot"), nullptr);
        }
    }

    ASSERT_TRUE(loader.IsComplete());
    EXPECT_NEAR(highestWhileDownloading, 0.6f, 0.01f);
    EXPECT_GE(stepsWhileDownloading, 200);
    EXPECT_EQ(ActiveScene(), "Forest");
    // The scene Forest belongs to the content group Level6, so the cache and the download count
    // are asked for under the group's name and the load count under the scene's.
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);
    EXPECT_EQ(AssetCatalog::LoadCount("Forest"), 1);
    EXPECT_TRUE(log.Contains("ContentGroupHandle Download size (Level6) : 102400"));
    EXPECT_TRUE(log.Contains("Downlaod progress : 0.5"));
    EXPECT_FALSE(DialogShown());
}

TEST_F(SceneLoader, WithRemoteContentOnlyTheListedScenesShipWithTheAppAndNeitherDownloads)
{
    EnableRemoteContent();
    struct Case {
        const char* scene;
        int assetSystemLoads;
    };
    // Neither scene has a group handle, so both count as downloaded from the start. They come in
    // by different ways: Village is loaded once through the asset catalogue, Level1 not at all.
    for (const Case c : {Case{"Level1", 0}, Case{"Village", 1}}) {
        EXPECT_EQ(AssetManager::GetLevelHandle(c.scene), nullptr) << c.scene;
        LoadSceneAsync loader{std::string(c.scene)};
        EXPECT_TRUE(loader.IsDownloaded()) << c.scene;
        StepToEnd(loader);
        EXPECT_TRUE(loader.IsComplete()) << c.scene;
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(AssetCatalog::LoadCount(c.scene), c.assetSystemLoads) << c.scene;
    }
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 0);
}

// --- the download error ------------------------------------------------------------------------

TEST_F(SceneLoader, TenSecondsOfRealTimeWithoutProgressShowTheErrorAndProgressClosesIt)
{
    EnableRemoteContent();
    // The network is there but delivers no bytes, which is a stall and not the offline case.
    AssetCatalog::SetDownloadSpeed(0);
    // The stall clock counts real time: the frozen game does not hold it back, nor the bar.
    Time::SetTimeScale(0.0f);
    LoadSceneAsync loader(std::string("Forest"));

    StepSeconds(loader, 9.9);
    EXPECT_FALSE(DialogShown());
    // 9.9 s and 0.15 s make 10.05 s, so the dialog has to appear within this short stretch and not
    // before it.
    StepSeconds(loader, 0.15);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "Error");
    EXPECT_EQ(DialogMessage(), "Failed to download level. Please check your internet connection and try again.");
    EXPECT_EQ(DialogButton(), "OK");
    EXPECT_EQ(loader.Progress(), 0.0f);

    // A hundredth of the bytes per unit of speed is enough for progress within three steps. The
    // stall was only reported: the dialog closes and the loader has not failed.
    AssetCatalog::SetDownloadSpeed(ForestBytes / 100);
    Steps(loader, 3);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(loader.IsFailed());
}

TEST_F(SceneLoader, OfflineTheErrorShowsAtOnceAndOnlineAgainItCloses)
{
    EnableRemoteContent();
    LoadSceneAsync loader(std::string("Forest"));
    Steps(loader, 10);
    EXPECT_FALSE(DialogShown());

    // Going offline needs no ten seconds of waiting: the dialog is there after the very next step,
    // and it closes just as fast once the network is back.
    GoOffline();
    Step(loader);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "Error");

    GoOnline();
    Step(loader);
    EXPECT_FALSE(DialogShown());
    StepToEnd(loader);
    EXPECT_TRUE(loader.IsComplete());
    EXPECT_EQ(ActiveScene(), "Forest");
}

TEST_F(SceneLoader, OkTakesThePlayerBackToTheMainMenuWhileTheDownloadGoesOnAndNoErrorComesBack)
{
    EnableRemoteContent();
    StartFromTheLevelMap();
    LoadSceneAsync loader(std::string("Forest"));
    GoOffline();
    Steps(loader, 5);
    ASSERT_TRUE(DialogShown());

    ASSERT_TRUE(Engine::UI::Press(*okButton));
    // This flag records that the player has dismissed the error. From then on the loader neither
    // shows the dialog again nor closes one, as the steps below check.
    EXPECT_TRUE(loader.hideDialog());
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Shown(loading));
    // The loader is stepped during the screen change as well, since its download goes on behind
    // the menu.
    for (int i = 0; i < 100 && manager->IsSwitching(); ++i) {
        Step(loader);
    }
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);

    // Still offline: the loader stays quiet, and a menu's own dialog is left alone.
    Steps(loader, 30);
    EXPECT_FALSE(DialogShown());
    // This dialog belongs to the menu. Coming back online closes the loader's own error, as the
    // test above shows, so here the loader must leave a dialog it did not open alone.
    manager->ShowDialogBoxMessage("RUSH MODE", "Unlock", "ok", nullptr, std::nullopt, nullptr, nullptr);
    GoOnline();
    Steps(loader, 10);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "RUSH MODE");
    manager->HideDialogBox();

    // The download goes on, and the scene comes in once it is done.
    StepToEnd(loader);
    EXPECT_TRUE(loader.IsComplete());
    EXPECT_EQ(ActiveScene(), "Forest");
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);
}

TEST_F(SceneLoader, AnErrorDismissedOnTheMainMenuSetsNoScreenAgain)
{
    EnableRemoteContent();
    ASSERT_EQ(manager->CurrentScreen(), mainMenu);
    loading->Show();
    LoadSceneAsync loader(std::string("Forest"));
    GoOffline();
    Step(loader);
    // Cleared so that the line checked at the end can come only from the press on OK.
    log.Clear();
    ASSERT_TRUE(Engine::UI::Press(*okButton));
    // The main menu is already the current screen, so no switch starts. The menu is still set up
    // again and the loading overlay goes away.
    EXPECT_FALSE(manager->IsSwitching());
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    EXPECT_FALSE(Shown(loading));
    EXPECT_TRUE(log.Contains("Character identified : Toran")) << "the menu sets its stage and showcase up again";
}

// --- one download per loader ---------------------------------------------------------------------

TEST_F(SceneLoader, RepeatedStepsWhileOfflineStartOneDownloadAndItsFailureUnloadsTheBundlesOnce)
{
    EnableRemoteContent();
    const auto group = AssetManager::GetLevelHandle("Forest");
    LoadSceneAsync loader(std::string("Forest"));
    GoOffline();
    Steps(loader, 60);
    // The download counts as running although the group's state is still Initialized: it has been
    // asked for once and waits for the network.
    EXPECT_TRUE(group->IsDownloadRunning());
    EXPECT_EQ(group->state(), ContentGroupHandle::State::Initialized);
    // Asking again changes nothing while the one download waits for a network.
    group->Download();

    // Set up before going online, so the one waiting download runs into it after half of its
    // bytes.
    AssetCatalog::FailDownloads("Level6", "connection lost", ForestBytes / 2);
    GoOnline();
    StepToEnd(loader);

    EXPECT_TRUE(loader.IsFailed());
    EXPECT_FALSE(loader.IsComplete());
    // Sixty offline steps, the extra Download call and the failure still add up to one download;
    // the loader does not try again by itself.
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);
    // Only the bundles of this group are let go. Unloading all bundles would also pull assets away
    // from screens that are still in use.
    EXPECT_EQ(AssetCatalog::UnloadAllAssetBundlesCount(), 0);
    EXPECT_EQ(LogCount("ASSET IS RELEASED DUE TO NETWORK FAILURE"), 1);
    EXPECT_EQ(LogCount("ContentGroupHandle (Level6) : unloaded the group's bundles and 0 assets loaded from them"), 1);
    EXPECT_EQ(group->state(), ContentGroupHandle::State::Initialized);
    EXPECT_FALSE(group->IsDownloadRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to download content group Level6 for scene Forest"));
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "Error");
}

// --- loads that cannot complete --------------------------------------------------------------------

TEST_F(SceneLoader, AMissingSceneNameLogsShowsTheErrorAndOkGoesBackToTheMainMenu)
{
    for (const std::optional<std::string>& name : {std::optional<std::string>(), std::optional<std::string>("")}) {
        // The log is emptied in each round because the error has to appear exactly once per
        // loader, although the loader is stepped five times.
        log.Clear();
        StartFromTheLevelMap();
        LoadSceneAsync loader(name);
        Steps(loader, 5);
        EXPECT_TRUE(loader.IsFailed());
        EXPECT_FALSE(loader.IsComplete());
        EXPECT_EQ(loader.Progress(), 0.0f);
        EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Scene name is null or empty."});
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(DialogTitle(), "Error");

        ASSERT_TRUE(Engine::UI::Press(*okButton));
        Frames(5);
        EXPECT_EQ(manager->CurrentScreen(), mainMenu);
        EXPECT_FALSE(Shown(loading));
        EXPECT_FALSE(DialogShown());
    }
}

TEST_F(SceneLoader, ASceneNobodyKnowsFailsTheLoadWithTheError)
{
    LoadSceneAsync loader(std::string("Atlantis"));
    // Three steps are enough: an unknown scene fails right away instead of running into the ten
    // seconds allowed for a stalled download.
    Steps(loader, 3);
    EXPECT_TRUE(loader.IsFailed());
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load scene Atlantis"));
    EXPECT_TRUE(DialogShown());
}

// --- the scene-loaded notification -----------------------------------------------------------------

TEST_F(SceneLoader, TheLoaderStopsListeningForItsSceneOnceCompleteOrDropped)
{
    const std::string line = "LoadSceneAsync : OnSceneLoaded Scene Load Complete Level1";
    {
        LoadSceneAsync loader(std::string("Level1"));
        StepToEnd(loader);
        ASSERT_TRUE(loader.IsComplete());
        EXPECT_EQ(LogCount(line), 1);
        // The completed loader is still alive here, so the unchanged count shows that it stopped
        // listening on completion and not only when it was destroyed.
        SceneManager::LoadScene("Level1");
        EXPECT_EQ(LogCount(line), 1) << "a completed loader heard a later load";
    }
    {
        // Made and destroyed without a single step. A handler left behind would run on a dead
        // object when the scene is loaded below.
        const LoadSceneAsync dropped(std::string("Village"));
    }
    SceneManager::LoadScene("Village");
    EXPECT_FALSE(log.Contains("LoadSceneAsync : OnSceneLoaded Scene Load Complete Village"));
}

// --- through the level flow -----------------------------------------------------------------------

// The run managers beside the home user interface: the first story level is "Level1", the
// second has no scene, the endless world is "Forest"; Toran's runner template ships with the app.
class LevelLoad : public SceneLoader {
protected:
    void SetUp() override
    {
        SceneLoader::SetUp();
        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
        GameObject& levelObject = GameObject::Create("LevelManager");
        // The object stays inactive until its lists are filled, so that the manager comes alive
        // with its levels already known.
        levelObject.SetActive(false);
        level = &levelObject.AddComponent<LevelManager>();
        for (const char* scene : {"Level1", ""}) {
            Level& asset = Resources::AddAsset<Level>(std::string("Story ") + scene);
            asset.sceneName = scene;
            level->levels.emplace_back(&asset);
        }
        Level& forest = Resources::AddAsset<Level>("Forest");
        forest.sceneName = "Forest";
        forest.gameMode = GameMode::Endless;
        level->endless.emplace_back(&forest);
        levelObject.SetActive(true);
        player = &GameObject::Create("Player").AddComponent<Player>();
        assets = &GameObject::Create("AssetManager").AddComponent<AssetManager>();
        LevelManager::OnLevelSceneLoaded.Subscribe([this] { announced.push_back(ActiveScene()); });
    }

    // Only starts the load; the caller has to step the frames. The level map is shown first, which
    // makes a later return to the main menu a visible change. An endless run leaves storyIndex at
    // 0 and takes the one world that is set up.
    void StartRun(GameMode mode, int storyIndex = 0)
    {
        PlayerData::SetCurrentLevel(storyIndex);
        level->currentMode = mode;
        ShowAndSettle(levelSelect);
        level->LoadGame();
    }

    // Ends when the condition turns false or, without any message, after maxFrames, so the checks
    // that follow a call have to notice a wait that ran out.
    void FramesWhile(const std::function<bool()>& condition, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames && condition(); ++i) {
            Frame();
        }
    }

    LevelManager* level = nullptr;
    Player* player = nullptr;
    AssetManager* assets = nullptr;
    std::vector<std::string> announced;
};

TEST_F(LevelLoad, ALevelWithoutASceneEndsItsLoadWithTheErrorAndOkGoesBackToTheMainMenu)
{
    StartRun(GameMode::Level, 1);
    // Ten frames are enough because nothing is loaded; the load must not sit there until a
    // timeout.
    FramesWhile([this] { return level->IsLoadingLevel(); }, 10);
    EXPECT_FALSE(level->IsLoadingLevel()) << "the load is over, so another can start";
    EXPECT_TRUE(log.Contains(LogType::Error, "Scene name is null or empty."));
    ASSERT_TRUE(DialogShown());
    // The overlay stays up behind the dialog until the player presses OK.
    EXPECT_TRUE(Shown(loading));

    ASSERT_TRUE(Engine::UI::Press(*okButton));
    FramesWhile([this] { return manager->IsSwitching(); });
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    EXPECT_FALSE(Shown(loading));
    EXPECT_TRUE(announced.empty());

    // A new run right after the failed one shows that no loading state was left behind that would
    // refuse it.
    StartRun(GameMode::Level, 0);
    EXPECT_TRUE(level->IsLoadingLevel());
    FramesWhile([this] { return announced.empty(); });
    EXPECT_EQ(announced, std::vector<std::string>{"Level1"});
}

TEST_F(LevelLoad, AFailedRunnerTemplateShowsTheErrorAndOkGoesHomeToTheMainMenu)
{
    // The template is known to the catalogue but its load is made to fail, so the level scene
    // itself comes in and only the runner is missing.
    AssetCatalog::RegisterTemplate("ToranRunner", "Toran");
    AssetCatalog::FailLoads("ToranRunner", "bundle missing");
    AssetData& toran = Resources::AddAsset<AssetData>("Toran");
    toran.assetName = "Toran";
    toran.assetReferencePrefab = AddressableAssets::AssetReference("ToranRunner");
    assets->characters.emplace_back(&toran);

    StartRun(GameMode::Level, 0);
    FramesWhile([this] { return level->IsLoadingLevel(); });
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_FALSE(player->HasCharacter());
    EXPECT_TRUE(announced.empty()) << "no level starts without a runner";
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load the character template of Toran: bundle missing"));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogMessage(), "Failed to download level. Please check your internet connection and try again.");

    ASSERT_TRUE(Engine::UI::Press(*okButton));
    // Waits for three things at once: the home scene, the main menu and the end of the screen
    // change. The level scene is already active here, so OK has to load the home scene and not
    // just switch screens.
    FramesWhile(
        [this] { return ActiveScene() != "Home" || manager->CurrentScreen() != mainMenu || manager->IsSwitching(); });
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    EXPECT_FALSE(Shown(loading));
}

TEST_F(LevelLoad, AfterOkOnTheDownloadErrorTheRunStillStartsOnceTheDownloadIsDone)
{
    EnableRemoteContent();
    GoOffline();
    StartRun(GameMode::Endless);
    Frames(5);
    ASSERT_TRUE(DialogShown());
    ASSERT_TRUE(Engine::UI::Press(*okButton));
    Frames(30);
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    // The player is on the main menu, yet the level load is still under way and waits for the
    // network.
    EXPECT_TRUE(level->IsLoadingLevel());

    GoOnline();
    // No further press is needed: once online, the download finishes and the run is announced with
    // its runner, though the player had gone back to the menu.
    FramesWhile([this] { return announced.empty(); });
    EXPECT_EQ(announced, std::vector<std::string>{"Forest"});
    EXPECT_TRUE(player->HasCharacter());
    EXPECT_FALSE(DialogShown());
}

} // namespace
