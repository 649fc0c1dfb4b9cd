/*
 * Checks fetching a remote configuration against a scripted server: when the answer arrives, what
 * it changes and what a failure leaves alone. A test scripts ConfigServer or writes the file it
 * falls back on, calls Fetch, and steps frames until the answer is due. The fixture listens to
 * FetchCompleted and stores a snapshot for each event, so tests can look at the state as it was at
 * that moment and not just afterwards. Delays are counted in frames, so no test waits for real
 * time.
 */
#include "Platform/RemoteConfig/ConfigManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/RemoteConfig/ConfigServer.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine::RemoteConfig {
namespace {

namespace fs = std::filesystem;

// What a listener could see at the moment of the event. It is copied then, so later frames and
// fetches cannot change what is checked.
struct Completion {
    ConfigResponse response;
    std::int64_t frame = 0;
    bool inFrame = false;
    std::thread::id thread;
    // The keys already in the configuration when the event came, which shows that the values are
    // applied before listeners are told.
    std::vector<std::string> keys;
};

class ConfigManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        folder_ = fs::temp_directory_path() / ("qvr-rc-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what a run with the same process id may have left behind, so a test that expects
        // no file really finds none.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        // World::Reset drops this subscription, so a test that resets the world gets no
        // completions after that.
        ConfigManager::FetchCompleted.Subscribe([this](ConfigResponse response) {
            completions.push_back({response, Time::frameCount(), World::InFrame(), std::this_thread::get_id(),
                                   ConfigManager::appConfig().GetKeys()});
        });
    }

    // The folder goes last, after the base class has finished with the world that points to it.
    void TearDown() override
    {
        EngineFixture::TearDown();
        fs::remove_all(folder_);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a fetch reads it.
    void WriteFile(const std::string& text) const { std::ofstream(folder_ / ConfigServer::FileName) << text; }

    // Passes two empty objects, since the scripted answers here depend on the environment and not
    // on attributes.
    static void Fetch() { ConfigManager::FetchConfigs(Json::object(), Json::object()); }

    fs::path folder_;
    std::vector<Completion> completions;
};

TEST_F(ConfigManagerTest, TheAnswerArrivesOnTheMainThreadAfterTheScriptedNumberOfFrames)
{
    ConfigServer::ServeValues(ParseJson(R"({"interstitial_level": 4})"));
    ConfigServer::SetDelayFrames(3);
    // Moves the frame counter away from zero, so the expected frame is a sum: 2 frames before the
    // fetch and a delay of 3 give 5.
    Frames(2);
    Fetch();

    EXPECT_EQ(ConfigManager::requestStatus(), ConfigRequestStatus::Pending);
    EXPECT_FALSE(ConfigManager::appConfig().HasKey("interstitial_level")) << "nothing arrives inside the call";
    // Takes the counter to 4, the last frame in which nothing may have arrived.
    Frames(2);
    EXPECT_TRUE(completions.empty());
    Frame();

    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].frame, 5);
    EXPECT_TRUE(completions[0].inFrame);
    EXPECT_EQ(completions[0].thread, std::this_thread::get_id());
    EXPECT_EQ(completions[0].response.requestStatus, ConfigRequestStatus::Success);
    EXPECT_EQ(completions[0].keys, std::vector<std::string>{"interstitial_level"}) << "configured before the event";
    EXPECT_EQ(ConfigManager::appConfig().GetInt("interstitial_level", 0), 4);
    EXPECT_EQ(ConfigManager::requestStatus(), ConfigRequestStatus::Success);
    // Runs on for a while to show that one fetch raises the event just once.
    Frames(3);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ConfigManagerTest, ADelayBelowOneFrameStillLandsInTheNextFrame)
{
    ConfigServer::SetDelayFrames(0);
    // Zero is raised to 1 when it is set, so an answer can never arrive inside the call that asks
    // for it.
    EXPECT_EQ(ConfigServer::DelayFrames(), 1);
    Fetch();
    EXPECT_TRUE(completions.empty());
    Frame();
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ConfigManagerTest, TheAnswerSurvivesASceneLoad)
{
    SceneManager::RegisterScene("Next", [] {});
    Fetch();
    // Loads the scene while the answer is still pending, so the fetch must not depend on anything
    // that goes away with the old scene.
    SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ConfigManagerTest, AFailureLeavesTheConfigurationAsItWas)
{
    ConfigServer::ServeValues(ParseJson(R"({"a": 1})"));
    Fetch();
    Frame();
    // The first fetch has left "a" at 1. The failure replaces the request status but must not
    // touch that value.
    ConfigServer::ServeFailure("offline");
    Fetch();
    Frame();

    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1].response.requestStatus, ConfigRequestStatus::Failed);
    EXPECT_EQ(completions[1].response.error, "offline");
    EXPECT_EQ(ConfigManager::appConfig().GetInt("a", 0), 1);
    EXPECT_EQ(ConfigManager::requestStatus(), ConfigRequestStatus::Failed);
}

