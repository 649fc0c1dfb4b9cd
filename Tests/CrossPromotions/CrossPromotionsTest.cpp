/*
 * Runs the promotion feature from launch to display against a local HTTP server, then checks its
 * parsing helpers directly. FileHost serves the version file, catalogue and media and counts
 * requests, which is how a test tells a cached result from a new download. The fixture cases that
 * show a promotion serve a catalogue, call Launch, register a scene location, let Settle finish
 * the activation and inspect the overlay, preferences and files. Work advances with engine frames,
 * so the helpers step frames until a condition holds.
 */
#include "CrossPromotions/Scripts/CrossPromotions.h"
#include "CrossPromotions/Scripts/GameData.h"
#include "CrossPromotions/Scripts/MetaData.h"
#include "CrossPromotions/Scripts/MetadataFetchService.h"
#include "CrossPromotions/Scripts/PromotionManager.h"

#include "Content/Content.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"
#include "Core/Scripts/Core/Natives/Android/AppInstallsRepo.h"
#include "Core/Scripts/Core/Networking/Storage.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/VideoPlayer.h"
#include "Platform/Engine/World.h"

#include "Core/Analytics/RecordingListener.h"
#include "Support/EngineFixture.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace {

using Engine::PlayerPrefs;
using QVR::Core::DataManagement::Storage;
using QVR::Core::Modules::CrossPromotions_Core;
using QVR::CrossPromotions::GameData;
using QVR::CrossPromotions::MetaData;
using QVR::CrossPromotions::MetadataFetchService;
using QVR::CrossPromotions::PromotionManager;
using testing::Contains;
using testing::Not;

// A 720 x 1280 clip and a 200 x 100 picture, in the forms the engine's player and decoder read.
const std::string PortraitClip = "video 720x1280 3\n";
const std::string LandscapeClip = "video 1280x720 3\n";
// The length is given because the text holds zero bytes; built from the pointer alone, the string
// would stop before the first of them.
const std::string Picture = std::string("GIF89a\xC8\x00\x64\x00", 10);

// The arguments are pasted in as raw JSON, so a caller brings its own quotes: "1.0" with quotes
// becomes a string, 1.0 without them a number. The landscape list is empty unless given, which
// leaves nothing to show on a wide screen.
std::string Catalogue(const std::string& version, const std::string& games, const std::string& portrait,
                      const std::string& landscape = "[]")
{
    return R"({"result": {"version": )" + version + R"(, "placements": )" + landscape + R"(, "placementsPortrait": )" +
           portrait + R"(, "gamesData": )" + games + "}}";
}

// The size is written as a pair and the other vectors as objects, so both accepted forms are read.
// The 300 x 500 size is what a landscape clip keeps and a portrait clip replaces.
const std::string MainMenuPlacement =
    R"([{"name": "MainMenu", "anchor": {"x": 1, "y": 0}, "size": [300, 500], "pivot": {"x": 1, "y": 0},
        "position": {"x": -20, "y": 40}}])";

// Builds one game entry whose media files are named after the package. The video address carries a
// query, which must not end up in the stored file name, while the picture address has none.
std::string Game(const std::string& package, const std::string& base)
{
    return R"({"packageId": ")" + package + R"(", "downloadUrl": "https://store.example/)" + package +
           R"(", "videoUrl": ")" + base + "/" + package + R"(.mp4?sig=1", "imageUrl": ")" + base + "/" + package +
           R"(.gif"})";
}

// The promotion file host: version text, catalogue and media, each counted.
class FileHost {
public:
    FileHost()
    {
        // The query is not part of request.path, so a clip asked for with ?sig=1 is found and
        // counted under its plain path.
        server.server().Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while the test may be inside Put or Hits, so all
            // three take the same mutex.
            std::lock_guard lock(mutex);
            // Counted before the lookup, so requests answered with 404 are included.
            hits[request.path] += 1;
            const auto it = files.find(request.path);
            if (it == files.end()) {
                response.status = 404;
                response.set_content("not here", "text/plain");
                return;
            }
            response.set_content(it->second, "application/octet-stream");
        });
        server.Start();
    }

    // Adds a file or replaces the one served there. The path needs its leading slash to match
    // request.path.
    void Put(const std::string& path, const std::string& body)
    {
        std::lock_guard lock(mutex);
        files[path] = body;
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(mutex);
        // A path that was never requested gets a new entry of 0, so this lookup cannot be const.
        return hits[path];
    }
    // The host's address without a closing slash.
    std::string Base() const { return server.Url(""); }

    Testing::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
};

