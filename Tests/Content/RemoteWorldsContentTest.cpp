/*
 * Downloads worlds from a loopback server and checks the loading flow, the progress events and the
 * recovery from a stall. SetUp starts the server and points both the connectivity probe and the
 * content path at it before booting, so the game finds itself online. Tests follow a download
 * through its group handle, the bundle files in the cache folder and the error dialog, and can
 * make the server hold back bundles to imitate a stalled connection.
 */
#include "Content/Content.h"

#include "Content/Support/ContentPlayFixture.h"
#include "Support/LoopbackServer.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Project/Scripts/Core/AssetManager.h"
#include "RemoteContent/Scripts/ContentGroupHandle.h"
#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/QVRManager.h"
#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

using namespace Engine;
using QVR::RemoteContent::ContentGroupHandle;

namespace {

// The content store the build makes, served by a loopback server that also answers the probe, so
// the home scene boots online and the downloadable worlds come from the store.
class RemoteWorldsContent : public Testing::ContentPlayFixture {
protected:
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        // Runs ahead of the normal routing. Returning Unhandled passes the request on, so a bundle
        // is still served from the mounted folder once its hold ends.
        server.server().set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            if (holdBundles && request.path.ends_with(".bundle")) {
                server.HoldResponse();
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
        ASSERT_TRUE(server.server().set_mount_point("/content", QVR_CONTENT_DIR));
        server.Start();
        ReturningPlayer();
        Content::RegisterAll();
        // Set after registration and before the boot, since the home scene already probes the
        // connection and asks the store for sizes.
        Content::RemoteContentModule().loadPath = server.Url("/content");
        QVR::Core::Utils::InternetConnectivity::SetProbeAddress(server.Url("/"));
        World::Boot("Home");
        // Being online, the boot reaches the main menu without the "No Internet" dialog that the
        // offline fixtures have to dismiss.
        PlayUntil([] { return Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/MainMenu")); }, 10.0);
    }

    void TearDown() override
    {
        // Must come first: a held response keeps a server thread waiting, and the server is
        // destroyed after the teardown.
        server.ReleaseHeld();
        ContentPlayFixture::TearDown();
    }

    bool ErrorDialogShown() const
    {
        const GameObject* title = Engine::UI::Find("UI/DialogBox/PopUp/Message");
        return title != nullptr && Engine::UI::IsVisible(*title) &&
               title->GetComponent<Text>()->text() ==
                   "Failed to download level. Please check your internet connection and try again.";
    }

    Testing::LoopbackServer server;
    // Atomic because the test writes it while the server's own threads read it.
    std::atomic<bool> holdBundles{false};
};

TEST_F(RemoteWorldsContent, AWorldDownloadsBehindTheLoadingScreenAndPlays)
{
    // Fetched before the run starts, so that the same handle can be seen going from Initialized to
    // Downloaded.
    const auto forest = AssetManager::GetLevelHandle("Forest");
    EXPECT_EQ(forest->state(), ContentGroupHandle::State::Initialized) << "its size came from the store";
    StartRun(GameMode::Endless, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest");
    EXPECT_EQ(forest->state(), ContentGroupHandle::State::Downloaded);
    EXPECT_TRUE(std::filesystem::exists(testDataFolder / "AssetCache" / "level6_assets_all.bundle"));
    EXPECT_FALSE(log.Contains("Failed to download level. Please check your internet connection and try again."));
}

// The flag is set after the awaited download has ended. It is passed by pointer and belongs to the
// caller, so it must live until the coroutine finishes.
Routine DownloadBoth(bool* ended)
{
    std::vector<std::string> keys{"Level_30", "Level_40"};
    co_await QVR::Core::Modules::RemoteContent_Core::DownloadContentAsync(std::move(keys));
    *ended = true;
}

TEST_F(RemoteWorldsContent, DownloadContentReportsProgressUpToTheWholeGroup)
{
    std::vector<float> progress;
    QVR::RemoteContent::RemoteContent::instance()->OnDownloadProgress.Subscribe(
        [&progress](float percent) { progress.push_back(percent); });
    // Limits the speed before the download starts, so that it spreads over enough frames to give
    // the three or more progress events required below.
    Engine::AddressableAssets::AssetCatalog::SetDownloadSpeed(256);
    bool ended = false;
    QVR::QVRManager::Instance()->StartCoroutine(DownloadBoth(&ended));
    PlayUntil([&ended] { return ended; }, 10.0);
    ASSERT_TRUE(ended);
    ASSERT_GE(progress.size(), 3u);
    // Progress may repeat a value but must not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Listeners cannot wait for 100 to learn that a download is complete; the test relies on the
    // coroutine's end for that.
    EXPECT_LT(progress.back(), 100.0f) << "no final event";
    EXPECT_TRUE(std::filesystem::exists(testDataFolder / "AssetCache" / "level_30_assets_all.bundle"));
    EXPECT_TRUE(std::filesystem::exists(testDataFolder / "AssetCache" / "level_40_assets_all.bundle"));
    EXPECT_THAT(log.Messages(LogType::Error), testing::Not(testing::Contains(testing::HasSubstr("RemoteContent"))));
}

TEST_F(RemoteWorldsContent, AStalledDownloadShowsTheLoadersDialogAndGoesOnAfterIt)
{
    // Set before LoadGame, so that the world's bundle request is already caught. Requests for
    // other files are still answered.
    holdBundles = true;
    LevelManager& run = *LevelManager::Instance();
    run.currentMode = GameMode::Endless;
    PlayerData::SetCurrentEndLessLevel(2);
    run.LoadGame();
    PlayUntil([this] { return ErrorDialogShown(); }, 9.0);
    EXPECT_FALSE(ErrorDialogShown()) << "not before 10 s without progress";
    // Together the two waits bracket the limit: no dialog during the first 9 seconds, then one by
    // 12 at the latest.
    PlayUntil([this] { return ErrorDialogShown(); }, 3.0);
    ASSERT_TRUE(ErrorDialogShown());

    ASSERT_TRUE(Engine::UI::Press("UI/DialogBox/PopUp/Default"));
    PlayUntil([] { return Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/MainMenu")); }, 5.0);
    EXPECT_TRUE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/MainMenu")));

    server.ReleaseHeld();
    // Endless index 2 is "Mountain". Dismissing the dialog led back to the menu but did not cancel
    // the download, so its handle can still reach Downloaded once the server lets go.
    const auto mountain = AssetManager::GetLevelHandle("Mountain");
    PlayUntil([&mountain] { return mountain->state() == ContentGroupHandle::State::Downloaded; }, 10.0);
    EXPECT_EQ(mountain->state(), ContentGroupHandle::State::Downloaded) << "the download went on";
}

} // namespace
