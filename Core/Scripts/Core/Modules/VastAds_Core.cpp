#include "Core/Scripts/Core/Modules/VastAds_Core.h"

#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/QVRManager.h"

namespace QVR::Core::Modules {

Engine::Ref<VastAds_Core> VastAds_Core::instance_;

namespace {
RC_Variable<bool>& ShowForPeersVar() { return RC_Variable<bool>::Get("show_vfrads_for_brightdata_peers"); }
[[maybe_unused]] const bool variableMade = (ShowForPeersVar(), true);
} // namespace

VastAds_Core* VastAds_Core::Instance() { return instance_.get(); }

void VastAds_Core::SetInstance(VastAds_Core* instance) { instance_.Reset(instance); }

bool VastAds_Core::CanShowAds(const std::optional<std::string>& location)
{
    if (ProxyAnalytics_Core::IsActivePeer() && !ShowForPeersVar().Value(true)) {
        return false;
    }
    if (!QVRManager::IsTV()) {
        return false;
    }
    VastAds_Core* module = Instance();
    return module != nullptr && module->isEnabled && module->IsAdAvailable(location);
}

bool VastAds_Core::ShouldDisablePromos(const std::optional<std::string>& location)
{
    VastAds_Core* module = Instance();
    return module != nullptr && CanShowAds(location) && module->IsSingleViewOnScreen(location);
}

void VastAds_Core::RegisterSceneLocation(std::optional<std::string> location)
{
    VastAds_Core* module = Instance();
    if (module == nullptr) {
        return;
    }
    module->currentLocation = location;
    if (location && CanShowAds(location)) {
        module->ShowAd(location);
    } else {
        module->CloseAd();
    }
}

void VastAds_Core::ResumeAds() { RegisterSceneLocation(QVRManager::CurrentSceneLocation()); }

} // namespace QVR::Core::Modules
