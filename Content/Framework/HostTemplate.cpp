#include "Content/Content.h"

#include "Analytics_Android/Scripts/AnalyticsManager.h"
#include "Analytics_Solar/Scripts/SolarImpl.h"

#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/UI/Dialogbox.h"
#include "Core/Scripts/CoreConfig.h"
#include "CrossPromotions/Scripts/CrossPromotions.h"
#include "CrossPromotions/Scripts/PromotionManager.h"
#include "Core/Scripts/QVRManager.h"
#include "RemoteConfig/Scripts/RemoteConfig.h"
#include "RemoteContent/Scripts/RemoteContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/VideoPlayer.h"

#include <string>

namespace Content {

namespace {

// A module asset is loaded once per world, when the host template first references it.
template <typename T>
T& LoadModule(const std::string& name)
{
    if (T* loaded = Engine::Resources::Load<T>(name)) {
        return *loaded;
    }
    return Engine::Resources::AddAsset<T>(name);
}

// The promotion overlay: a tappable "Video" that plays the promoted game's clip (or shows its
// picture), with the two call-to-action labels.
void RegisterPromotions()
{
    Engine::Resources::RegisterTemplate("Promotions", []() -> Engine::GameObject& {
        auto& root = Engine::GameObject::Create("Promotions");
        Engine::RectTransform::Of(root).Stretch();
        auto& video = Engine::GameObject::Create("Video", &root.transform());
        auto& player = video.AddComponent<Engine::VideoPlayer>();
        player.isLooping = true;
        video.AddComponent<Engine::RawImage>();
        video.AddComponent<Engine::Button>();
        for (const char* label : {"CTA_Ad", "CTA_Play"}) {
            auto& text = Engine::GameObject::Create(label, &video.transform()).AddComponent<Engine::Text>();
            text.SetText(std::string(label) == "CTA_Ad" ? "Ad" : "Play");
        }
        return root;
    });
}

} // namespace

// The scenes that ship with the app; the other worlds come from the content store. The store's
// address is the player's (or a test's) to give.
QVR::RemoteContent::RemoteContent& RemoteContentModule()
{
    const bool fresh = Engine::Resources::Load<QVR::RemoteContent::RemoteContent>("RemoteContent") == nullptr;
    auto& module = LoadModule<QVR::RemoteContent::RemoteContent>("RemoteContent");
    if (fresh) {
        module.BuildVersion = "c0ntent-1.0";
        // The home, the first world and every story level.
        module.InBuiltScenes = {"Scenes/Home.scene", "Scenes/Village.scene"};
        for (const std::string& scene : StoryLevelScenes()) {
            module.InBuiltScenes.push_back("Scenes/" + scene + ".scene");
        }
    }
    return module;
}

QVR::CoreConfig& CoreConfigModule() { return LoadModule<QVR::CoreConfig>("CoreConfig"); }

namespace {

// The framework dialog's template: a panel with the message and the two buttons.
Engine::GameObject& BuildDialogbox()
{
    auto& root = Engine::GameObject::Create("Dialogbox");
    Engine::RectTransform::Of(root).Stretch();
    auto& panel = Engine::GameObject::Create("panel", &root.transform());
    panel.AddComponent<Engine::Image>();
    Engine::GameObject::Create("message", &panel.transform()).AddComponent<Engine::Text>();
    for (const char* name : {"ok", "cancel"}) {
        auto& button = Engine::GameObject::Create(name, &panel.transform());
        button.AddComponent<Engine::Image>();
        button.AddComponent<Engine::Button>();
        Engine::GameObject::Create("Text", &button.transform()).AddComponent<Engine::Text>();
    }
    return root;
}

} // namespace

void RegisterFramework()
{
    RegisterPromotions();
    // The please-wait overlay's dot and the framework dialog.
    Engine::Resources::AddTexture(Engine::Texture2D("dot", 48, 48));
    Engine::Resources::RegisterTemplate(QVR::Core::UI::Dialogbox::DefaultTemplate, &BuildDialogbox);
    Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
        auto& root = Engine::GameObject::Create("QVRManager");
        // The framework's overlays sit on the host's own canvas, laid out for a 1080 x 1920 screen.
        auto& canvas = Engine::GameObject::Create("Canvas", &root.transform());
        canvas.AddComponent<Engine::Canvas>().SetSortingOrder(100);
        canvas.AddComponent<Engine::GraphicRaycaster>();
        auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
        scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        auto& host = root.AddComponent<QVR::QVRManager>();
        // The host's module list, in start-up order.
        host.modules.emplace_back(&CoreConfigModule());
        host.modules.emplace_back(&LoadModule<QVR::RemoteConfig::RemoteConfig>("RemoteConfig"));
        host.modules.emplace_back(&RemoteContentModule());
        host.modules.emplace_back(&AdsModule());
        host.modules.emplace_back(&LoadModule<QVR::Analytics::SolarImpl>("SolarImpl"));
        host.modules.emplace_back(&LoadModule<com::quorvel::analytics::android::AnalyticsManager>("AnalyticsManager"));
        host.modules.emplace_back(&LoadModule<QVR::CrossPromotions::CrossPromotions>("CrossPromotions"));
        return root;
    });
}

} // namespace Content
