/*
 * Runs the addressables code against a real HTTP server on the loopback interface and checks
 * downloads, the cache on disk and error reports. The fixture fills a map of served files, starts
 * the server, registers two groups and points AssetCatalog at the served catalogue. A test then
 * starts an asynchronous operation and runs frames until its handle is done, since the operations
 * advance while frames run. Afterwards it compares the handle's status, the files under AssetCache
 * and the log. Tests steer the server through the file map and the drop switch, and read its
 * request counter.
 */
#include "Support/EngineFixture.h"
#include "Support/LoopbackServer.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Addressables/AssetBundle.h"
#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

using namespace Engine;
using namespace Engine::AddressableAssets;
using testing::HasSubstr;

namespace {

const std::string ForestBundle =
    R"({"m_Group":"Level6","m_Scenes":["Forest"],"m_Assets":{"Forest.track":"track ForestTrack\n"}})";
// Names no scenes and no assets, because PalaceSky itself is registered as a template in Register.
const std::string PalaceBundle = R"({"m_Group":"Level_40","m_Scenes":[],"m_Assets":{}})";

// Each m_InternalId is an index into m_InternalIds: 0 is the forest path passed in, 1 the palace
// bundle. forestId is pasted into the JSON as it stands, so a caller must already have escaped it
// for JSON. forestSize is free too, so a catalogue can state a size that differs from the served
// file.
std::string Catalog(const std::string& forestId, std::size_t forestSize)
{
    return R"({"m_InternalIds":[")" + forestId + R"(","{RemoteLoadPath}/level_40.bundle"],"m_Groups":[)" +
           R"({"m_Name":"Level6","m_Bundles":[{"m_InternalId":0,"m_Size":)" + std::to_string(forestSize) + "}]}," +
           R"({"m_Name":"Level_40","m_Bundles":[{"m_InternalId":1,"m_Size":)" + std::to_string(PalaceBundle.size()) +
           "}]}]}";
}

// A content store on a loopback server: the catalogue and two groups' bundles, served with ranges,
// and switches for the faults a real network has.
class RemoteContentStore : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        files["/store/catalog.json"] = Catalog("{RemoteLoadPath}/level6.bundle", ForestBundle.size());
        files["/store/level6.bundle"] = ForestBundle;
        files["/store/level_40.bundle"] = PalaceBundle;
        // Runs on a thread of the server, not on the test's, which is why the counter and the
        // switch are atomic. The map has no lock: it is filled before Start, and a test that
        // replaces an entry does so before its first Addressables call.
        server.server().Get(R"(/store/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the lookup, so a 404 or a dropped transfer counts as a request as
            // well.
            ++requests;
            const auto file = files.find(request.path);
            if (file == files.end()) {
                response.status = 404;
                return;
            }
            // The catalogue is exempt, so a failure under this switch belongs to the bundle and
            // not to a missing catalogue. The response announces the full length, but the provider
            // returns false before it writes a byte, which makes httplib give up the connection.
            if (dropBundles && request.path != "/store/catalog.json") {
                // The connection goes away in the middle of the body.
                response.set_content_provider(file->second.size(), "application/octet-stream",
                                              [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            }
            response.set_content(file->second, "application/octet-stream");
        });
        server.Start();
        Register();
    }

    // What content registers at boot, as a new world would.
    void Register()
    {
        SceneManager::RegisterScene("Forest", [] { GameObject::Create("ForestRoot"); });
        Resources::RegisterTemplate("PalaceSky", []() -> GameObject& { return GameObject::Create("PalaceSky"); });
        // These sizes are far larger than the served bundles. A test can therefore tell a size
        // taken from the remote catalogue from the one registered here.
        AssetCatalog::RegisterGroup("Level6", 6 * 1024 * 1024);
        AssetCatalog::RegisterGroup("Level_40", 9 * 1024 * 1024);
        AssetCatalog::RegisterScene("Forest", "Forest", "Level6");
        AssetCatalog::RegisterTemplate("PalaceSky", "PalaceSky", "Level_40");
        AssetCatalog::SetDownloadSpeed(100);
        AssetCatalog::SetRemoteCatalog(server.Url("/store/catalog.json"));
    }