class CrossPromotionsTest : public Testing::EngineFixture {
protected:
    // These have to match the addresses MetadataFetchService builds below its host; otherwise a
    // launch would get 404 for both files.
    static constexpr const char* VersionPath = "/google/com.quorvel.runner/version.txt";
    static constexpr const char* MetadataPath = "/google/com.quorvel.runner/metadata.json";

    void SetUp() override
    {
        EngineFixture::SetUp();
        QVR::Core::Logging::QVLog::SetContextMask(68); // the game's mask: the framework's info lines show
        // Media for both games is hosted, although the default catalogue lists the first alone. A
        // test can bring in the second by serving another catalogue.
        for (const char* game : {"com.quorvel.alpha", "com.quorvel.beta"}) {
            host.Put("/media/" + std::string(game) + ".mp4", PortraitClip);
            host.Put("/media/" + std::string(game) + ".gif", Picture);
        }
        // Two versions are in play. The "7" in the version file is compared with the stored one to
        // decide on a download, while the "1.0" inside the catalogue decides whether it is
        // accepted.
        Serve("7", Catalogue(R"("1.0")", "[" + Game("com.quorvel.alpha", Media()) + "]", MainMenuPlacement));
    }

    std::string Media() const { return host.Base() + "/media"; }

    void Serve(const std::string& version, const std::string& catalogue)
    {
        host.Put(VersionPath, version);
        host.Put(MetadataPath, catalogue);
    }

    // The game as it starts on a device: the host and its modules, one per frame.
    void Launch()
    {
        Content::RegisterFramework();
        // The host must be set before the manager is instantiated, because the launch goes on to
        // fetch from it.
        MetadataFetchService::defaultHost = host.Base();
        ASSERT_NE(Engine::Resources::Instantiate("QVRManager"), nullptr);
        // MetadataFetched means that the fetch has ended, not that a catalogue is available: the
        // test with rejected catalogues passes this wait too, with no metadata left.
        ASSERT_TRUE(StepUntil([] { return Overlay() != nullptr && Overlay()->MetadataFetched; }))
            << testing::PrintToString(log.Messages()) << " overlay " << (Overlay() != nullptr);
    }

    // A second launch over the same data folder.
    void Relaunch()
    {
        PlayerPrefs::Save(); // as the engine does when the app closes
        Engine::World::Reset();
        UseTestDataFolder();
        // The second launch finds the version and catalogue stored by the first, so a matching
        // version file makes the catalogue download unnecessary.
        Launch();
    }

    // Looks the overlay up again on each call, so no pointer outlives a world reset. It is null
    // until the launch has created the overlay; Video and Player dereference it and need a
    // completed Launch.
    static PromotionManager* Overlay() { return Engine::World::FindObjectOfType<PromotionManager>(true); }
    static Engine::GameObject& Video() { return Overlay()->VideoRect()->gameObject(); }
    static Engine::VideoPlayer& Player() { return *Video().GetComponent<Engine::VideoPlayer>(); }

    // Tests the condition before each frame and once more after the last, so a result that arrives
    // in the final frame still counts. If it holds from the start, no frame runs.
    bool StepUntil(const std::function<bool()>& done, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // Lets the activation run to its end (downloads included) and the player prepare.
    void Settle()
    {
        // The result is not checked here: an activation that never ends uses up its 600 frames and
        // then shows in the expectations of the calling test.
        StepUntil([] { return !Overlay()->IsActivating(); });
        Frames(3);
    }

    FileHost host;
};

TEST_F(CrossPromotionsTest, AFirstLaunchDownloadsCatalogueAndMediaAndShowsThePromotionAtItsPlacement)
{
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();

    EXPECT_EQ(PlayerPrefs::GetString("metadata_version"), "7");
    // The catalogue is stored exactly as it was served, not written out again from parsed data.
    EXPECT_EQ(PlayerPrefs::GetString("metadata"), host.files[MetadataPath]);
    EXPECT_TRUE(Storage::FileExists("promos/com.quorvel.alpha.mp4")) << "the query is not part of the name";
    ASSERT_TRUE(Video().activeSelf());
    const auto& rect = *Overlay()->VideoRect();
    EXPECT_EQ(rect.anchorMin(), (Engine::Vector2{1, 0}));
    EXPECT_EQ(rect.anchorMax(), (Engine::Vector2{1, 0}));
    EXPECT_EQ(rect.pivot(), (Engine::Vector2{1, 0}));
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{-20, 40}));
    EXPECT_EQ(Player().url, Engine::Application::persistentDataPath() + "/promos/com.quorvel.alpha.mp4");
    EXPECT_TRUE(Player().isPlaying());
    EXPECT_EQ(rect.sizeDelta(), (Engine::Vector2{720, 1280})) << "a portrait clip takes its own size";
    EXPECT_EQ(PlayerPrefs::GetInt("CP_WeeklyShowCount", -1), 0) << "the counter starts from -1";
    EXPECT_TRUE(log.Contains("Metadata is outdated. Current version: , Latest version: 7"));
    EXPECT_TRUE(log.Contains("Metadata updated. Current version: 7"));
}

