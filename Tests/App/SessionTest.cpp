/*
 * Runs complete game sessions through App::Session and checks their exit codes, their two output
 * streams and the entries they report while playing. A test fills in App::Options, then either
 * calls Play or, when it has to interfere during the run, calls NewSession, sets a frame hook and
 * runs the session itself. The fixture gives a test its own temporary folder, which holds the
 * save, scripts and logs. Sessions within one test share that folder, so a later one meets the
 * save and the downloads of an earlier one. The recorded entries belong to the latest session and
 * are searched with Find, Lines and Timeline.
 */
#include "App/DataFolderLock.h"
#include "App/Session.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using testing::HasSubstr;

// Game seconds the boot spends on the splash before the home scene (its picture, bar and load).
constexpr double SplashSeconds = 6.1;

// Whole sessions on a fresh engine and a data folder of the test's own, driven frame by frame by
// the session itself; the account is read back from its entries.
class PlayerSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name go into the folder name, so test processes running
        // side by side do not share a save.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            std::filesystem::temp_directory_path() / ("qvr-player-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids are reused, so a folder of this name may be left from an earlier run; its
        // save would spoil the tests that need a fresh install.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    void TearDown() override
    {
        Engine::World::Reset();
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // a test that has passed.
        std::filesystem::remove_all(folder, ignored);
    }

    App::Options Base() const
    {
        App::Options options;
        // The data folder is one level down and is not created here: some tests need it absent,
        // occupied by a file or deleted between sessions, while scripts and logs stay beside it.
        options.dataDir = (folder / "data").string();
        return options;
    }

    // A session that plays one story level, on a save unlocked up to it unless `unlock` is false.
    App::Options LevelPlan(int level, bool unlock = true) const
    {
        App::Options options = Base();
        options.plan = App::Options::Plan::Level;
        options.level = level;
        options.unlock = unlock;
        return options;
    }

    std::string WriteScript(const std::string& text) const
    {
        const std::string path = (folder / "steps.script").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a session opens it. A second call in the same test overwrites the
        // first script.
        std::ofstream(path) << text;
        return path;
    }

    int Play(const App::Options& options)
    {
        // The streams are emptied here and not in NewSession, so a test that plays twice and
        // compares whole messages sees the last session's text alone.
        out.str("");
        err.str("");
        NewSession(options);
        return session->Run();
    }

    void NewSession(const App::Options& options)
    {
        // Pointers that Find returned for an earlier session dangle from here on.
        entries.clear();
        // The new session is constructed before the assignment destroys the previous one, so for a
        // moment both objects exist.
        session = std::make_unique<App::Session>(options, out, err);
        session->SetFreshWorld(true);
        // Has to be set before Run, or the entries of the boot would be missed. Entries are
        // copied, so they can be read after the run whatever the session keeps.
        session->SetEntryHook([this](const App::Account::Entry& entry) { entries.push_back(entry); });
    }

    // The first entry of `kind` whose fields hold `key` = `value`.
    const App::Account::Entry* Find(const std::string& kind, const std::string& key,
                                    const nlohmann::ordered_json& value) const
    {
        for (const App::Account::Entry& entry : entries) {
            // The contains check must come first: reading a missing key of a const JSON object
            // with [] is undefined. The pointer returned leads into the entries vector and holds
            // until that is cleared.
            if (entry.kind == kind && entry.fields.contains(key) && entry.fields[key] == value) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<App::Session> session;
    std::vector<App::Account::Entry> entries; // what the session wrote, as it wrote it
};

TEST_F(PlayerSession, AFreshInstallPlaysTheFirstRunFlowTheTutorialAndTheNextStoryLevel)
{
    ASSERT_EQ(Play(Base()), App::Session::Planned) << session->Failure() << "\n" << out.str();

    // The finger's way through the first-run flow, in order.
    std::vector<std::string> presses;
    for (const App::Account::Entry& entry : entries) {
        // Repeated presses of one control in a row count once, so the order of the controls is
        // compared, not how often each needed a press.
        if (entry.kind == "press" && (presses.empty() || presses.back() != entry.text)) {
            presses.push_back(entry.text);
        }
    }
    // Online against the player's own loopback host, so no "No Internet" dialog comes first.
    const std::vector<std::string> firstRun = {"UI/Screens/PrivacyPolicy/Agree", "UI/Screens/UiTutorial/RunLocation"};
    // Keeps the begin() + 2 below inside the vector.
    ASSERT_GE(presses.size(), firstRun.size());
    EXPECT_EQ(std::vector<std::string>(presses.begin(), presses.begin() + 2), firstRun);
    EXPECT_EQ(Find("dialog", "title", "No Internet"), nullptr);
    EXPECT_THAT(presses, testing::Contains("UI/Screens/UiTutorial/MapLocation"));
    EXPECT_THAT(presses, testing::Contains("UI/Screens/UiTutorial/Level1Holder/Level1Location"));

    // Counts the account's tutorial lines; the whole tutorial must report seven steps, so a step
    // that is skipped or reported twice shows up here.
    int steps = 0;
    for (const App::Account::Entry& entry : entries) {
        steps += entry.kind == "tutorial" ? 1 : 0;
    }
    EXPECT_EQ(steps, 7);

    // The tutorial's finish cinematic runs the runner on after the level is complete: the account's
    // run lines stop at the end of the run.
    bool over = false;
    // A small state machine over the run events: "complete" sets the flag and the next "loaded"
    // clears it. The order complete, jump fails, while complete, loaded, jump passes because the
    // jump belongs to the next run.
    for (const App::Account::Entry& entry : entries) {
        // A run entry without an event field reads as an empty string and so changes nothing.
        const std::string event = entry.kind == "run" ? entry.fields.value("event", "") : "";
        if (event == "complete") {
            over = true;
        } else if (event == "loaded") {
            over = false;
        }
        EXPECT_FALSE(over && (event == "running" || event == "jump" || event == "lane")) << entry.text;
    }
    EXPECT_THAT(out.str(), HasSubstr("run       the tutorial, Lv. 0 (scene Level1) loaded\n"));
    EXPECT_THAT(out.str(), HasSubstr("run       level complete: Lv. 1 (scene Level2), score "));

    const std::vector<App::Account::Run>& runs = session->GetAccount().Runs();
    // Two runs, because the plan was left at its default count of 2, and the tutorial is counted
    // as one of them.
    ASSERT_EQ(runs.size(), 2u);
    // Scene numbers are one ahead of level numbers: scene Level1 is level 0, the tutorial, and
    // scene Level2 is level 1.
    EXPECT_EQ(runs[0].scene, "Level1");
    EXPECT_EQ(runs[0].how, "complete");
    EXPECT_EQ(runs[1].scene, "Level2");
    EXPECT_EQ(runs[1].level, 1);

    const App::Account::Entry* save = Find("save", "tutorialComplete", true);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->fields["privacyPolicy"], 1);
}

