/*
 * Follows a content group handle from its creation through the size query to a download that
 * waits, fails or finishes. AssetCatalog supplies the groups with their size, cache state and
 * speed, and the tests step frames to move the handles' routines along. The moment a handle is
 * made matters: before the module starts it is queued for start-up, once the asset system is up it
 * is queried at once, and in between it waits for its first download.
 */
#include "Support/EngineFixture.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"
#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Resources.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;
using QVR::RemoteContent::ContentGroupHandle;
using QVR::RemoteContent::RemoteContent;
using State = ContentGroupHandle::State;

namespace QVR::RemoteContent {
// Argument lookup finds this because it sits in the namespace that holds ContentGroupHandle; in
// the unnamed namespace below, GoogleTest would miss it.
void PrintTo(ContentGroupHandle::State state, std::ostream* out) { *out << ToString(state); }
} // namespace QVR::RemoteContent

namespace {

// 10240 bytes, the figure seen in the size log lines. It divides evenly by ten, so the speed set
// in SetUp is 1024 and no partial step is left at the end.
constexpr std::int64_t GroupBytes = 10 * 1024;

// A framework host to run the handles' routines, and two remote groups: "Level6" to download (ten
// frames of it) and "Level_16" already in the device cache.
class ContentGroups : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The template is registered before Instance is called, so a host built from it carries
        // the QVRManager component.
        Resources::RegisterTemplate("QVRManager", []() -> GameObject& {
            GameObject& go = GameObject::Create("QVRManager");
            go.AddComponent<QVR::QVRManager>();
            return go;
        });
        QVR::QVRManager::Instance();
        AssetCatalog::RegisterGroup("Level6", GroupBytes);
        AssetCatalog::RegisterGroup("Level_16", GroupBytes, true);
        AssetCatalog::SetDownloadSpeed(GroupBytes / 10);
        // Drops whatever the set-up logged, so that log checks see just what the test causes.
        log.Clear();
    }

    // Kept out of SetUp because the tests vary whether handles are made before or after the start.
    // Init only begins it; IsInitialized turns true in a later frame.
    RemoteContent& StartModule()
    {
        RemoteContent& module = Resources::AddAsset<RemoteContent>("RemoteContent");
        module.Init(*QVR::QVRManager::Instance());
        return module;
    }

    // The handles' own log lines, in order.
    std::vector<std::string> HandleLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages()) {
            if (line.rfind("ContentGroupHandle", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Counts exact matches of the whole line, so a caller has to pass the full message.
    int LogCount(const std::string& line) const
    {
        const auto lines = log.Messages();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    static void SetOffline(bool offline)
    {
        Reachability::SetInternetReachability(offline ? NetworkReachability::NotReachable
                                                      : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(ContentGroups, OneHandlePerKeyAndHandlesMadeBeforeStartUpAreQueriedThen)
{
    const auto level6 = ContentGroupHandle::Get("Level6");
    EXPECT_EQ(ContentGroupHandle::Get("Level6"), level6);
    const auto cached = ContentGroupHandle::Get("Level_16");
    // Each key is queued once: the repeated Get for Level6 returned the existing handle and added
    // nothing.
    EXPECT_EQ(RemoteContent::GroupHandlesToInitialize.size(), 2u);
    Frames(5);
    EXPECT_EQ(level6->state(), State::Empty) << "no size query before the module starts";

    StartModule();
    Frames(5);
    EXPECT_TRUE(RemoteContent::IsInitialized());
    EXPECT_EQ(level6->state(), State::Initialized);
    EXPECT_EQ(level6->downloadProgress(), 0.0f);
    // A size of 0 means that nothing is left to fetch, so the cached group goes straight to
    // Downloaded with full progress. Level6 still needs 10240 bytes and stops at Initialized.
    EXPECT_EQ(cached->state(), State::Downloaded);
    EXPECT_EQ(cached->downloadProgress(), 1.0f);
    EXPECT_EQ(HandleLines(), (std::vector<std::string>{"ContentGroupHandle Download size (Level6) : 10240",
                                                       "ContentGroupHandle Download size (Level_16) : 0"}));
}

TEST_F(ContentGroups, AHandleMadeOnceTheAssetSystemIsUpIsQueriedAtOnce)
{
    StartModule();
    Frames(3);
    ASSERT_TRUE(RemoteContent::IsInitialized());
    const auto level6 = ContentGroupHandle::Get("Level6");
    // The handle was not queued, so the query that moves it to Initialized was started by making
    // it.
    EXPECT_TRUE(RemoteContent::GroupHandlesToInitialize.empty());
    Frames(3);
    EXPECT_EQ(level6->state(), State::Initialized);
}

TEST_F(ContentGroups, AHandleMadeWhileTheAssetSystemStartsIsQueriedByItsFirstDownload)
{
    StartModule();
    // Init has been called but no frame has run, so start-up is still under way. The handle misses
    // the queue and stays Empty until something asks for it.
    const auto level6 = ContentGroupHandle::Get("Level6");
    Frames(5);
    EXPECT_EQ(level6->state(), State::Empty);

    level6->Download();
    // Twenty frames leave room for the size query, which has to come first, and for the ten frames
    // of data.
    Frames(20);
    EXPECT_EQ(level6->state(), State::Downloaded);
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
    EXPECT_TRUE(log.Contains("ContentGroupHandle Download size (Level6) : 10240"));
}

TEST_F(ContentGroups, OfflineTheDownloadWaitsAndRepeatedRequestsStartNoSecondOne)
{
    StartModule();
    const auto level6 = ContentGroupHandle::Get("Level6");
    Frames(3);
    SetOffline(true);
    // The first request keeps waiting for a connection, and the later ones must find it running
    // and add nothing; the download count of 1 below confirms it.
    for (int i = 0; i < 30; ++i) {
        level6->Download();
        Frame();
    }
    EXPECT_EQ(level6->state(), State::Initialized);
    // A waiting download counts as running although the state is still Initialized, so the state
    // alone does not tell whether a request is pending.
    EXPECT_TRUE(level6->IsDownloadRunning());

    SetOffline(false);
    Frame();
    EXPECT_EQ(level6->state(), State::Downloading);
    // Six frames after the connection returns, the ten-frame download has to be partly done.
    Frames(5);
    EXPECT_GT(level6->downloadProgress(), 0.0f);
    EXPECT_LT(level6->downloadProgress(), 1.0f);
    Frames(10);
    EXPECT_EQ(level6->state(), State::Downloaded);
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);
    EXPECT_EQ(AssetCatalog::DownloadedBytes("Level6"), GroupBytes);
    EXPECT_FALSE(level6->IsDownloadRunning());

    level6->Download();
    EXPECT_FALSE(level6->IsDownloadRunning()) << "a downloaded group starts nothing";
}

TEST_F(ContentGroups, AFailedDownloadFreesTheContentReturnsToInitializedAndALaterRequestStartsOver)
{
    StartModule();
    const auto level6 = ContentGroupHandle::Get("Level6");
    Frames(3);
    // The failure strikes after 5120 of the 10240 bytes, so there is partial data to clear.
    AssetCatalog::FailDownloads("Level6", "connection reset", GroupBytes / 2);
    level6->Download();
    Frames(20);
    // The handle goes back to Initialized, not Empty, and with no download running a new request
    // can start.
    EXPECT_EQ(level6->state(), State::Initialized);
    EXPECT_FALSE(level6->IsDownloadRunning());
    EXPECT_EQ(LogCount("ASSET IS RELEASED DUE TO NETWORK FAILURE"), 1);
    EXPECT_EQ(LogCount("ContentGroupHandle Error (Level6) : connection reset"), 1);
    EXPECT_EQ(LogCount("ContentGroupHandle (Level6) : unloaded the group's bundles and 0 assets loaded from them"), 1);
    EXPECT_EQ(AssetCatalog::UnloadAllAssetBundlesCount(), 0) << "other groups' bundles stay loaded";
    EXPECT_EQ(AssetCatalog::DownloadedBytes("Level6"), 0) << "the part downloaded is cleared";

    // The failure set above is lifted first, so the second request can run to the end.
    AssetCatalog::ClearFailures();
    level6->Download();
    Frames(20);
    EXPECT_EQ(level6->state(), State::Downloaded);
}

TEST_F(ContentGroups, AFailedSizeQueryLeavesTheHandleAsItWas)
{
    // Set before the module starts, because start-up is what runs the query for a handle made this
    // early.
    AssetCatalog::FailSizeQueries("Level6", "catalogue unreachable");
    const auto level6 = ContentGroupHandle::Get("Level6");
    StartModule();
    Frames(5);
    EXPECT_EQ(level6->state(), State::Empty);
    EXPECT_TRUE(log.Contains("ContentGroupHandle Error (Level6) : catalogue unreachable"));
}

TEST_F(ContentGroups, ADownloadDoneInTheFrameItStartsNeverMovesTheProgress)
{
    StartModule();
    Frames(3);
    const auto level6 = ContentGroupHandle::Get("Level6");
    Frames(3);
    ASSERT_EQ(level6->state(), State::Initialized);
    // Caching the group after its size query leaves the handle at Initialized with nothing left to
    // fetch, so Download finishes within the call.
    AssetCatalog::SetCached("Level6", true);
    level6->Download();
    EXPECT_EQ(level6->state(), State::Downloaded);
    // Progress stays at 0 although the group is ready, whereas a group found cached at start-up
    // reports 1. Completion therefore has to be read from the state.
    EXPECT_EQ(level6->downloadProgress(), 0.0f);
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 0);
}

} // namespace
