#include "Support/EngineFixture.h"

#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/Core/Utils/ContentGroupHandle.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <string>
#include <vector>

using Engine::Application;
using QVR::Core::Modules::RemoteContent_Core;
using QVR::RemoteContent::RemoteContent;
using Placeholder = QVR::Core::Utils::ContentGroupHandle;

namespace {

class OtherRemoteContent : public RemoteContent_Core {
public:
    Engine::Routine DownloadContent(std::vector<std::string>) override { co_return; }
};

class Host : public Engine::Component {};

class RemoteContentModule : public Testing::EngineFixture {
protected:
    // Whether the routine is still running once started.
    static bool RunsOn(Engine::Routine routine)
    {
        auto& host = Engine::GameObject::Create("Host").AddComponent<Host>();
        return host.IsRoutineRunning(host.StartCoroutine(std::move(routine)));
    }
};

TEST_F(RemoteContentModule, TheGameVersionIsMajorDotMinorAndNamesTheStoresFolder)
{
    struct Case {
        const char* version;
        const char* gameVersion;
    };
    for (const Case c : {Case{"1.2.3", "1.2"}, Case{"2", "2"}, Case{"1.10.4", "1.10"}, Case{"3.0", "3.0"},
                         Case{"1.2.3.4", "1.2"}}) {
        Application::SetVersion(c.version);
        EXPECT_EQ(RemoteContent_Core::GameVersion(), c.gameVersion) << c.version;
        EXPECT_EQ(RemoteContent::GameDataLocation(), std::string("/google/") + c.gameVersion) << c.version;
    }
}

TEST_F(RemoteContentModule, ThePathsAndTheInstanceComeFromAModuleOfThisKindOnly)
{
    EXPECT_EQ(RemoteContent::instance(), nullptr);
    EXPECT_EQ(RemoteContent::LoadPath(), "");
    EXPECT_FALSE(RemoteContent_Core::GetBuildVersion().has_value());

    auto& other = Engine::Resources::AddAsset<OtherRemoteContent>("OtherRemoteContent");
    EXPECT_EQ(RemoteContent_Core::Instance(), &other);
    EXPECT_EQ(RemoteContent::instance(), nullptr) << "a module of another kind";

    auto& module = Engine::Resources::AddAsset<RemoteContent>("RemoteContent");
    module.loadPath = "https://store.test/content";
    module.buildPath = "/projects/game/RemoteData";
    module.BuildVersion = "0123456789abcdef";
    Application::SetVersion("1.4.2");
    EXPECT_EQ(RemoteContent::instance(), &module);
    EXPECT_EQ(RemoteContent::LoadPath(), "https://store.test/content");
    EXPECT_EQ(RemoteContent::BuildPath(), "/projects/game/RemoteData");
    EXPECT_EQ(RemoteContent_Core::GetBuildVersion(), "01234567");
    EXPECT_EQ(RemoteContent::RemoteContentAddress(),
              "https://store.test/content/" + Application::identifier() + "/google/1.4");
}

TEST_F(RemoteContentModule, DownloadingContentWithoutAModuleEndsAtOnce)
{
    EXPECT_FALSE(RunsOn(RemoteContent_Core::DownloadContentAsync({"Level6"})));
}

TEST_F(RemoteContentModule, AGroupHandleFromTheBaseIsARegisteredPlaceholderThatNeverDownloads)
{
    EXPECT_EQ(RemoteContent_Core::GetGroupHandle("Level6", true), nullptr) << "no module";
    Engine::Resources::AddAsset<RemoteContent>("RemoteContent");
    const auto handle = RemoteContent_Core::GetGroupHandle("Level6", true);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Key(), "Level6");
    EXPECT_EQ(Placeholder::Find("Level6"), handle);
    EXPECT_EQ(RemoteContent_Core::GetGroupHandle("Level6", false), handle) << "the registered one again";

    handle->Download();
    EXPECT_FALSE(RunsOn(handle->DownloadAsync())) << "ends at once";
    Frame();
    EXPECT_EQ(handle->state(), Placeholder::State::Empty);
    EXPECT_EQ(handle->downloadProgress(), 0.0f);
}

} // namespace