TEST_F(PlayerSession, TheAutopilotPlaysLevelOneThroughTheMenusToItsCompletion)
{
    App::Options options = LevelPlan(1);
    // Without a network the start-up dialog comes first, so the autopilot has to dismiss it before
    // it can reach the menu's run button.
    options.offline = true;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();

    EXPECT_NE(Find("press", "path", "UI/DialogBox/PopUp/Default"), nullptr) << "offline, the dialog's Ok";
    EXPECT_NE(Find("press", "path", "UI/Screens/MainMenu/PrimaryButtons/Run"), nullptr);
    const App::Account::Entry* loaded = Find("run", "event", "loaded");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->fields["scene"], "Level2");
    const App::Account::Entry* complete = Find("run", "event", "complete");
    ASSERT_NE(complete, nullptr) << out.str();
    EXPECT_GE(complete->fields["score"].get<int>(), 600);
    EXPECT_NE(Find("result", "screen", "LevelComplete"), nullptr);
    EXPECT_NE(Find("run", "event", "jump"), nullptr)
        << "the hurdles of the side lanes are met by jumps or lane changes";

    // Looks for the save entry in which level 1 is the completed one; completing it must move both
    // the current and the unlocked level on to 2.
    const App::Account::Entry* save = Find("save", "completedLevel", 1);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->fields["currentLevel"], 2);
    EXPECT_EQ(save->fields["unlockedLevel"], 2);
    EXPECT_THAT(out.str(), HasSubstr("ended as planned"));
}