    // Gives up after `frames` frames, so an operation that never ends becomes a failure and not a
    // hang. The ASSERT leaves just this helper; the calling test runs on, so it still has to check
    // the handle's status or result itself.
    template <typename T>
    void Until(const AsyncOperationHandle<T>& handle, int frames = 600)
    {
        for (int i = 0; i < frames && !handle.IsDone(); ++i) {
            Frame();
        }
        ASSERT_TRUE(handle.IsDone());
    }

    // Looks at the disk itself, independent of what AssetCatalog::IsCached reports for a group.
    bool Cached(const std::string& file) const { return std::filesystem::exists(testDataFolder / "AssetCache" / file); }

    Testing::LoopbackServer server;
    std::map<std::string, std::string> files;
    std::atomic<int> requests{0};
    std::atomic<bool> dropBundles{false};
};

TEST_F(RemoteContentStore, AGroupDownloadsWithProgressIntoTheCacheAndLoadsFromItOffline)
{
    auto size = Addressables::GetDownloadSizeAsync("Forest");
    Until(size);
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(ForestBundle.size())) << "the catalogue's size";

    auto download = Addressables::DownloadDependenciesAsync("Level6");
    std::vector<float> progress;
    // Runs the frames by hand instead of through Until to sample the progress after each one. A
    // value is kept when it differs from the last, so 0, 0, 0.5, 1 becomes 0, 0.5, 1, and the
    // sorted check below then means that progress never falls back.
    for (int i = 0; i < 600 && !download.IsDone(); ++i) {
        Frame();
        if (progress.empty() || progress.back() != download.GetDownloadStatus().Percent()) {
            progress.push_back(download.GetDownloadStatus().Percent());
        }
    }
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException().value_or("");
    EXPECT_GE(progress.size(), ForestBundle.size() / 100) << "one range of 100 bytes after the other";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(Cached("level6.bundle"));
    EXPECT_FALSE(Cached("level_40.bundle")) << "only the group asked for";
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
    Addressables::Release(download);

    // A later session without network: the cached catalogue and bundle serve the scene.
    World::Reset();
    // The cache of the first session lies in this folder, so it has to be in use again before the
    // catalogue is needed. The registrations are repeated for the new world.
    UseTestDataFolder();
    Register();
    Reachability::SetInternetReachability(NetworkReachability::NotReachable);
    // The server is still running and would answer. An unchanged counter therefore shows that no
    // request was made, not merely that none succeeded.
    const int before = requests;
    auto again = Addressables::GetDownloadSizeAsync("Forest");
    Until(again);
    EXPECT_EQ(again.Result(), 0);
    auto scene = Addressables::LoadSceneAsync("Forest");
    Until(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Succeeded) << scene.OperationException().value_or("");
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest");
    EXPECT_EQ(requests, before) << "nothing is sent offline";
    EXPECT_TRUE(log.Contains("Addressables: the device has no network; using the cached catalogue"));
}

TEST_F(RemoteContentStore, ADroppedConnectionFailsTheDownloadAndLeavesOtherGroupsLoaded)
{
    // Loaded while the server still works, so that the failure below has another group's asset to
    // leave alone.
    auto palace = Addressables::LoadAssetAsync<Prefab>("PalaceSky");
    Until(palace);
    ASSERT_EQ(palace.Status(), AsyncOperationStatus::Succeeded) << palace.OperationException().value_or("");

    dropBundles = true;
    auto download = Addressables::DownloadDependenciesAsync("Level6");
    Until(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(download.OperationException().value_or(""), HasSubstr("Unable to download level6.bundle of Level6: "));
    EXPECT_FALSE(Cached("level6.bundle"));

    // The failed download left nothing of Level6 to unload, so the answer is 0 even with `true`.
    EXPECT_EQ(AssetBundle::Unload("Level6", true), 0);
    EXPECT_TRUE(palace.IsValid()) << "another group's asset stays loaded";
    EXPECT_EQ(palace.Result().name, "PalaceSky");

    // The network comes back: the next download starts over and ends.
    dropBundles = false;
    auto retry = Addressables::DownloadDependenciesAsync("Level6");
    Until(retry);
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded) << retry.OperationException().value_or("");
    EXPECT_TRUE(Cached("level6.bundle"));
}

