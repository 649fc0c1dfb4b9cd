/*
 * Supplies test ad units when the build, the enable flags and the device form allow it. Init
 * settles the permission and Create refuses units without it, so Init must come first. Units
 * already made keep asking AdsEnabled, so a later flag change still reaches them.
 */
#include "Core/Scripts/Core/Ads/Editor/AdNetwork_Editor.h"

#include "Core/Scripts/Core/Ads/Editor/EditorAdDelegate.h"

#include "Platform/Engine/Application.h"

#include <algorithm>

namespace EditorAds {

// The flags do not mix: in the editor only EnabledForEditor counts, on a device only
// EnabledForDevice.
bool AdNetwork_Editor::AdsEnabled() const
{
    if (!Engine::Application::isDebugBuild()) {
        return false;
    }
    if (EnabledForEditor && Engine::Application::isEditor()) {
        return true;
    }
    return EnabledForDevice && !Engine::Application::isEditor();
}

void AdNetwork_Editor::Init(QVR::Ads::AdManager& manager)
{
    // Cleared first, so the early return below cannot leave a permission from an earlier Init.
    canShowAds_ = false;
    if (!Engine::Application::isDebugBuild()) {
        return;
    }
    adManager = &manager;
    networkName = AD_NETWORK;
    const auto form = QVR::QVRManager::DeviceForm();
    // An empty device list matches no form, so no units are made.
    canShowAds_ = AdsEnabled() && std::find(EnableAdsForDeviceType.begin(), EnableAdsForDeviceType.end(), form) !=
                                      EnableAdsForDeviceType.end();
}

std::shared_ptr<QVR::Core::Ads::AdDelegate> AdNetwork_Editor::Create(bool rewarded)
{
    if (!canShowAds_) {
        return nullptr;
    }
    // Captured as a Ref instead of a raw this: once it yields null, the unit reports not ready.
    const Engine::Ref<AdNetwork_Editor> self(this);
    return std::make_shared<EditorAdDelegate>(
        [self] {
            const AdNetwork_Editor* network = self.get();
            return network != nullptr && network->AdsEnabled();
        },
        rewarded);
}

std::shared_ptr<QVR::Core::Ads::AdDelegate>
AdNetwork_Editor::CreateInterstitialDelegate(const QVR::Ads::AdDelegateMetadata*)
{
    return Create(false);
}

std::shared_ptr<QVR::Core::Ads::AdDelegate>
AdNetwork_Editor::CreateRewardedDelegate(const QVR::Ads::AdDelegateMetadata*)
{
    return Create(true);
}

} // namespace EditorAds