TEST_F(PlayerSession, ASecondSessionOverTheSameSaveGoesOnFromWhereTheFirstStopped)
{
    App::Options first = LevelPlan(1);
    ASSERT_EQ(Play(first), App::Session::Planned) << session->Failure();

    // Neither level nor unlock is given, so the scene that loads can come from nothing but the
    // save. The first session completed level 1, hence level 2 in scene Level3.
    App::Options second = Base();
    second.runs = 1;
    ASSERT_EQ(Play(second), App::Session::Planned) << session->Failure() << "\n" << out.str();
    const App::Account::Entry* loaded = Find("run", "event", "loaded");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->fields["scene"], "Level3");
    EXPECT_EQ(loaded->fields["level"], 2);
    // A prepared entry would mean that the session had altered the save before playing, and then
    // the level reached would prove nothing about continuing.
    EXPECT_EQ(Find("save", "prepared", true), nullptr);
}

TEST_F(PlayerSession, ASecondSessionOverAFolderInUseSaysSoAndLeavesTheSaveAlone)
{
    App::Options options = Base();
    options.seconds = 1.0;
    // Written by Take, so that a refusal because of another holder can be told from other
    // failures.
    bool inUse = false;
    {
        // The optional holds the lock for as long as it lives, so the inner braces decide when the
        // folder is let go.
        const auto held = App::DataFolderLock::Take(options.dataDir, inUse);
        ASSERT_TRUE(held.has_value());
        // A second claim is refused even within the same process, which lets one test play both
        // sides.
        const auto second = App::DataFolderLock::Take(options.dataDir, inUse);
        EXPECT_FALSE(second.has_value());
        EXPECT_TRUE(inUse);

        EXPECT_EQ(Play(options), App::Session::DataFolderInUse);
        EXPECT_EQ(err.str(), "qvr_play: the data folder " + options.dataDir + " is in use by another session\n");
        // The exit code alone would not show that the save was left alone; a missing save file
        // does.
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / Engine::PlayerPrefs::FileName))
            << "the game never booted";
    }
    // Let go with its holder: the next session plays, and lets go in turn when it ends.
    EXPECT_EQ(Play(options), App::Session::Planned) << session->Failure();
    // The session object still exists here, so this passes only if the lock is released when Run
    // ends and not when the session is destroyed.
    EXPECT_TRUE(App::DataFolderLock::Take(options.dataDir, inUse).has_value());
}

TEST_F(PlayerSession, TheTutorialLevelOnASaveThatHasPlayedItIsABadArgumentWithTheReason)
{
    App::Options options = Base();
    // The save is made through the game's own setters instead of a played tutorial. The path has
    // to be set before them, or the values would not belong to this test's folder.
    Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::PlayerPrefs::Reset();
    PlayerData::SetIsTutorialComplete(true);
    PlayerData::SetUnlockedLevel(3);
    Engine::World::Reset();

    options.plan = App::Options::Plan::Level;
    options.level = 0;
    // Unlocking cannot bring the tutorial level back, so both settings must end in the same
    // refusal.
    for (const bool unlock : {false, true}) {
        options.unlock = unlock;
        EXPECT_EQ(Play(options), App::Session::BadInput) << out.str();
        EXPECT_EQ(err.str(), "qvr_play: level 0 is the tutorial level, which this save has already played; the "
                             "game does not offer it again\n");
    }
}

TEST_F(PlayerSession, AnEndlessWorldIsChosenFromTheFooterTabAndPlayedForTheGivenTime)
{
    App::Options options = Base();
    options.plan = App::Options::Plan::Endless;
    options.world = "Village";
    options.unlock = true;
    options.seconds = 60.0;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    EXPECT_NE(Find("press", "path", "UI/Screens/Footer/Bar/EndLess"), nullptr);
    EXPECT_NE(Find("press", "path", "UI/Screens/EndLessLevelSelector/Village/Play"), nullptr);
    const App::Account::Entry* loaded = Find("run", "event", "loaded");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->fields["scene"], "Village");
    EXPECT_EQ(loaded->fields["mode"], "Endless");
    EXPECT_NE(Find("run", "event", "pickup"), nullptr);
    EXPECT_EQ(Find("run", "event", "death"), nullptr) << out.str();
    // At the default frame time 60 game seconds are 60 x 60 = 3600 frames; the time limit must be
    // met to the frame.
    EXPECT_EQ(session->Frames(), 3600);
}