// One faulty catalogue and a part of the error it must cause. The name becomes the suffix of the
// test's name, so it has to be unique and may hold just letters, digits and underscores.
struct BadCatalog {
    const char* name;
    std::string catalog;
    const char* error;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const BadCatalog& c, std::ostream* os) { *os << c.name; }

class RemoteContentStoreBadCatalog : public RemoteContentStore, public testing::WithParamInterface<BadCatalog> {};

TEST_P(RemoteContentStoreBadCatalog, FailsRemoteGroupsWithAClearErrorAndLeavesBuiltInContentAlone)
{
    // SetUp has already registered the URL; the content behind it is swapped before the first
    // operation that needs the catalogue.
    files["/store/catalog.json"] = GetParam().catalog;
    Resources::RegisterTemplate("WinSegment", []() -> GameObject& { return GameObject::Create("WinSegment"); });
    // Registered without a group, unlike PalaceSky, which makes it content of the app that needs
    // no bundle.
    AssetCatalog::RegisterTemplate("WinSegment", "WinSegment");

    auto size = Addressables::GetDownloadSizeAsync("Forest");
    Until(size);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(size.OperationException().value_or(""), HasSubstr(GetParam().error));
    EXPECT_THAT(log.Messages(LogType::Error),
                testing::Contains(HasSubstr("Addressables: the remote catalogue " + server.Url("/store/catalog.json") +
                                            " is corrupt: ")));

    auto builtIn = Addressables::LoadAssetAsync<Prefab>("WinSegment");
    Until(builtIn);
    EXPECT_EQ(builtIn.Status(), AsyncOperationStatus::Succeeded) << "the app's own content still loads";
    // An offline session falls back on the cached catalogue, so a corrupt one stored here would
    // outlive the session that fetched it.
    EXPECT_FALSE(std::filesystem::exists(testDataFolder / "AssetCache" / "catalog.json")) << "a bad one is not kept";
}

// The last three cases are well-formed JSON whose bundle path does not end in a usable file name.
// The backslashes are escaped twice, for C++ and for JSON: four in the source are two in the
// catalogue and one in the parsed path. A bundle called catalog.json is refused although the name
// is plain, as it would share its place in AssetCache with the catalogue. The size 10 plays no
// part in the expected errors.
INSTANTIATE_TEST_SUITE_P(
    Catalogs, RemoteContentStoreBadCatalog,
    testing::Values(BadCatalog{"NotJson", "{\"m_InternalIds\": [", "The remote catalogue is not available: "},
                    BadCatalog{"NoGroups", R"({"m_InternalIds":[]})", "\"m_InternalIds\" or \"m_Groups\" is missing"},
                    BadCatalog{"ParentName", Catalog("{RemoteLoadPath}/bundles/..", 10), "does not name a plain file"},
                    BadCatalog{"BackslashName", Catalog("{RemoteLoadPath}/..\\\\..\\\\level6.bundle", 10),
                               "does not name a plain file"},
                    BadCatalog{"CatalogueName", Catalog("{RemoteLoadPath}/catalog.json", 10),
                               "does not name a plain file"}),
    [](const testing::TestParamInfo<BadCatalog>& info) { return std::string(info.param.name); });

TEST_F(RemoteContentStore, ACorruptCachedBundleFailsItsLoadAndIsFetchedAgain)
{
    auto download = Addressables::DownloadDependenciesAsync("Level6");
    Until(download);
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    // Swapping the first brace for a bracket breaks the JSON but keeps the length, so comparing
    // sizes would not reveal the damage.
    std::string damaged = ForestBundle;
    damaged[0] = '[';
    // The temporary stream is closed at the end of this statement, so the damaged bytes are on
    // disk before the scene load reads them.
    std::ofstream(testDataFolder / "AssetCache" / "level6.bundle", std::ios::trunc) << damaged;

    auto scene = Addressables::LoadSceneAsync("Forest");
    Until(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(scene.OperationException().value_or(""), HasSubstr("the bundle level6.bundle of Level6 is corrupt"));
    // The failed load has to remove the file. If it stayed, the group would still count as cached
    // and the download below would have no reason to fetch it.
    EXPECT_FALSE(Cached("level6.bundle"));
    EXPECT_FALSE(AssetCatalog::IsCached("Level6"));

    auto again = Addressables::DownloadDependenciesAsync("Level6");
    Until(again);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(Cached("level6.bundle"));
}

} // namespace
