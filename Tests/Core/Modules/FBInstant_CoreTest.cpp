/*
 * Checks FBInstant_Core as the link between a platform module and the game's preferences, and as
 * the source of platform events. After Init the module is reachable through Instance() and
 * receives each QVPlayerPrefs::Save() as JSON, while TriggerGameDataUpdated carries platform data
 * the other way. FakeInstant keeps the saves as text so that they can be compared directly. The
 * last test needs no fixture, as it only reads leaderboard data from JSON.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"
#include "Core/Scripts/Core/Modules/FBInstant/Leaderboard.h"
#include "Core/Scripts/Core/Modules/FBInstant_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using QVR::QVRManager;
using QVR::Core::DataManagement::QVPlayerPrefs;
using QVR::Core::Modules::FBInstant_Core;

namespace {

class FakeInstant : public FBInstant_Core {
public:
    std::vector<std::string> saved;

protected:
    // Does not call SetInstance, so Instance() stays null until Init publishes the module.
    void OnLoad() override {}
    void CreateShortcut(bool) override {}
    void ShareWithFriends() override {}
    void InviteFriends(const std::string&, Texture) override {}
    void SaveGameData(const Engine::Json& data) override { saved.push_back(Engine::DumpJson(data)); }
    void GetImage(const std::string&, std::function<void(Texture)>) override {}
};

class FBInstant_CoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        module = &Engine::Resources::AddAsset<FakeInstant>("FBInstant");
    }

    QVRManager* host = nullptr;
    FakeInstant* module = nullptr;
};

TEST_F(FBInstant_CoreTest, InitPublishesTheModuleAndHandsEverySaveToThePlatform)
{
    EXPECT_EQ(FBInstant_Core::Instance(), nullptr); // the load hook does not publish it
    // Switched off first so that the later check proves Init turns it on.
    module->isEnabled = false;

    module->Init(*host);
    // A repeated Init must not subscribe again: two subscriptions would put two entries in saved
    // for the single Save() below.
    module->Init(*host);
    EXPECT_TRUE(module->isEnabled);
    EXPECT_EQ(FBInstant_Core::Instance(), module);

    QVPlayerPrefs::Set("coins", 3);
    QVPlayerPrefs::Save();
    EXPECT_EQ(module->saved, std::vector<std::string>{R"({"coins":3})"});
}

TEST_F(FBInstant_CoreTest, DestroyedModuleGetsNoMoreSaves)
{
    module->Init(*host);
    Engine::Object::DestroyImmediate(module);

    // The module has been destroyed, so a subscription left behind would call into a dead object
    // here.
    QVPlayerPrefs::Save();
    EXPECT_EQ(FBInstant_Core::Instance(), nullptr);
    EXPECT_EQ(QVPlayerPrefs::OnGameDataSave.Count(), 0u);
}

TEST_F(FBInstant_CoreTest, PlatformDataReplacesThePreferencesContent)
{
    QVPlayerPrefs::Set("old", 1);
    module->TriggerGameDataUpdated(Engine::ParseJson(R"({"level":4,"name":"Koko"})"));
    // The "old" key is gone, so the platform's data replaces the whole content and is not merged
    // into it.
    EXPECT_EQ(Engine::DumpJson(QVPlayerPrefs::GetGloabalData()), R"({"level":4,"name":"Koko"})");
}

TEST_F(FBInstant_CoreTest, ProfilePictureIsStoredBeforeItIsAnnounced)
{
    auto picture = std::make_shared<Engine::Texture2D>("profile", 64, 64);
    std::vector<std::string> seen;
    FBInstant_Core::OnProfilePicReady.Subscribe([&](FBInstant_Core::Texture texture) {
        // Reads profilePic() while the event is being raised, so "stored" can appear only if the
        // module set the picture before announcing it.
        seen.push_back(texture->name() + (module->profilePic() == texture ? " stored" : " missing"));
    });
    std::vector<bool> paused;
    FBInstant_Core::OnFbPaused.Subscribe([&](bool p) { paused.push_back(p); });
    int initialized = 0;
    FBInstant_Core::OnFbInstantInitialized.Subscribe([&] { ++initialized; });

    module->TriggerOnProfilePicReady(picture);
    FBInstant_Core::TriggerOnFbPaused(true);
    FBInstant_Core::TriggerOnFbInstantInitialized();

    EXPECT_EQ(seen, std::vector<std::string>{"profile stored"});
    EXPECT_EQ(paused, std::vector<bool>{true});
    EXPECT_EQ(initialized, 1);
    // None of the three triggers above sets the platform or the player id, so both keep their
    // starting values.
    EXPECT_EQ(module->platform, FBInstant_Core::Platform::None);
    EXPECT_EQ(module->PlayerId(), std::nullopt);
}

TEST(FBInstantLeaderboardTest, EntriesDefaultToNoRankAndNoScoreAndReadFromJson)
{
    const QVR::FBInstant::Leaderboard::LeaderboardEntry blank;
    EXPECT_EQ(blank.Rank, -1);
    EXPECT_EQ(blank.Score, -1);

    // The second entry leaves out Rank and Score, so reading it must keep the -1 defaults; a zero
    // would look like a real score.
    const auto board = Engine::JsonUtility::FromJson<QVR::FBInstant::Leaderboard::Leaderboard>(
        R"({"Id":"weekly","Entries":[{"Rank":1,"PlayerName":"Zep","Score":900},{"PlayerId":"p2"}]})");
    ASSERT_TRUE(board.has_value());
    ASSERT_EQ(board->Entries.size(), 2u);
    EXPECT_EQ(board->Entries[0].PlayerName, "Zep");
    EXPECT_EQ(board->Entries[1].Rank, -1);
    EXPECT_EQ(board->Entries[1].Score, -1);
}

} // namespace
