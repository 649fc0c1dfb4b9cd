/*
 * Checks asynchronous asset operations by stepping the engine a frame at a time and comparing
 * status, progress, error text and catalogue counters at exact frames. The fixture registers
 * templates and scenes with the engine, then maps catalogue keys onto them, some inside a
 * downloadable group. Tests script speed, failures, caching or reachability through static
 * settings, start an operation through Addressables, and read its handle as frames pass. Those
 * settings are shared by operations within a test, so the order of scripting and starting matters.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Addressables/AssetBundle.h"
#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Addressables/AssetReferenceT.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::AddressableAssets;

namespace {

// Supplies the content the tests share: "level1", "sky" and "HomeKey" belong to no group, while
// "forestTrack" and "Forest" belong to the group "Level6" of 1000 bytes, which has to be
// downloaded before they load.
class AddressablesTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A template has three names in these tests: the key "level1" leads to the template
        // "TrackTemplate", whose factory makes an object called "Track". Expectations on a loaded
        // result use the template name, those on a copy the object name.
        Resources::RegisterTemplate("TrackTemplate", []() -> GameObject& { return GameObject::Create("Track"); });
        Resources::RegisterTemplate("ForestTrack", []() -> GameObject& { return GameObject::Create("ForestTrack"); });
        SceneManager::RegisterScene("Home", [] { GameObject::Create("HomeRoot"); });
        SceneManager::RegisterScene("Forest", [] { GameObject::Create("ForestRoot"); });
        // "Home" is made the active scene so that later tests can tell a scene switch from a scene
        // that stayed.
        SceneManager::LoadScene("Home");

        AssetCatalog::RegisterTemplate("level1", "TrackTemplate");
        AssetCatalog::RegisterMaterial("sky", Material("NightSky", Color::blue(), "stars"));
        // The size is in bytes, and the speeds set by the tests are bytes per frame, so a speed of
        // 400 needs three frames for this group.
        AssetCatalog::RegisterGroup("Level6", 1000);
        AssetCatalog::RegisterTemplate("forestTrack", "ForestTrack", "Level6");
        AssetCatalog::RegisterScene("Forest", "Forest", "Level6");
        AssetCatalog::RegisterScene("HomeKey", "Home");
    }

    // Frames stepped until the handle reads done, at most `limit`.
    template <typename T>
    int FramesUntilDone(const AsyncOperationHandle<T>& handle, int limit = 200)
    {
        // A handle that is already done gives 0. A result equal to the limit can mean that the
        // operation was still running when the count stopped.
        int frames = 0;
        while (!handle.IsDone() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

// With the default setting a load takes two frames, so it reads half done after the first. The
// listener notes the frame it ran in, and the three extra frames would expose a second call.
TEST_F(AddressablesTest, TemplateLoadCompletesInItsSecondFrameAndRaisesCompletedOnce)
{
    const std::int64_t start = Time::frameCount();
    AsyncOperationHandle<Prefab> handle = Addressables::LoadAssetAsync<Prefab>("level1");
    std::vector<std::string> completions;
    handle.Completed().Subscribe([&completions](AsyncOperationHandle<Prefab> h) {
        completions.push_back(h.Result().name + "@" + std::to_string(Time::frameCount()));
    });

    Frame();
    EXPECT_FALSE(handle.IsDone());
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.5f);
    Frame();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result().name, "TrackTemplate");
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(handle.OperationException(), std::nullopt);
    Frames(3);
    // One entry, stamped two frames after the start, proves both that the event came once and that
    // it came in the completing frame.
    EXPECT_EQ(completions, (std::vector<std::string>{"TrackTemplate@" + std::to_string(start + 2)}));

    GameObject* copy = Resources::Instantiate(handle.Result());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Track");
    // The load count records that the load took place; the held count tells how many are still
    // unreleased. Making a copy with Resources::Instantiate changes neither.
    EXPECT_EQ(AssetCatalog::LoadCount("level1"), 1);
    EXPECT_EQ(AssetCatalog::HeldCount("level1"), 1);
}

// A load started inside a frame, before or after the runner's step, finishes in the same frame as one
// started between frames.
class StartsLoadInUpdate : public Component {
public:
    AsyncOperationHandle<Prefab> handle;
    std::int64_t startedAt = 0;

protected:
    void Update() override
    {
        // An empty handle has no operation behind it, so the first Update starts the load and
        // later ones leave it alone.
        if (!handle.Base()) {
            startedAt = Time::frameCount();
            handle = Addressables::LoadAssetAsync<Prefab>("level1");
        }
    }
};

// The first frame runs the Update that starts the load. If that is frame 10, the load is still
// running in 11 and done in 12, the same distance as for a load started between frames.
TEST_F(AddressablesTest, WhereInAFrameALoadStartsDoesNotChangeWhenItEnds)
{
    auto& starter = GameObject::Create("Starter").AddComponent<StartsLoadInUpdate>();
    Frame();
    ASSERT_TRUE(starter.handle.Base());
    Frame();
    EXPECT_FALSE(starter.handle.IsDone());
    Frame();
    EXPECT_TRUE(starter.handle.IsDone());
    EXPECT_EQ(Time::frameCount(), starter.startedAt + 2);
}

// A setting for one key wins over the general one, so "slow" takes 7 frames while "level1" takes
// 4. Zero does not make a load immediate: it still needs one frame.
TEST_F(AddressablesTest, LoadFramesAreSetForAllKeysOrOne)
{
    AssetCatalog::RegisterTemplate("slow", "TrackTemplate");
    AssetCatalog::SetLoadFrames(4);
    AssetCatalog::SetLoadFrames("slow", 7);
    EXPECT_EQ(FramesUntilDone(Addressables::LoadAssetAsync<Prefab>("level1")), 4);
    EXPECT_EQ(FramesUntilDone(Addressables::LoadAssetAsync<Prefab>("slow")), 7);
    AssetCatalog::SetLoadFrames(0);
    EXPECT_EQ(FramesUntilDone(Addressables::LoadAssetAsync<Prefab>("level1")), 1);
}

// Equality is by value: the expected material is built afresh here and still matches the loaded
// one.
TEST_F(AddressablesTest, MaterialLoadGivesTheRegisteredMaterial)
{
    auto handle = Addressables::LoadAssetAsync<Material>("sky");
    Frames(2);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result(), Material("NightSky", Color::blue(), "stars"));
}

// One failing load: asMaterial picks the type asked for, frames is the exact number of frames
// until the failure shows, and error is the full text expected.
struct FailureCase {
    const char* name;
    std::string key;
    bool asMaterial;
    int frames;
    std::string error;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. It prints the case name in place of a dump of the bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoadFailures : public AddressablesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailures, FailWithTheirTextAfterTheirFrames)
{
    const FailureCase& c = GetParam();
    // "noTemplate" is a known key that points to a template nobody registered, while "broken"
    // points to a good template and fails because the catalogue is told to fail it. These are two
    // separate ways to fail after the key is accepted.
    AssetCatalog::RegisterTemplate("noTemplate", "Missing");
    AssetCatalog::RegisterTemplate("broken", "TrackTemplate");
    AssetCatalog::FailLoads("broken", "Bundle is corrupt");

    // The two branches have handles of different types, so the outcome is copied into common
    // variables and checked once below. Starting from None makes sure that a status left unset
    // cannot pass as Failed.
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::optional<std::string> error;
    int frames = 0;
    if (c.asMaterial) {
        auto handle = Addressables::LoadAssetAsync<Material>(c.key);
        frames = FramesUntilDone(handle);
        status = handle.Status();
        error = handle.OperationException();
        // A failed load yields a default-made result, not leftover data.
        EXPECT_EQ(handle.Result(), Material());
    } else {
        auto handle = Addressables::LoadAssetAsync<Prefab>(c.key);
        frames = FramesUntilDone(handle);
        status = handle.Status();
        error = handle.OperationException();
        EXPECT_FALSE(handle.Result().IsValid());
    }
    EXPECT_EQ(status, AsyncOperationStatus::Failed);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(frames, c.frames);
    // A failed load holds nothing, so its key has no count to give back.
    EXPECT_EQ(AssetCatalog::HeldCount(c.key), 0);
}

// A bad key or a wrong kind is refused in the first frame. The last two rows pass that check and
// fail in the second frame, when an ordinary load would have finished. The names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, LoadFailures,
    ::testing::Values(
        FailureCase{"Unknown", "nope", false, 1, "Invalid key: no asset is registered under \"nope\""},
        FailureCase{"Empty", "", false, 1, "Invalid key: no asset is registered under \"\""},
        FailureCase{"WrongKind", "sky", false, 1, "The asset under \"sky\" is a material, not a template"},
        FailureCase{"MaterialOfTemplate", "level1", true, 1,
                    "The asset under \"level1\" is a template, not a material"},
        FailureCase{"GroupKey", "Level6", false, 1, "The key \"Level6\" names a content group, not a template"},
        FailureCase{"TemplateMissing", "noTemplate", false, 2, "No template named \"Missing\" (key \"noTemplate\")"},
        FailureCase{"Scripted", "broken", false, 2, "Bundle is corrupt"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// After a release, IsValid turns false and the result is empty, yet IsDone and Status still answer
// as before. Code that needs the asset therefore has to check IsValid, not the status.
TEST_F(AddressablesTest, ReleaseDropsTheResultButKeepsTheOutcomeReadable)
{
    auto handle = Addressables::LoadAssetAsync<Prefab>("level1");
    Frames(2);
    Addressables::Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(handle.Result().IsValid());
    EXPECT_EQ(AssetCatalog::HeldCount("level1"), 0);
    EXPECT_EQ(AssetCatalog::ReleaseCount("level1"), 1);

    // A second release of the same handle is logged as an error and leaves the release count at 1.
    Addressables::Release(handle);
    EXPECT_TRUE(log.Contains(LogType::Error, "Addressables: Release of an invalid operation handle (level1)"));
    EXPECT_EQ(AssetCatalog::ReleaseCount("level1"), 1);
}

// The load is let go after one of its two frames. It then stays not done for good and its listener
// is not called, so code waiting on IsDone alone would wait forever.
TEST_F(AddressablesTest, ReleasingARunningLoadCancelsIt)
{
    auto handle = Addressables::LoadAssetAsync<Prefab>("level1");
    int completions = 0;
    handle.Completed().Subscribe([&completions](AsyncOperationHandle<Prefab>) { ++completions; });
    Frame();
    Addressables::Release(handle);
    Frames(5);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(AssetCatalog::RunningOperationCount(), 0);
}

// The return value is the number of loads freed: 2 for the two handles of "level1", then 0 as none
// is left. The material under another key is untouched.
TEST_F(AddressablesTest, ReleaseByKeyFreesEveryHeldLoadOfThatKey)
{
    auto a = Addressables::LoadAssetAsync<Prefab>("level1");
    auto b = Addressables::LoadAssetAsync<Prefab>("level1");
    auto other = Addressables::LoadAssetAsync<Material>("sky");
    Frames(2);
    EXPECT_EQ(Addressables::Release("level1"), 2);
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_TRUE(other.IsValid());
    EXPECT_EQ(Addressables::Release("level1"), 0);
}

// The copy appears under its parent in the second frame, with nothing there after the first.
TEST_F(AddressablesTest, InstantiateMakesTheCopyUnderItsParentAndReleaseInstanceDestroysIt)
{
    GameObject& environment = GameObject::Create("Environment");
    auto handle = Addressables::InstantiateAsync("level1", &environment.transform());
    Frame();
    EXPECT_EQ(environment.transform().childCount(), 0);
    Frame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    GameObject* instance = handle.Result().get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &environment.transform());
    EXPECT_TRUE(instance->activeInHierarchy());

    GameObject& plain = GameObject::Create("Plain");
    // An object that was not made through Addressables is refused with false, both before and
    // after a real instance has been released.
    EXPECT_FALSE(Addressables::ReleaseInstance(&plain));
    EXPECT_TRUE(Addressables::ReleaseInstance(instance));
    EXPECT_FALSE(handle.IsValid());
    // The handle is invalid at once, but the object is looked for under its parent after one more
    // frame.
    Frame();
    EXPECT_EQ(environment.transform().childCount(), 0);
    EXPECT_EQ(AssetCatalog::ReleaseCount("level1"), 1);
    EXPECT_FALSE(Addressables::ReleaseInstance(&plain));
}

// The parent goes while the load is still running. The operation then fails instead of leaving a
// copy without a parent, which the search for "Track" confirms.
TEST_F(AddressablesTest, InstantiateFailsWhenItsParentIsDestroyedFirst)
{
    GameObject& environment = GameObject::Create("Environment");
    auto handle = Addressables::InstantiateAsync("level1", &environment.transform());
    Object::Destroy(&environment);
    Frames(2);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.OperationException(), "The parent of \"level1\" was destroyed before the instance was made");
    EXPECT_EQ(GameObject::Find("Track"), nullptr);
}

// Downloading fills the first half of the progress and loading the second. At 400 bytes a frame,
// 400 of 1000 bytes reads 0.2, 800 reads 0.4 and the capped 1000 reads 0.5; the two load frames
// then add 0.25 each.
TEST_F(AddressablesTest, RemoteAssetDownloadsItsGroupBeforeLoading)
{
    AssetCatalog::SetDownloadSpeed(400);
    auto handle = Addressables::LoadAssetAsync<Prefab>("forestTrack");
    std::vector<float> percents;
    std::vector<std::int64_t> bytes;
    // The second condition bounds the loop, so a download that hangs fails the comparisons below
    // and does not hang the test.
    while (!handle.IsDone() && percents.size() < 20) {
        Frame();
        percents.push_back(handle.PercentComplete());
        bytes.push_back(handle.GetDownloadStatus().DownloadedBytes);
    }
    EXPECT_EQ(percents, (std::vector<float>{0.2f, 0.4f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(bytes, (std::vector<std::int64_t>{400, 800, 1000, 1000, 1000}));
    EXPECT_EQ(handle.GetDownloadStatus().TotalBytes, 1000);
    EXPECT_EQ(handle.Result().name, "ForestTrack");
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);

    // From the cache it loads like built-in content.
    EXPECT_EQ(FramesUntilDone(Addressables::LoadAssetAsync<Prefab>("forestTrack")), 2);
    // The count stays at 1 because the second load took the group from the cache.
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 1);
}

// The group key and the key of an asset inside it give the same size. A cached group and an asset
// without a group both give 0, and each query takes one frame.
TEST_F(AddressablesTest, DownloadSizeIsWhatIsLeftToFetch)
{
    AssetCatalog::RegisterGroup("Level_16", 5000, true);
    // The failure is scripted for a key that is not registered yet. In the table the unknown key
    // is reported first; the scripted text shows once the group exists.
    AssetCatalog::FailSizeQueries("Level_30", "Remote catalogue unreachable");

    struct Query {
        std::string key;
        AsyncOperationStatus status;
        std::int64_t size;
        std::optional<std::string> error;
    };
    const std::vector<Query> queries = {
        {"Level6", AsyncOperationStatus::Succeeded, 1000, std::nullopt},
        {"forestTrack", AsyncOperationStatus::Succeeded, 1000, std::nullopt},
        {"Level_16", AsyncOperationStatus::Succeeded, 0, std::nullopt},
        {"level1", AsyncOperationStatus::Succeeded, 0, std::nullopt},
        {"Level_30", AsyncOperationStatus::Failed, 0, "Invalid key: no asset is registered under \"Level_30\""},
    };
    for (const Query& q : queries) {
        auto handle = Addressables::GetDownloadSizeAsync(q.key);
        EXPECT_EQ(FramesUntilDone(handle), 1) << q.key;
        EXPECT_EQ(handle.Status(), q.status) << q.key;
        EXPECT_EQ(handle.Result(), q.size) << q.key;
        EXPECT_EQ(handle.OperationException(), q.error) << q.key;
    }

    AssetCatalog::RegisterGroup("Level_30", 10);
    auto scripted = Addressables::GetDownloadSizeAsync("Level_30");
    Frame();
    EXPECT_EQ(scripted.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(scripted.OperationException(), "Remote catalogue unreachable");
}

// This download has no load phase, so its percentage runs the whole way to 1. At 300 bytes a frame
// the steps are 300, 600, 900 and then the remaining 100, and the operation is done in that same
// frame.
TEST_F(AddressablesTest, DependencyDownloadReportsBytesEachFrame)
{
    AssetCatalog::SetDownloadSpeed(300);
    auto handle = Addressables::DownloadDependenciesAsync("Level6");
    EXPECT_FALSE(handle.IsDone());
    std::vector<float> percents;
    while (!handle.IsDone() && percents.size() < 10) {
        Frame();
        percents.push_back(handle.GetDownloadStatus().Percent());
    }
    EXPECT_EQ(percents, (std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(handle.IsValid());
    // Releasing the handle lets go of the operation, not of the downloaded content.
    Addressables::Release(handle);
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
}

TEST_F(AddressablesTest, DownloadOfCachedContentIsDoneInsideTheCall)
{
    // Operations started before initialisation is over have to wait for it, so it is finished
    // first to let the call below complete at once.
    auto init = Addressables::InitializeAsync();
    Frame();
    ASSERT_TRUE(AssetCatalog::IsInitialized());
    AssetCatalog::SetCached("Level6", true);

    // The second argument makes the handle release itself on completion. It is thus already
    // invalid when returned, while its status and progress can still be read.
    auto handle = Addressables::DownloadDependenciesAsync("Level6", true);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(handle.IsValid()); // released itself
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(AssetCatalog::DownloadCount("Level6"), 0);

    // An unknown key fails inside the call too, with no frame in between, unlike an asset load,
    // which takes one frame to report it.
    auto unknown = Addressables::DownloadDependenciesAsync("nope");
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(unknown.OperationException(), "Invalid key: no asset is registered under \"nope\"");
}

// Losing the network pauses a download and keeps its bytes: nothing arrives in 30 offline frames,
// one online frame brings 500, and the next offline frames leave it at 500.
TEST_F(AddressablesTest, OfflineDownloadsStandStillThenGoOnOrFailWhenTold)
{
    AssetCatalog::SetDownloadSpeed(500);
    Reachability::SetInternetReachability(NetworkReachability::NotReachable);
    auto handle = Addressables::DownloadDependenciesAsync("Level6");
    Frames(30);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.GetDownloadStatus().DownloadedBytes, 0);

    Reachability::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frame();
    EXPECT_EQ(handle.GetDownloadStatus().DownloadedBytes, 500);
    Reachability::SetInternetReachability(NetworkReachability::NotReachable);
    Frames(5);
    EXPECT_EQ(handle.GetDownloadStatus().DownloadedBytes, 500);

    // The switch also acts on a download that is already under way, which fails in the next frame.
    // The half that had arrived does not count as cached.
    AssetCatalog::SetOfflineDownloadsFail(true);
    Frame();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.OperationException(), "Unable to download \"Level6\": the network is unreachable");
    EXPECT_FALSE(AssetCatalog::IsCached("Level6"));
}

// A speed of zero stalls the download without failing it. The stalled handle is released before
// the speed changes, so it takes no part in the next transfer of the same group.
TEST_F(AddressablesTest, StalledAndScriptedDownloadFailures)
{
    AssetCatalog::SetDownloadSpeed(0);
    auto stalled = Addressables::DownloadDependenciesAsync("Level6");
    Frames(20);
    EXPECT_FALSE(stalled.IsDone());
    EXPECT_EQ(stalled.GetDownloadStatus().DownloadedBytes, 0);
    Addressables::Release(stalled);

    AssetCatalog::SetDownloadSpeed(300);
    // The failure is set on an asset key but strikes the download of its group, once at least 500
    // bytes have arrived.
    AssetCatalog::FailDownloads("forestTrack", "Connection reset", 500);
    auto handle = Addressables::DownloadDependenciesAsync("Level6");
    EXPECT_EQ(FramesUntilDone(handle), 3); // 300, 600, then the check fails the transfer
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.OperationException(), "Connection reset");
    EXPECT_EQ(AssetCatalog::DownloadedBytes("Level6"), 0);
    EXPECT_FALSE(AssetCatalog::IsCached("Level6"));

    // The failed transfer dropped its bytes, so the retry starts from zero: 300, 600, 900, 1000
    // makes four frames. Had the 600 been kept, two would do.
    AssetCatalog::ClearFailures();
    auto retry = Addressables::DownloadDependenciesAsync("Level6");
    EXPECT_EQ(FramesUntilDone(retry), 4);
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
}

// A union counts a shared group once: "forestTrack" and "Forest" are both in the group of 1000
// bytes, and "mountainTrack" adds 200, for 1200 in total. The high speed lets it all arrive in one
// frame.
TEST_F(AddressablesTest, ManyKeysMergeTheirGroups)
{
    AssetCatalog::RegisterGroup("Level_16", 200);
    AssetCatalog::RegisterTemplate("mountainTrack", "TrackTemplate", "Level_16");
    AssetCatalog::SetDownloadSpeed(10000);

    auto both = Addressables::DownloadDependenciesAsync({"forestTrack", "Forest", "mountainTrack"}, MergeMode::Union);
    Frame();
    EXPECT_EQ(both.GetDownloadStatus().TotalBytes, 1200);
    EXPECT_TRUE(both.IsDone());

    // The first download cached both groups, so they are marked as not cached again; otherwise the
    // second one would have nothing to fetch.
    AssetCatalog::SetCached("Level6", false);
    AssetCatalog::SetCached("Level_16", false);
    // An intersection takes the groups that all the keys share, here the one of 1000 bytes.
    auto common = Addressables::DownloadDependenciesAsync({"forestTrack", "Forest"}, MergeMode::Intersection);
    Frame();
    EXPECT_EQ(common.GetDownloadStatus().TotalBytes, 1000);
    EXPECT_FALSE(AssetCatalog::IsCached("Level_16"));
}

// Clearing is done inside the call, and an asset key clears its whole group. The result tells
// whether something was removed: true the first time, false once the group is gone from the cache.
TEST_F(AddressablesTest, ClearingTheCacheForgetsTheGroup)
{
    AssetCatalog::SetCached("Level6", true);
    auto cleared = Addressables::ClearDependencyCacheAsync("forestTrack", false);
    EXPECT_TRUE(cleared.IsDone());
    EXPECT_TRUE(cleared.Result());
    EXPECT_FALSE(AssetCatalog::IsCached("Level6"));
    EXPECT_FALSE(Addressables::ClearDependencyCacheAsync("forestTrack", false).Result());

    auto unknown = Addressables::ClearDependencyCacheAsync("nope");
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
}

// The load is started while initialisation still runs, so it waits. Both fail in the third frame,
// and the load carries the cause behind its own prefix.
TEST_F(AddressablesTest, InitialisationRunsOnceAndAFailureFailsWhatWaitedForIt)
{
    AssetCatalog::SetInitializationFrames(3);
    AssetCatalog::SetInitializationFailure("Catalogue missing");
    auto init = Addressables::InitializeAsync();
    auto load = Addressables::LoadAssetAsync<Prefab>("level1");
    EXPECT_EQ(FramesUntilDone(init), 3);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(init.OperationException(), "Catalogue missing");
    // The initialisation handle has released itself, so it is no longer valid, though its status
    // and error were still readable above.
    EXPECT_FALSE(init.IsValid());
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(load.OperationException(), "Initialization failed: Catalogue missing");
    EXPECT_FALSE(AssetCatalog::IsInitialized());

    // The next operation tries again; a load waits for the system without spending its own frames.
    AssetCatalog::ClearFailures();
    auto again = Addressables::LoadAssetAsync<Prefab>("level1");
    // Initialisation takes three frames again, and the last of them also serves as the first of
    // the load's two, which gives 4 and not 5.
    EXPECT_EQ(FramesUntilDone(again), 4);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(AssetCatalog::IsInitialized());

    // Once the system is ready, a further call finishes at once without running any frames.
    auto late = Addressables::InitializeAsync(false);
    EXPECT_TRUE(late.IsDone());
    EXPECT_EQ(late.Status(), AsyncOperationStatus::Succeeded);
}

// The third argument holds back activation. The operation then counts as succeeded although the
// old scene stays active, so success here means ready to activate, not switched.
TEST_F(AddressablesTest, HeldSceneLoadIsDoneAtNineTenthsAndActivatesWhenAsked)
{
    // Marking the group as cached removes the download frames, so the count below covers the scene
    // load alone.
    AssetCatalog::SetCached("Level6", true);
    auto handle = Addressables::LoadSceneAsync("Forest", LoadSceneMode::Single, false);
    const int frames = FramesUntilDone(handle);
    EXPECT_EQ(frames, 4); // the engine load starts in the first step and holds at 0.9 after three
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    Frames(5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    // The result has no valid scene until it is activated.
    EXPECT_FALSE(handle.Result().Scene().IsValid());

    std::shared_ptr<AsyncOperation> activation = handle.Result().ActivateAsync();
    ASSERT_NE(activation, nullptr);
    handle.Result().ActivateAsync(); // asking twice changes nothing
    Frame();
    EXPECT_TRUE(activation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest");
    // The handle taken before activation now gives the new scene, so there is no need to fetch
    // another one.
    EXPECT_EQ(handle.Result().Scene(), SceneManager::GetActiveScene());
    EXPECT_NE(GameObject::Find("ForestRoot"), nullptr);
}

// The whole group of 1000 bytes arrives in the first frame, which ends the download half at 0.5.
// With the default arguments the scene becomes active without a separate request.
TEST_F(AddressablesTest, RemoteSceneDownloadsFirstAndActivatesOnLoad)
{
    AssetCatalog::SetDownloadSpeed(1000);
    auto handle = Addressables::LoadSceneAsync("Forest");
    Frame();
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.5f);
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
    FramesUntilDone(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest");
}

TEST_F(AddressablesTest, SceneLoadsThatCannotHappenFail)
{
    // The catalogue accepts this key although no such scene is registered with the SceneManager,
    // so the fault comes to light when the scene is loaded.
    AssetCatalog::RegisterScene("ghost", "NotBuilt");
    struct Case {
        std::string key;
        LoadSceneMode mode;
        std::string error;
    };
    // Each row breaks one rule. "HomeKey" names a scene that exists, so the additive mode is the
    // sole cause of its failure.
    const std::vector<Case> cases = {
        {"HomeKey", LoadSceneMode::Additive, "Only single scene loads are supported (key \"HomeKey\")"},
        {"ghost", LoadSceneMode::Single, "Scene \"NotBuilt\" is not registered (key \"ghost\")"},
        {"level1", LoadSceneMode::Single, "The asset under \"level1\" is a template, not a scene"},
    };
    for (const Case& c : cases) {
        auto handle = Addressables::LoadSceneAsync(c.key, c.mode);
        FramesUntilDone(handle);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.key;
        EXPECT_EQ(handle.OperationException(), c.error) << c.key;
    }
    // None of the failed loads has moved the game away from the scene it was in.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
}

// A reference keeps one operation of its own. Asking it to load again returns the same handle with
// a warning, so the load count stays at 1 and a single release is enough.
TEST_F(AddressablesTest, AssetReferenceKeepsItsOneLoad)
{
    AssetReferenceGameObject reference("level1");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReferenceGameObject().RuntimeKeyIsValid());

    auto first = reference.LoadAssetAsync();
    EXPECT_TRUE(reference.IsValid());
    EXPECT_FALSE(reference.IsDone());
    auto second = reference.LoadAssetAsync();
    EXPECT_TRUE(second == first);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "AssetReference \"level1\" is already loaded; its OperationHandle holds the load"));
    Frames(2);
    EXPECT_TRUE(reference.IsDone());
    EXPECT_EQ(reference.Asset().name, "TrackTemplate");
    EXPECT_EQ(AssetCatalog::LoadCount("level1"), 1);

    reference.ReleaseAsset();
    EXPECT_FALSE(reference.IsValid());
    // The handle returned earlier shares the operation with the reference, so releasing through
    // the reference makes it invalid too.
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(reference.Asset().IsValid());
    // With nothing loaded, a further release logs a warning and changes nothing else.
    reference.ReleaseAsset();
    EXPECT_TRUE(log.Contains(LogType::Warning, "AssetReference \"level1\": ReleaseAsset with nothing loaded"));

    // Loadable again once released.
    AssetReferenceMaterial sky("sky");
    // The returned handle is not kept; the reference holds its own, and the asset is read through
    // that.
    sky.LoadAssetAsync();
    Frames(2);
    EXPECT_EQ(sky.Asset().name(), "NightSky");
}

// With false, unloading leaves loaded assets valid. With true it invalidates both the load and the
// instance that came from a group, while "level1", which has no group, stays valid.
TEST_F(AddressablesTest, UnloadingAllBundlesTakesRemoteAssetsWithIt)
{
    AssetCatalog::SetCached("Level6", true);
    auto remote = Addressables::LoadAssetAsync<Prefab>("forestTrack");
    auto remoteCopy = Addressables::InstantiateAsync("forestTrack");
    auto local = Addressables::LoadAssetAsync<Prefab>("level1");
    Frames(2);
    ASSERT_NE(remoteCopy.Result().get(), nullptr);

    AssetBundle::UnloadAllAssetBundles(false);
    EXPECT_TRUE(remote.IsValid());
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_FALSE(remote.IsValid());
    EXPECT_FALSE(remoteCopy.IsValid());
    EXPECT_TRUE(local.IsValid());
    // The copy of the remote template is looked for after a frame has run, as with a released
    // instance.
    Frame();
    EXPECT_EQ(GameObject::Find("ForestTrack"), nullptr);
    EXPECT_EQ(AssetCatalog::UnloadAllAssetBundlesCount(), 2);
    // Unloading frees what is in memory and leaves the cache alone, so the group needs no new
    // download.
    EXPECT_TRUE(AssetCatalog::IsCached("Level6"));
}

// A reset empties the catalogue, its counters and its initialised state, and makes old handles
// invalid. Content has to be registered again before anything can load after it.
TEST_F(AddressablesTest, AWorldResetForgetsOperationsAndTheCatalogue)
{
    auto handle = Addressables::LoadAssetAsync<Prefab>("level1");
    Frames(2);
    World::Reset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(AssetCatalog::HasKey("level1"));
    EXPECT_EQ(AssetCatalog::LoadCount("level1"), 0);
    EXPECT_FALSE(AssetCatalog::IsInitialized());
    // Reachability goes back to the local network, so an offline setting does not outlast the
    // reset.
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The exception is caught and logged once, and the load still ends as succeeded.
TEST_F(AddressablesTest, AThrowingListenerIsLoggedAndTheLoadStillCompletes)
{
    auto handle = Addressables::LoadAssetAsync<Prefab>("level1");
    handle.Completed().Subscribe([](AsyncOperationHandle<Prefab>) { throw std::runtime_error("listener broke"); });
    Frames(2);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1u);

    bool ranAtOnce = false;
    // On a finished handle WhenDone runs its callback inside the call, with no frame in between,
    // so the local flag can be read on the next line.
    handle.WhenDone([&ranAtOnce](AsyncOperationHandle<Prefab> h) { ranAtOnce = h.IsDone(); });
    EXPECT_TRUE(ranAtOnce);
}

} // namespace
