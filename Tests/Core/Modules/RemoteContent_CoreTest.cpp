/*
 * Checks two static queries of the remote-content module: whether remote content is enabled, and
 * whether a scene name counts as in-built. Without a loaded module asset both answer false.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

#include "Platform/Engine/Resources.h"

#include <string>
#include <vector>

namespace {

using QVR::Core::Modules::RemoteContent_Core;

class ListedRemoteContent : public RemoteContent_Core {
public:
    // Must be overridden to create the asset; co_return makes the empty body a coroutine that
    // finishes without downloading.
    Engine::Routine DownloadContent(std::vector<std::string>) override { co_return; }
};

class RemoteContentCore : public Testing::EngineFixture {};

TEST_F(RemoteContentCore, WithoutAModuleRemoteContentIsOffAndNoSceneIsInBuilt)
{
    EXPECT_FALSE(RemoteContent_Core::IsEnabled());
    EXPECT_FALSE(RemoteContent_Core::IsInBuiltScene("Home"));
    auto& module = Engine::Resources::AddAsset<ListedRemoteContent>("RemoteContent");
    EXPECT_TRUE(RemoteContent_Core::IsEnabled());
    module.enableRemoteContent = false;
    EXPECT_FALSE(RemoteContent_Core::IsEnabled());
}

TEST_F(RemoteContentCore, AnInBuiltEntryIsTheSceneItsFileNameOrAPathEndingInItsFileName)
{
    auto& module = Engine::Resources::AddAsset<ListedRemoteContent>("RemoteContent");
    module.InBuiltScenes = {"Level1", "Village.scene", "Assets/Scenes/Home.scene", "Forest/Extra.scene",
                            "Assets/Scenes/MyPalace.scene"};
    struct Case {
        const char* scene;
        bool inBuilt;
    };
    // "Home" matches because a path ends in "/Home.scene". "Palace" fails although a path ends in
    // "Palace.scene", since the file is MyPalace. "Forest" is only a folder, and "Home.scene"
    // already carries the extension that the lookup adds.
    for (const Case c : {Case{"Level1", true}, Case{"Village", true}, Case{"Home", true}, Case{"Forest", false},
                         Case{"Palace", false}, Case{"Level", false}, Case{"Home.scene", false}}) {
        EXPECT_EQ(RemoteContent_Core::IsInBuiltScene(c.scene), c.inBuilt) << c.scene;
    }
}

} // namespace
