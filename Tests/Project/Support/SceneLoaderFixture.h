#pragma once

#include "Project/Support/ScreensFixture.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"
#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"

#include <cstdint>
#include <string>

namespace Testing {

// The home user interface on the main menu, online, with the scenes a run loads: "Level1" and
// "Village" ship with the app, "Forest" comes in the content group "Level6" once remote content is
// on. The connectivity probe asks a loopback server, so the device stays online until a test
// takes it offline.
class SceneLoaderFixture : public ScreensFixture {
protected:
    static constexpr std::int64_t ForestBytes = 100 * 1024;

    void SetUp() override
    {
        ScreensFixture::SetUp();
        server.server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
        StartServer();
        QVR::Core::Utils::InternetConnectivity::SetProbeAddress(server.Url("/"));
        for (const char* scene : {"Home", "Level1", "Village", "Forest"}) {
            Engine::SceneManager::RegisterScene(scene,
                                                [scene] { Engine::GameObject::Create(std::string(scene) + "Root"); });
        }
        StartOnline();
        log.Clear();
    }

    // The remote-content module with the app's own scenes, started on the host, and the world
    // scenes in the catalogue: a download of "Level6" takes `downloadFrames` frames.
    QVR::RemoteContent::RemoteContent& EnableRemoteContent(int downloadFrames = 100)
    {
        using Engine::AddressableAssets::AssetCatalog;
        AssetCatalog::RegisterGroup("Level6", ForestBytes);
        AssetCatalog::RegisterScene("Forest", "Forest", "Level6");
        AssetCatalog::RegisterScene("Village", "Village");
        AssetCatalog::SetDownloadSpeed(ForestBytes / downloadFrames);
        auto& module = Engine::Resources::AddAsset<QVR::RemoteContent::RemoteContent>("RemoteContent");
        module.InBuiltScenes = {"Assets/Scenes/Home.scene", "Level1"};
        module.Init(*QVR::QVRManager::Instance());
        Frames(2);
        return module;
    }

    void GoOffline()
    {
        using QVR::Core::Utils::InternetConnectivity;
        // A host other than this machine fails at once, so every later probe agrees.
        InternetConnectivity::SetProbeAddress("https://offline.invalid/");
        InternetConnectivity::SetIsConnected(false);
        Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }

    void GoOnline()
    {
        using QVR::Core::Utils::InternetConnectivity;
        InternetConnectivity::SetProbeAddress(server.Url("/"));
        InternetConnectivity::SetIsConnected(true);
        Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    bool DialogShown() const { return dialog->gameObject().activeInHierarchy() && popUp->activeSelf(); }
    std::string DialogTitle() const { return dialog->title->text(); }
    std::string DialogMessage() const { return dialog->message->text(); }
    std::string DialogButton() const { return dialog->defaultBtnText->text(); }
    std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene().name(); }

    // Switches and steps until the switch has ended.
    void ShowAndSettle(BaseScreen* screen)
    {
        manager->SetScreen(screen);
        for (int i = 0; i < 100 && manager->IsSwitching(); ++i) {
            Frame();
        }
    }
};

} // namespace Testing
