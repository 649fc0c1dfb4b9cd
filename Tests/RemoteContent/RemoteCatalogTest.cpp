#include "Support/EngineFixture.h"
#include "Support/LoopbackServer.h"

#include "RemoteContent/Scripts/RemoteCatalog.h"
#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

using namespace Engine;
using QVR::RemoteContent::RemoteCatalog;
using QVR::RemoteContent::RemoteContent;
using testing::ElementsAre;

namespace {

Routine RunToEnd(Routine inner, bool* ended)
{
    co_await std::move(inner);
    *ended = true;
}

// A content store on a loopback server and a build folder of the test's own, both for application
// version 1.2.3 ("/google/1.2").
class RemoteCatalogs : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Application::SetVersion("1.2.3");
        Resources::RegisterTemplate("QVRManager", []() -> GameObject& {
            GameObject& go = GameObject::Create("QVRManager");
            go.AddComponent<QVR::QVRManager>();
            return go;
        });
        QVR::QVRManager::Instance();
        server.server().Get(R"(/store/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            asked.push_back(request.method + " " + request.path);
            const auto file = files.find(request.path);
            if (file == files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(file->second, "application/json");
        });
        server.Start();
        auto& module = Resources::AddAsset<RemoteContent>("RemoteContent");
        module.loadPath = server.Url("/store");
        module.buildPath = (testDataFolder / "build").string();
        std::filesystem::create_directories(testDataFolder / "build" / "google" / "1.2");
        const std::string app = "/store/" + Application::identifier() + "/google/1.2/";
        base = server.Url(app);
        files[app + "catalog_1.hash"] = "abcdef0123456789";
        files[app + "catalog_1.json"] =
            R"({"m_InternalIds":[")" + base + R"(a.bundle","local/b.bundle",")" + base + R"(c.bundle"]})";
        files[app + "a.bundle"] = "A";
        files[app + "c.bundle"] = "C";
        WriteLocalHash("abcdef0123456789");
        log.Clear();
    }

    void WriteLocalHash(const std::string& hash) const
    {
        std::ofstream(testDataFolder / "build" / "google" / "1.2" / "catalog_1.hash") << hash;
    }

    // Runs a verification to its end on the framework host.
    void Verify(const std::shared_ptr<RemoteCatalog>& catalog)
    {
        bool ended = false;
        QVR::QVRManager::Instance()->StartCoroutine(RunToEnd(catalog->VerifyBundlesAsync(), &ended));
        for (int i = 0; i < 300 && !ended; ++i) {
            Frame();
        }
        ASSERT_TRUE(ended);
    }

    std::vector<std::string> Asked()
    {
        std::lock_guard lock(mutex);
        return asked;
    }

    Testing::LoopbackServer server;
    std::map<std::string, std::string> files;
    std::mutex mutex;
    std::vector<std::string> asked;
    std::string base;
};

TEST_F(RemoteCatalogs, AMatchingHashAndPresentFilesVerifyTheCatalogueAndItsRemoteBundlesOnly)
{
    auto catalog = RemoteCatalog::Create("catalog_1.json");
    EXPECT_EQ(catalog->GetText(), "catalog_1.json") << "before any verification";
    EXPECT_EQ(catalog->LocalHashPath(), (testDataFolder / "build").string() + "//google/1.2/catalog_1.hash");
    EXPECT_EQ(catalog->RemoteHashUrl(), base + "catalog_1.hash");
    Verify(catalog);

    EXPECT_TRUE(catalog->Verified) << catalog->Error;
    EXPECT_EQ(catalog->GetText(), "abcdef01 | /google/1.2/catalog_1.json");
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("Verified : " + base + "catalog_1.json", "Verified : " + base + "a.bundle",
                            "Verified : " + base + "c.bundle"));
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Insecure bundle address (plain http): " + base + "a.bundle",
                            "Insecure bundle address (plain http): " + base + "c.bundle"));
}

TEST_F(RemoteCatalogs, TheFirstMissingBundleEndsTheVerification)
{
    files.erase("/store/" + Application::identifier() + "/google/1.2/a.bundle");
    auto catalog = RemoteCatalog::Create("catalog_1.json");
    Verify(catalog);
    EXPECT_FALSE(catalog->Verified);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Missing : " + base + "a.bundle", "File not found: " + base + "a.bundle"));
    EXPECT_THAT(Asked(), testing::Not(testing::Contains(testing::HasSubstr("c.bundle")))) << "the rest are not tried";
}

TEST_F(RemoteCatalogs, AHashMismatchAndAStaleRemoteHashFail)
{
    auto catalog = RemoteCatalog::Create("catalog_1.json");
    Verify(catalog);
    ASSERT_TRUE(catalog->Verified);

    // The store loses its hash: the last verification's remote hash must not pass for it.
    files.erase("/store/" + Application::identifier() + "/google/1.2/catalog_1.hash");
    log.Clear();
    Verify(catalog);
    EXPECT_FALSE(catalog->Verified);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Failed to get hash from " + base + "catalog_1.hash",
                                                          "Hash mismatch: abcdef0123456789 != "));

    WriteLocalHash("abc");
    EXPECT_EQ(catalog->GetText(), "abcdef01 | /google/1.2/catalog_1.json");
    Verify(catalog);
    EXPECT_EQ(catalog->GetText(), "abc | /google/1.2/catalog_1.json") << "a short hash is shown whole";

    // An empty local hash does not match a remote hash that could not be fetched.
    WriteLocalHash("");
    log.Clear();
    Verify(catalog);
    EXPECT_FALSE(catalog->Verified);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Failed to get hash from " + base + "catalog_1.hash", "Hash mismatch:  != "));
}

TEST_F(RemoteCatalogs, AnUnfetchableBundleListIsNotVerified)
{
    files["/store/" + Application::identifier() + "/google/1.2/catalog_1.json"] = "not json";
    auto catalog = RemoteCatalog::Create("catalog_1.json");
    Verify(catalog);
    EXPECT_FALSE(catalog->Verified);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Failed to get bundles from " + base + "catalog_1.json"));
}

TEST_F(RemoteCatalogs, AMissingLocalHashOrABadNameEndsWithAnError)
{
    auto missing = RemoteCatalog::Create("catalog_2.json");
    Verify(missing);
    EXPECT_FALSE(missing->Verified);
    EXPECT_EQ(missing->Error, "Failed to read hash from " + missing->LocalHashPath());

    auto escaping = RemoteCatalog::Create("../../catalog_1.json");
    Verify(escaping);
    EXPECT_FALSE(escaping->Verified);
    EXPECT_EQ(escaping->Error, "Not a catalogue file name: ../../catalog_1.json");
    EXPECT_THAT(Asked(), testing::IsEmpty());
}

} // namespace