TEST_F(ConfigManagerTest, ValuesForTheFetchsEnvironmentComeBeforeTheGeneralOnes)
{
    ConfigServer::ServeValues(ParseJson(R"({"who": "everyone"})"));
    // The general values have the same key, so the result shows which of the two sets wins.
    ConfigServer::ServeValues("amazon-env", ParseJson(R"({"who": "amazon"})"));

    ConfigManager::SetEnvironmentID("amazon-env");
    Fetch();
    Frame();
    EXPECT_EQ(ConfigManager::appConfig().GetString("who"), "amazon");

    // Has no values of its own, so the fetch falls back on the general ones; the "amazon" from the
    // fetch before must not remain.
    ConfigManager::SetEnvironmentID("google-env");
    Fetch();
    Frame();
    EXPECT_EQ(ConfigManager::appConfig().GetString("who"), "everyone");
    // The list holds the environment of each fetch in the order they were made.
    EXPECT_EQ(ConfigManager::FetchedEnvironments(), (std::vector<std::string>{"amazon-env", "google-env"}));
}

TEST_F(ConfigManagerTest, TheHeadlessDefaultServesTheDataFoldersFile)
{
    // No values are scripted here, which is what makes the server read the file.
    WriteFile(R"({"enable_banner_ads": false, "notification_config": {"config": []}})");
    Fetch();
    Frame();

    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].response.requestStatus, ConfigRequestStatus::Success);
    EXPECT_EQ(completions[0].keys, (std::vector<std::string>{"enable_banner_ads", "notification_config"}));
    // The fallback is true, so the false can only come from the file.
    EXPECT_FALSE(ConfigManager::appConfig().GetBool("enable_banner_ads", true));
}

TEST_F(ConfigManagerTest, NoFileMeansAFetchWithoutKeys)
{
    Fetch();
    Frame();

    ASSERT_EQ(completions.size(), 1u);
    // A missing file is a normal, successful fetch that brings no keys, and it is noted as a plain
    // message instead of an error.
    EXPECT_EQ(completions[0].response.requestStatus, ConfigRequestStatus::Success);
    EXPECT_TRUE(completions[0].keys.empty());
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "Remote config: no file at " + ConfigServer::FilePath() + ", the fetch has no keys"));
}

TEST_F(ConfigManagerTest, AMalformedFileIsLoggedAndServesNoKeys)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // The first text breaks off in the middle; the second is valid JSON but an array at the top.
    // The first problem ends with an open bracket because more detail follows it, which is not
    // compared.
    for (const Case& c : {Case{R"({"a": 1,)", "is not valid JSON ("}, Case{"[1, 2]", "does not hold a JSON object"}}) {
        SCOPED_TRACE(c.text);
        // Both rows share one fixture, so completions and log must be emptied or the counts of 1
        // below would fail in the second row.
        completions.clear();
        log.Clear();
        WriteFile(c.text);
        Fetch();
        Frame();

        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].response.requestStatus, ConfigRequestStatus::Failed);
        EXPECT_TRUE(completions[0].keys.empty());
        const auto errors = log.Messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the expected text.
        EXPECT_EQ(errors[0].rfind("Remote config: " + ConfigServer::FilePath() + " " + c.problem, 0), 0u) << errors[0];
        EXPECT_EQ(completions[0].response.error, errors[0]);
    }
}

TEST_F(ConfigManagerTest, ANewWorldForgetsTheScriptAndTheConfiguration)
{
    ConfigServer::ServeFailure("down");
    ConfigServer::SetDelayFrames(5);
    ConfigManager::SetEnvironmentID("dev");
    // Still pending when the world is reset, so the reset has to drop the fetch as well as the
    // settings.
    Fetch();
    World::Reset();

    EXPECT_EQ(ConfigManager::EnvironmentID(), "");
    EXPECT_EQ(ConfigManager::PendingFetches(), 0);
    EXPECT_EQ(ConfigManager::FetchCount(), 0);
    EXPECT_EQ(ConfigManager::requestStatus(), ConfigRequestStatus::None);
    EXPECT_EQ(ConfigServer::DelayFrames(), 1);
    // Even the fixture's own listener from SetUp is gone.
    EXPECT_TRUE(ConfigManager::FetchCompleted.Empty());
}

} // namespace
} // namespace Engine::RemoteConfig