TEST_F(CrossPromotionsTest, ASecondLaunchShowsTheCachedPromotionWithoutDownloadingAgain)
{
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    Relaunch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();

    // Two checks belong to the first launch, one before and one after its download, and the third
    // to the relaunch, which finds version 7 already stored.
    EXPECT_EQ(host.Hits(VersionPath), 3) << "the first launch checks once more after its download";
    EXPECT_EQ(host.Hits(MetadataPath), 1);
    EXPECT_EQ(host.Hits("/media/com.quorvel.alpha.mp4"), 1);
    EXPECT_TRUE(log.Contains("Metadata is up to date. Current version: 7"));
    EXPECT_TRUE(Video().activeSelf());
    // The count is kept in the preferences across launches: the first show moved it from -1 to 0,
    // this one to 1.
    EXPECT_EQ(PlayerPrefs::GetInt("CP_WeeklyShowCount", -1), 1);
}

TEST_F(CrossPromotionsTest, ACatalogueOfAnotherVersionIsRejectedFlushedAndNotDownloadedAgainInTheSession)
{
    // Another version, the right digits as a number instead of a string, and null are all refused,
    // so the type of the value matters as well as its text.
    for (const char* version : {R"("2.0")", "1.0", "null"}) {
        SCOPED_TRACE(version);
        // Each round begins with a new world, no preferences and zeroed counters; hits left from
        // an earlier round would spoil the expected count of 1.
        Engine::World::Reset();
        UseTestDataFolder();
        PlayerPrefs::DeleteAll();
        host.hits.clear();
        Serve("8", Catalogue(version, "[" + Game("com.quorvel.alpha", Media()) + "]", MainMenuPlacement));
        Launch();
        CrossPromotions_Core::RegisterSceneLocation("MainMenu");
        // A fixed run of frames gives a repeated download time to show up in the hit count.
        Frames(120);

        EXPECT_FALSE(PlayerPrefs::HasKey("metadata"));
        EXPECT_FALSE(PlayerPrefs::HasKey("metadata_version"));
        EXPECT_EQ(PromotionManager::metadata, nullptr);
        EXPECT_FALSE(Video().activeSelf());
        EXPECT_EQ(host.Hits(MetadataPath), 1) << "a rejected version is not fetched over and over";
        EXPECT_TRUE(log.Contains("Flushing metadata cache..."));
    }
}

TEST_F(CrossPromotionsTest, LocationsPickTheirPlacementForTheScreensOrientationAndHideWithoutOne)
{
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    // Registering the location that is already current must not start another activation, which
    // the hit count below confirms.
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_EQ(host.Hits("/media/com.quorvel.alpha.mp4"), 1) << "one activation for a repeated location";
    EXPECT_TRUE(Video().activeSelf());

    CrossPromotions_Core::RegisterSceneLocation("PauseMenu");
    Settle();
    EXPECT_FALSE(Video().activeSelf()) << "no placement for the pause menu";

    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    // Clearing the location hides the promotion within the call; no frame runs before the check.
    CrossPromotions_Core::RegisterSceneLocation(std::nullopt);
    EXPECT_FALSE(Video().activeSelf());

    // Makes the screen wider than it is high. MainMenu is listed under the portrait placements
    // alone, so the same location now finds nothing.
    Engine::Screen::SetSize(1920, 1080);
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_FALSE(Video().activeSelf()) << "landscape only looks at the landscape placements";
}

TEST_F(CrossPromotionsTest, TheFirstGameNotInstalledIsPromotedAndStaysPromotedOnceShown)
{
    // Marked as installed before the launch, so the choice passes over the first game and takes
    // the second.
    QVR::Core::Utils::AppInstallsRepo::AddInstalledApps("com.quorvel.alpha");
    Serve("7", Catalogue(R"("1.0")",
                         "[" + Game("com.quorvel.alpha", Media()) + "," + Game("com.quorvel.beta", Media()) + "]",
                         MainMenuPlacement));
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    ASSERT_NE(Overlay()->currentGameData, nullptr);
    EXPECT_EQ(Overlay()->currentGameData->packageId, "com.quorvel.beta");
    EXPECT_TRUE(log.Contains("[QVR] INSTALLED PACKAGES >> Promo package already installedcom.quorvel.alpha"));

    // Now both games count as installed, yet the one already shown is kept. The detour through
    // PauseMenu is needed because registering MainMenu twice in a row would not start a new
    // activation.
    QVR::Core::Utils::AppInstallsRepo::AddInstalledApps("com.quorvel.beta");
    CrossPromotions_Core::RegisterSceneLocation("PauseMenu");
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_EQ(Overlay()->currentGameData->packageId, "com.quorvel.beta");
    EXPECT_TRUE(Video().activeSelf());
}

