#include "Content/Content.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/Ads/Editor/AdNetwork_Editor.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Resources.h"

namespace Content {

namespace {

template <typename T>
T& Asset(const std::string& name, bool& fresh)
{
    if (T* loaded = Engine::Resources::Load<T>(name)) {
        fresh = false;
        return *loaded;
    }
    fresh = true;
    return Engine::Resources::AddAsset<T>(name);
}

} // namespace

// The ads module with its two networks: the test network of debug builds and, last so that the
// waterfall tries it first, the ad mediation SDK's. A banner sits at the bottom of the menus and the
// result screens.
QVR::Ads::AdManager& AdsModule()
{
    using Position = QVR::Core::Ads::BannerDelegate::Position;
    bool fresh = false;
    auto& manager = Asset<QVR::Ads::AdManager>("AdManager", fresh);
    if (!fresh) {
        return manager;
    }
    bool unused = false;
    auto& helium = Asset<QVR::Ads::Helium::AdNetwork_Helium>("AdNetwork_Helium", unused);
    helium.InterstitialPlacement = "Interstitial_Main";
    helium.RewardedPlacement = "Rewarded_Main";
    helium.BannerPlacement = "Banner_Main";
    helium.bannerAds = true;
    helium.bannerMetaDatas = {{"MainMenu", Position::BottomCenter},
                              {"PauseMenu", Position::BottomCenter},
                              {"LevelComplete", Position::BottomCenter},
                              {"LevelFailed", Position::BottomCenter}};
    helium.SetGDPR = true;
    helium.SetUserConsent = true;
    auto& editor = Asset<EditorAds::AdNetwork_Editor>("AdNetwork_Editor", unused);
    editor.EnabledForEditor = true;
    editor.EnabledForDevice = true;
    editor.EnableAdsForDeviceType = {QVR::QVRManager::DeviceFormType::Mobile, QVR::QVRManager::DeviceFormType::Desktop};
    manager.AdNetworks = {Engine::Ref<QVR::Ads::AdNetwork>(&editor), Engine::Ref<QVR::Ads::AdNetwork>(&helium)};
    return manager;
}

} // namespace Content