// The lines of one kind, in order, without their times.
std::vector<std::string> Lines(const std::vector<App::Account::Entry>& entries, const std::string& kind)
{
    std::vector<std::string> lines;
    for (const App::Account::Entry& entry : entries) {
        if (entry.kind == kind) {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

// Every entry with its time, but for the session's own lines, which name the host's port.
std::vector<std::string> Timeline(const std::vector<App::Account::Entry>& entries)
{
    std::vector<std::string> lines;
    for (const App::Account::Entry& entry : entries) {
        if (entry.kind != "session") {
            lines.push_back(std::to_string(entry.time) + " " + entry.kind + " " + entry.text);
        }
    }
    return lines;
}

// A fresh save: --endless alone prepares it past the first-run flow, as a player asking for a world
// expects, and the world's group downloads behind the loading screen.
TEST_F(PlayerSession, ADownloadableWorldComesFromTheLoopbackHostOnceAndFromTheCacheOffline)
{
    App::Options options = Base();
    options.plan = App::Options::Plan::Endless;
    options.world = "Forest";
    options.seconds = 60.0;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    EXPECT_THAT(Lines(entries, "save"),
                testing::Contains("prepared for --endless: first-run flow done, levels up to 1 unlocked"));
    EXPECT_EQ(Find("press", "path", "UI/Screens/PrivacyPolicy/Agree"), nullptr);
    EXPECT_NE(Find("run", "event", "pickup"), nullptr) << "the world is played, not only loaded";
    const std::vector<std::string> first = Lines(entries, "content");
    EXPECT_THAT(first, testing::Contains("downloading Level6"));
    EXPECT_THAT(first, testing::Contains(testing::MatchesRegex("Level6 [0-9]+%")));
    EXPECT_THAT(first, testing::Contains("Level6 downloaded"));
    const App::Account::Entry* loaded = Find("run", "event", "loaded");
    ASSERT_NE(loaded, nullptr) << out.str();
    EXPECT_EQ(loaded->fields["scene"], "Forest");
    EXPECT_EQ(Find("dialog", "title", "Error"), nullptr);

    // The same seed and save give the same session frame for frame, the replies of the host during
    // the splash included.
    const std::vector<std::string> timeline = Timeline(entries);
    // Removing the data folder takes the save and the downloaded content with it. If the cache
    // survived, the second session would not download Level6 again and the timelines would differ.
    std::filesystem::remove_all(folder / "data");
    ASSERT_EQ(Play(options), App::Session::Planned);
    EXPECT_EQ(Timeline(entries), timeline);

    // The folder is kept this time, so the third session finds the prepared save and the cached
    // world of the second and needs no host.
    options.offline = true;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    EXPECT_THAT(Lines(entries, "save"), testing::Not(testing::Contains(testing::StartsWith("prepared"))));
    const std::vector<std::string> offline = Lines(entries, "content");
    EXPECT_THAT(offline, testing::Contains("Addressables: the device has no network; using the cached catalogue"));
    EXPECT_THAT(offline, testing::Contains("Level6 is in the cache"));
    EXPECT_THAT(offline, testing::Not(testing::Contains("downloading Level6")));
    // Has to be looked up again, because the earlier pointer led into entries that have been
    // cleared since.
    loaded = Find("run", "event", "loaded");
    ASSERT_NE(loaded, nullptr) << out.str();
    EXPECT_EQ(loaded->fields["scene"], "Forest");
}

// The dialog's OK leads back to the menu, where nothing can bring the world: the session says why
// and does not count as played.
TEST_F(PlayerSession, OfflineOnAFreshSaveAWorldNeverDownloadedShowsTheDownloadDialog)
{
    App::Options options = Base();
    options.plan = App::Options::Plan::Endless;
    options.world = "Mountain";
    options.offline = true;
    options.seconds = 60.0;
    // The arguments are valid and the world exists, so this is a failed game and not bad input.
    ASSERT_EQ(Play(options), App::Session::GameFailed) << out.str();
    const std::string why = "Mountain was never downloaded and the device is offline: \"Failed to download level. "
                            "Please check your internet connection and try again.\"";
    EXPECT_EQ(session->Failure(), why);
    EXPECT_THAT(err.str(), HasSubstr("qvr_play: " + why));
    EXPECT_EQ(Lines(entries, "screen").back(), "MainMenu");
    // The plan allows 60 seconds, so a session that went on waiting in the menu would break this
    // bound.
    EXPECT_LT(session->GameSeconds(), 15.0) << "it ends once the menu is back, not at a stuck limit";
    const App::Account::Entry* dialog = Find("dialog", "title", "Error");
    ASSERT_NE(dialog, nullptr) << out.str();
    EXPECT_EQ(dialog->fields["message"],
              "Failed to download level. Please check your internet connection and try again.");
    EXPECT_THAT(Lines(entries, "content"),
                testing::Contains("ContentGroupHandle Error (Level_16) : The remote catalogue is not available: the "
                                  "device has no network and no catalogue is cached"));
    EXPECT_EQ(Find("run", "event", "loaded"), nullptr);
}

TEST_F(PlayerSession, AMissingContentFolderIsBadInput)
{
    App::Options options = Base();
    // The folder is never created; only the path is given, so the session has to notice that
    // itself.
    options.contentDir = (folder / "nowhere").string();
    EXPECT_EQ(Play(options), App::Session::BadInput);
    EXPECT_THAT(err.str(),
                HasSubstr("qvr_play: the content folder " + options.contentDir + " does not exist (--content-dir)"));
}

// Water across all three lanes, 15 units ahead of the runner: no way round, no way over.
void Flood()
{
    Engine::GameObject& flood = Engine::GameObject::Create("Flood");
    flood.SetTag("Water");
    // Player::Instance() is used without a check, so the caller must make sure that a player
    // exists.
    flood.transform().SetPosition({0.0f, 0.0f, Player::Instance()->Position().z + 15.0f});
    auto& box = flood.AddComponent<Engine::BoxCollider>();
    // With its centre at height 1 and a height of 2 the box reaches from 0 to 2 above the object,
    // and a width of 4 covers -2 to 2 across.
    box.SetCenter({0.0f, 1.0f, 0.0f});
    box.SetSize({4.0f, 2.0f, 0.5f});
    flood.AddComponent<StaticObstacle>();
}

TEST_F(PlayerSession, AfterADeathTheAutopilotRevivesWithGemsWhileTheWalletHoldsThePriceElseLetsTheCountdownRunOut)
{
    App::Options options = Base();
    options.plan = App::Options::Plan::Endless;
    options.world = "Village";
    options.unlock = true; // the save's wallet starts with 5 gems; a first revive costs 4, the next 8
    options.noFill = true; // no rewarded ad to revive with either

    // Counts the obstacles placed so far. The hook refers to this local, so it has to stay alive
    // until Run returns.
    int floods = 0;
    // Play would build the session and run it in one go, leaving no moment to set the frame hook.
    NewSession(options);
    session->SetFrameHook([this, &floods] {
        const Player* player = Player::Instance();
        const Character* runner = player != nullptr ? player->GetCharacter() : nullptr;
        // The hook is called in the menus too, where there may be no player or character yet.
        // Waiting for 5 units of running keeps the water out of the start of the run.
        if (runner == nullptr || !runner->IsRunning() || player->Position().z < 5.0f) {
            return;
        }
        const std::vector<App::Account::Run>& runs = session->GetAccount().Runs();
        const bool revived = Find("run", "event", "revive") != nullptr;
        // One flood at the start and one more after the revive: the count goes 0 to 1, the runner
        // dies and revives, then it goes 1 to 2. Without the count a flood would be added on every
        // frame. Once a run is on record, later runs are left alone.
        if (runs.empty() && (floods == 0 || (floods == 1 && revived))) {
            ++floods;
            Flood();
        }
    });
    ASSERT_EQ(session->Run(), App::Session::Planned) << session->Failure() << "\n" << out.str();

    int deaths = 0;
    for (const App::Account::Entry& entry : entries) {
        deaths += entry.kind == "run" && entry.fields.value("event", "") == "death" ? 1 : 0;
    }
    // The first revive takes 4 of the 5 gems. The 1 left is less than the 8 asked next, so the
    // second death must end the run.
    EXPECT_EQ(deaths, 2);
    EXPECT_NE(Find("press", "path", "UI/Screens/SaveMe/UseGems"), nullptr);
    EXPECT_NE(Find("run", "event", "revive"), nullptr);
    const App::Account::Entry* failed = Find("run", "event", "failed");
    ASSERT_NE(failed, nullptr) << out.str();
    EXPECT_EQ(failed->fields["scene"], "Village");
    EXPECT_NE(Find("result", "screen", "EndlessLevelOver"), nullptr);
    const App::Account::Entry* wallet = Find("wallet", "final", true);
    ASSERT_NE(wallet, nullptr);
    // The run's own pickups are added on both sides, so the check does not depend on how many gems
    // the runner happened to collect.
    EXPECT_EQ(wallet->fields["gems"].get<int>(), 1 + failed->fields["gems"].get<int>())
        << "5 gems less the first revive's 4, plus the run's";
}

TEST_F(PlayerSession, AScreenNobodyAnswersFailsTheSessionAfterTheStuckLimit)
{
    App::Options options = Base();
    // The end step lies far beyond the stuck limit of 3 seconds, so it is the limit that has to
    // stop the session.
    options.scriptFile = WriteScript("# never presses the start-up dialog's Ok\n+30 end\n");
    options.stuckLimit = 3.0;
    options.offline = true;
    EXPECT_EQ(Play(options), App::Session::GameFailed);
    EXPECT_THAT(session->Failure(), HasSubstr("stuck: nothing changed on (no screen yet) for 3 s"));
    EXPECT_THAT(err.str(), HasSubstr("qvr_play: stuck: nothing changed"));
    // 6.1 + 10.0 gives 16.1 game seconds: enough for the splash and the limit, but well short of
    // the script's 30.
    EXPECT_LT(session->GameSeconds(), SplashSeconds + 10.0);
}

// A fresh install: the "No Internet" dialog, then the consent panel over the menu and its bars.
TEST_F(PlayerSession, AScriptPressesAndEndsAsPlannedAndAPressThatCannotCountSaysWhy)
{
    App::Options options = Base();
    // The first press comes before the menu is shown, and the fourth finds the menu bar under the
    // consent panel. Both are refused for different reasons, and the script must go on after
    // either. The steps from the wait onwards are offsets, so none of them names a fixed time at
    // which the menu must be up.
    options.scriptFile = WriteScript("0.5 press UI/Screens/MainMenu/PrimaryButtons/Run\n"
                                     "2 press UI/DialogBox/PopUp/Default\n"
                                     "+0 wait MainMenu\n"
                                     "+0.5 press UI/Screens/Footer/Bar/EndLess\n"
                                     "+1 end\n");
    options.offline = true; // the start-up dialog says so
    // Presses that do not count are reported but are no failure, so the session still ends as
    // planned.
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    const App::Account::Entry* press = Find("press", "path", "UI/DialogBox/PopUp/Default");
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->fields["counted"], true);
    EXPECT_NE(Find("screen", "screen", "MainMenu"), nullptr);
    EXPECT_NE(Find("script", "end", true), nullptr);

    EXPECT_THAT(out.str(), HasSubstr("press     UI/Screens/MainMenu/PrimaryButtons/Run [line 1]: did not count, "
                                     "inactive (UI/Screens/MainMenu is off)\n"));
    const App::Account::Entry* covered = Find("press", "path", "UI/Screens/Footer/Bar/EndLess");
    ASSERT_NE(covered, nullptr);
    EXPECT_EQ(covered->fields["counted"], false);
    EXPECT_EQ(covered->fields["reason"], "covered by the panel PrivacyPolicy");
    // The reason text alone would not show that the covered button did nothing; the screen it
    // opens must not have appeared.
    EXPECT_EQ(Find("screen", "screen", "EndLessLevelSelector"), nullptr);

    // The machine's designed fallbacks are not errors: a normal start has none.
    EXPECT_EQ(Find("error", "type", "Exception"), nullptr) << out.str();
    EXPECT_EQ(Find("error", "type", "Error"), nullptr) << out.str();
    // Exceptions the game is built to cope with are filed under a kind of their own, which is why
    // the two checks above can demand that no error is present.
    const App::Account::Entry* bridge = Find("fallback", "type", "Exception");
    ASSERT_NE(bridge, nullptr);
    EXPECT_THAT(bridge->text, testing::StartsWith("exception: java."));
}

TEST_F(PlayerSession, APressAtAPathThatNamesNothingIsABadScriptNamedByLine)
{
    App::Options options = Base();
    options.scriptFile = WriteScript("2 press UI/DialogBox/PopUp/Default\n"
                                     "+0.5 press UI/Screens/MainMenu/Nothing\n"
                                     "+30 end\n");
    // A press that is blocked lets the script continue, but a path that names no object makes the
    // script itself wrong and ends the session.
    EXPECT_EQ(Play(options), App::Session::BadInput) << out.str();
    EXPECT_THAT(err.str(), HasSubstr("steps.script:2: press UI/Screens/MainMenu/Nothing: no object has this path\n"));
    // The bad step stands at 2 + 0.5 = 2.5 script seconds and the end step at 32.5. A bound of 6.1
    // + 3.0 = 9.1 game seconds shows that the session stopped at the bad step.
    EXPECT_LT(session->GameSeconds(), SplashSeconds + 3.0);
    const App::Account::Entry* end = Find("session", "exit", 2);
    ASSERT_NE(end, nullptr);
    EXPECT_THAT(end->text, HasSubstr(": " + (folder / "steps.script").string() + ":2: press"));
}

TEST_F(PlayerSession, ASessionWhoseSaveCannotBeWrittenFailsAndSaysWhatWasNotSaved)
{
    App::Options options = Base();
    // A plain file in the folder's place blocks writing even for a user whose rights override file
    // permissions, so the test does not depend on who runs it.
    std::ofstream(options.dataDir) << "a file where the data folder should be";
    options.seconds = 2.0;
    EXPECT_EQ(Play(options), App::Session::GameFailed) << out.str();
    const std::string file = options.dataDir + "/playerprefs.json";
    EXPECT_THAT(err.str(), HasSubstr("qvr_play: the save could not be written to " + file +
                                     ", so this session's progress is lost\n"));
    EXPECT_THAT(out.str(), testing::Not(HasSubstr("ended as planned")));
    // The save entry is still made, marked as not written, so the account tells which progress was
    // lost.
    const App::Account::Entry* save = Find("save", "written", false);
    ASSERT_NE(save, nullptr) << out.str();
    EXPECT_THAT(save->text, testing::StartsWith("not written: level 0 next"));
    EXPECT_NE(Find("wallet", "written", false), nullptr);
    EXPECT_EQ(Find("save", "written", true), nullptr);
    EXPECT_NE(Find("error", "type", "Error"), nullptr) << "the store's own error line is kept";
}

TEST_F(PlayerSession, SecondsCountFromTheBootSoASessionShorterThanTheSplashEndsOnIt)
{
    App::Options options = Base();
    options.seconds = 1.0;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    // One second at 60 frames per second, all of it within the 6.1 seconds of the splash; the menu
    // must not have been reached.
    EXPECT_EQ(session->Frames(), 60);
    EXPECT_THAT(out.str(), HasSubstr("scene \"Splash\", data in " + options.dataDir + ": ended as planned"));
    EXPECT_EQ(Find("screen", "screen", "MainMenu"), nullptr);
}

TEST_F(PlayerSession, ACorruptSaveIsSetAsideAndTheAccountSaysWhereItWasKept)
{
    App::Options options = Base();
    // Base only names the folder, and an ofstream does not create missing directories.
    std::filesystem::create_directories(options.dataDir);
    const std::string file = options.dataDir + "/playerprefs.json";
    std::ofstream(file) << "{ not json";
    options.seconds = 1.0;
    ASSERT_EQ(Play(options), App::Session::Planned) << session->Failure() << "\n" << out.str();
    EXPECT_THAT(out.str(), HasSubstr("  save      " + file + " is not JSON; moved it to " + file +
                                     ".corrupt and started empty\n"));
    std::ifstream kept(file + ".corrupt");
    // The set-aside copy must hold the bad text unchanged, so that nothing the player had is
    // thrown away.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{ not json");
    EXPECT_NE(Find("save", "written", true), nullptr);
}

TEST_F(PlayerSession, BadInputEndsWithCodeTwoAndSaysWhy)
{
    App::Options script = Base();
    script.scriptFile = WriteScript("1 press UI/DialogBox/PopUp/Default\n\n3 swipe diagonally\n");
    EXPECT_EQ(Play(script), App::Session::BadInput);
    EXPECT_THAT(err.str(), HasSubstr("steps.script:3: swipe needs up, down, left or right, not 'diagonally'"));

    // A fresh save has level 0 unlocked and nothing more, hence the range "0 to 0" in the message.
    App::Options locked = LevelPlan(2, false);
    EXPECT_EQ(Play(locked), App::Session::BadInput);
    EXPECT_THAT(err.str(),
                HasSubstr("level 2 is not unlocked in this save (levels 0 to 0 are); play on to it or pass --unlock"));

    // Unlocking is on here, and still the level is refused: it opens levels that exist but cannot
    // supply one that does not.
    App::Options missing = LevelPlan(40);
    EXPECT_EQ(Play(missing), App::Session::BadInput);
    EXPECT_THAT(err.str(), HasSubstr("there is no level 40"));
}

TEST_F(PlayerSession, ACharacterIsChosenOnItsScreenWithAnUpgradeTheCoinsAllowAndTheRunLoadsIt)
{
    App::Options options = LevelPlan(3);
    options.character = "Nessa";
    std::string runner;
    bool paidIn = false;
    session = nullptr;
    // Play is not used in this test, so the streams are emptied by hand.
    out.str("");
    err.str("");
    NewSession(options);
    // The hook writes to locals through references; they are declared before the session runs and
    // outlive the call to Run.
    session->SetFrameHook([&] {
        // The coins are added once, on the first frame that has a screen manager. Adding them on
        // every frame would refill the wallet after the upgrade was paid.
        if (!paidIn && ScreenManager::Instance() != nullptr) {
            paidIn = true; // the coins of earlier runs
            PlayerData::Inventory().coins = 300;
            PlayerData::Inventory().Save();
        }
        if (const Character* character = Player::Instance() ? Player::Instance()->GetCharacter() : nullptr) {
            // The name is overwritten on each frame that has a character, so after the run it
            // holds the last one that was loaded.
            runner = character->gameObject().name();
        }
    });
    ASSERT_EQ(session->Run(), App::Session::Planned) << session->Failure() << "\n" << out.str();
    EXPECT_NE(Find("press", "path", "UI/Screens/Footer/Bar/Characters"), nullptr);
    const App::Account::Entry* chosen = Find("character", "character", "Nessa");
    ASSERT_NE(chosen, nullptr) << out.str();
    EXPECT_EQ(chosen->text, "chosen: Nessa, ability level 1");
    // The 300 coins cover the price of 250. The choice above is reported with ability level 1, and
    // this entry records the step to level 2.
    const App::Account::Entry* upgrade = Find("character", "coinsPaid", 250);
    ASSERT_NE(upgrade, nullptr) << out.str();
    EXPECT_EQ(upgrade->text, "Nessa ability level 1 -> 2 for 250 coins");
    EXPECT_THAT(out.str(), HasSubstr("spot: character_select"));
    EXPECT_EQ(runner, "Nessa");
    EXPECT_THAT(out.str(), HasSubstr("character Nessa"));
}

TEST_F(PlayerSession, AnUnknownOrLockedCharacterIsABadArgument)
{
    App::Options unknown = Base();
    unknown.character = "Nobody";
    EXPECT_EQ(Play(unknown), App::Session::BadInput);
    EXPECT_THAT(err.str(), HasSubstr("qvr_play: there is no character Nobody (the characters and costumes: Toran, "));

    // This character exists but the save has not reached it, so the message names the level that
    // unlocks it instead of listing the known names.
    App::Options locked = Base();
    locked.character = "Oriel";
    EXPECT_EQ(Play(locked), App::Session::BadInput);
    EXPECT_THAT(err.str(), HasSubstr("qvr_play: Oriel unlocks after Lv. "));
    EXPECT_THAT(err.str(), HasSubstr("; play on to it or pass --unlock\n"));
}

TEST_F(PlayerSession, AResultScreenShowsTheLoopbackHostsPromotionAndTheAnalyticsLogSaysWhatTheAdaptersSent)
{
    App::Options options = LevelPlan(1);
    // Without an interstitial after the run: one holds the promotion back until it closes, by when
    // the plan is over.
    options.noFill = true;
    options.analyticsLog = (folder / "analytics.log").string();
    ASSERT_EQ(Play(options), App::Session::Planned) << err.str();

    const App::Account::Entry* shown = Find("promotion", "shown", true);
    ASSERT_NE(shown, nullptr) << out.str();
    EXPECT_EQ(shown->fields["location"], "LevelComplete");
    EXPECT_EQ(shown->fields["package"], "com.quorvel.skyhopper");
    // The session object has not been destroyed yet, so the log must already be complete on disk
    // when Run returns.
    std::ifstream log(*options.analyticsLog);
    const std::string sent(std::istreambuf_iterator<char>(log), {});
    EXPECT_THAT(sent, HasSubstr("sdk initialize\n"));
    EXPECT_THAT(sent, HasSubstr("sdk event first_launch {runtime: Android"));
    EXPECT_THAT(sent, testing::Not(HasSubstr("native "))) << "no native analytics library on this machine";

    App::Options unwritable = Base();
    unwritable.seconds = 1.0;
    // The parent folder is missing, so the file cannot be opened. That must be refused as a bad
    // argument, not passed over with the log silently left out.
    unwritable.analyticsLog = (folder / "no-such-folder" / "analytics.log").string();
    EXPECT_EQ(Play(unwritable), App::Session::BadInput);
    EXPECT_THAT(err.str(), HasSubstr("analytics.log cannot be written"));
}

} // namespace