TEST_F(CrossPromotionsTest, AClipThatCannotPlayFallsBackToThePictureAndHidesWithoutOne)
{
    // The server delivers this text successfully, so the download itself works and the failure
    // comes from the player. The picture, recognised by its width of 200, is shown instead.
    host.Put("/media/com.quorvel.alpha.mp4", "not a clip");
    host.Put("/media/com.quorvel.alpha.gif", Picture);
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    ASSERT_TRUE(Video().activeSelf());
    const auto* image = Video().GetComponent<Engine::RawImage>();
    ASSERT_TRUE(image->texture().has_value());
    EXPECT_EQ(image->texture()->width(), 200);

    // Takes the loaded picture away and plays the broken clip again, so the player's error has
    // nothing to fall back on. The frames that follow let the error arrive.
    Overlay()->currentGameData->imageTexture.reset();
    Player().Play();
    Frames(2);
    EXPECT_FALSE(Video().activeSelf()) << "without a picture a broken clip hides the promotion";
}

TEST_F(CrossPromotionsTest, AMediaRequestThatFailsIsNotCachedAndALandscapeClipKeepsThePlacementSize)
{
    // With both files gone the server answers 404 with a short text, which must not be saved under
    // the clip's name.
    host.files.erase("/media/com.quorvel.alpha.mp4");
    host.files.erase("/media/com.quorvel.alpha.gif");
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_FALSE(Storage::FileExists("promos/com.quorvel.alpha.mp4")) << "a 404 page is not a clip";
    EXPECT_FALSE(Video().activeSelf());

    // The clip becomes available later in the same session. Leaving the location and returning
    // starts a new activation, which succeeds because the earlier failure was not stored.
    host.Put("/media/com.quorvel.alpha.mp4", LandscapeClip);
    CrossPromotions_Core::RegisterSceneLocation("PauseMenu");
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_TRUE(Video().activeSelf());
    EXPECT_EQ(Overlay()->VideoRect()->sizeDelta(), (Engine::Vector2{300, 500}));
}

TEST_F(CrossPromotionsTest, ATapOpensTheGamesStorePageOnlyOverHttpsAndSendsPromoClick)
{
    HubTest::RecordingListener recorder;
    Launch();
    // Registered after the launch, so events sent while starting up are not recorded.
    QVR::Core::Analytics::EventsMuliplexer::RegisterListener(recorder);
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();

    Overlay()->OnVideoClicked();
    // Changes the link of the game on display; the second tap must then neither open an address
    // nor send an event.
    Overlay()->currentGameData->downloadUrl = "intent://evil#Intent;end";
    Overlay()->OnVideoClicked();
    // The recorder is a local object registered by reference, so it has to be removed before it
    // goes out of scope.
    QVR::Core::Analytics::EventsMuliplexer::UnregisterListener(recorder);

    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example/com.quorvel.alpha"});
    EXPECT_THAT(recorder.calls, Contains("Log(promo_click {location=MainMenu, package=com.quorvel.alpha})"));
    // A search from position 0 can match at the start alone, so this counts calls that begin with
    // the event name, whatever parameters follow.
    EXPECT_EQ(std::count_if(recorder.calls.begin(), recorder.calls.end(),
                            [](const std::string& call) { return call.rfind("Log(promo_click", 0) == 0; }),
              1)
        << "the refused link sends nothing";
}

TEST_F(CrossPromotionsTest, AFullScreenAdHidesThePromotionUntilALocationIsRegisteredAgain)
{
    Launch();
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    // Disabling hides the promotion at once, before any frame. Enabling brings nothing back by
    // itself; a location has to be registered again, and the same name as before is accepted.
    CrossPromotions_Core::SetEnable(false);
    EXPECT_FALSE(Video().activeSelf());
    CrossPromotions_Core::SetEnable(true);
    Settle();
    EXPECT_FALSE(Video().activeSelf());

    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    Settle();
    EXPECT_TRUE(Video().activeSelf());
}

TEST_F(CrossPromotionsTest, AResumeRestartsTheActivationInsteadOfRunningASecondOne)
{
    Launch();
    // The division is cut down to a whole number, so one more frame is added to make sure five
    // seconds have passed.
    Frames(static_cast<int>(5.0 / FrameTime) + 1);
    CrossPromotions_Core::RegisterSceneLocation("MainMenu");
    // Pause and resume follow the registration with no frame between, so the activation has not
    // finished yet. A second activation beside it would leave the show count at 1 instead of 0.
    Engine::World::SetApplicationPause(true);
    Engine::World::SetApplicationPause(false);
    Settle();

    EXPECT_TRUE(Video().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("CP_WeeklyShowCount", -1), 0) << "one show, not two";
}

TEST_F(CrossPromotionsTest, APlainHttpCatalogueHostFromRemoteConfigurationIsNotUsed)
{
    Content::RegisterFramework();
    MetadataFetchService::defaultHost = "http://promotions.example";
    // A refused host yields no value rather than an empty address, and the refusal is logged as an
    // error.
    EXPECT_EQ(MetadataFetchService::Host(), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "crosspromo_host is not an https address and is not used: http://promotions.example"));
    // The same host over https is accepted, and the resulting path is the one the fixture serves
    // as VersionPath.
    MetadataFetchService::defaultHost = "https://promotions.example";
    EXPECT_EQ(MetadataFetchService::VersionUrl(), "https://promotions.example/google/com.quorvel.runner/version.txt");
}

TEST(PromotionMedia, FileNamesComeFromTheAddressesLastSegmentOnlyWhenItIsAPlainName)
{
    // The query and the fragment are dropped from the last segment, and an empty address gives an
    // empty name instead of a hashed one.
    const std::pair<const char*, const char*> plain[] = {
        {"https://cdn.example/v/clip.mp4", "clip.mp4"},
        {"https://cdn.example/v/clip.mp4?token=abc#t=3", "clip.mp4"},
        {"", ""},
    };
    for (const auto& [url, name] : plain) {
        EXPECT_EQ(GameData::MediaName(url), name) << url;
    }
    // These endings are empty, refer to a folder, or hold a backslash or colon, so they cannot
    // serve as file names. Each is replaced by 16 characters without dots or separators, which
    // also means without an extension.
    for (const char* unsafe : {"https://cdn.example/v/", "https://cdn.example/..", "https://cdn.example/.",
                               "https://cdn.example/a\\..\\b.mp4", "https://cdn.example/c:x.mp4"}) {
        const std::string name = GameData::MediaName(unsafe);
        EXPECT_EQ(name.size(), 16u) << unsafe << " gets a hashed name";
        EXPECT_EQ(name.find_first_of("./\\:"), std::string::npos) << unsafe;
    }
}

TEST(PromotionMedia, TwoGamesWhoseAddressesEndAlikeGetFilesOfTheirOwn)
{
    // Both videos end in promo.mp4 on different hosts, while the two pictures have one identical
    // address.
    const auto data = MetaData::Parse(Engine::ParseJson(Catalogue(
        R"("1.0")",
        R"([{"packageId": "a", "videoUrl": "https://one.example/promo.mp4", "imageUrl": "https://one.example/p.gif"},
            {"packageId": "b", "videoUrl": "https://two.example/promo.mp4", "imageUrl": "https://one.example/p.gif"}])",
        "[]")));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GamesData.size(), 2u);
    // The first game keeps the plain name. The second gets a different one in the same folder, so
    // neither clip overwrites the other.
    EXPECT_EQ(data->GamesData[0]->videoPath, "promos/promo.mp4");
    EXPECT_NE(data->GamesData[1]->videoPath, "promos/promo.mp4");
    EXPECT_EQ(data->GamesData[1]->videoPath.rfind("promos/", 0), 0u);
    EXPECT_EQ(data->GamesData[1]->imagePath, "promos/p.gif") << "the same address may share its file";
}

TEST(PromotionCatalogue, VectorsReadAsObjectsOrPairsAndAnythingElseAsZero)
{
    using QVR::CrossPromotions::Placement;
    EXPECT_EQ(Placement::ReadVector(Engine::ParseJson(R"({"x": 0.5, "y": 1})")), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(Placement::ReadVector(Engine::ParseJson("[0.5, 1]")), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(Placement::ReadVector(Engine::ParseJson("3")), Engine::Vector2::zero());
    // A number written as text is not converted, so x is zero here, and the missing y is zero as
    // well.
    EXPECT_EQ(Placement::ReadVector(Engine::ParseJson(R"({"x": "1"})")), Engine::Vector2::zero());
}

} // namespace
