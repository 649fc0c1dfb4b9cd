/*
 * Builds the one table that ties the framework's classes to their static reset functions, so that
 * process-wide state can be put back without the caller knowing the classes. CoreState hands out a
 * layer made of a name, rows that pair a label with a ResetStatics function, and the layers it
 * rests on, here the engine's. Nothing is reset in this code: it holds function addresses, and
 * whoever walks the layer makes the calls. A row leads, for example, to
 * BackActionStacks::ResetStatics, which pops every back handler, or to AdDelegate::ResetStatics,
 * which clears its four events.
 */
#include "Core/CoreState.h"

#include "Core/Scripts/BackActionStacks.h"
#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Ads/BannerDelegate.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/DataManagement/PlayerInfo.h"
#include "Core/Scripts/Core/DataManagement/PlayerPrefsData.h"
#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"
#include "Core/Scripts/Core/Modules/FBInstant_Core.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"
#include "Core/Scripts/Core/Modules/YandexSDK_Core.h"
#include "Core/Scripts/Core/Natives/Android/ActivityCallbackListener.h"
#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"
#include "Core/Scripts/Core/Natives/Android/AppInstallsRepo.h"
#include "Core/Scripts/Core/Natives/Android/QVRWebView.h"
#include "Core/Scripts/Core/Natives/Android/QVRWebViewActivity.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/Core/Utils/ContentGroupHandle.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/QVRManager.h"

namespace QVR::Core {

// The host and its modules first, then the services and stores they use.
const Engine::ProcessState::Layer& CoreState()
{
    // Being local to the function, the table is built on the first call and not during static
    // initialization, so PlatformState() is also first asked for here at that moment. Later calls
    // skip the construction. A class that gains static state needs its own row (and include), or a
    // reset through this layer leaves its old values behind. The labels are plain text that the
    // compiler does not compare with the class beside them, so a rename has to change both.
    static const Engine::ProcessState::Layer layer{
        "Core",
        {
            {"QVRManager", &QVRManager::ResetStatics},
            {"Ads_Core", &Modules::Ads_Core::ResetStatics},
            {"AdDelegate", &Ads::AdDelegate::ResetStatics},
            {"BannerDelegate", &Ads::BannerDelegate::ResetStatics},
            {"RemoteConfig_Core", &Modules::RemoteConfig_Core::ResetStatics},
            {"RemoteContent_Core", &Modules::RemoteContent_Core::ResetStatics},
            {"ContentGroupHandle", &Utils::ContentGroupHandle::ResetStatics},
            {"CrossPromotions_Core", &Modules::CrossPromotions_Core::ResetStatics},
            {"ProxyAnalytics_Core", &Modules::ProxyAnalytics_Core::ResetStatics},
            {"EventsMuliplexer", &Analytics::EventsMuliplexer::ResetStatics},
            {"FBInstant_Core", &Modules::FBInstant_Core::ResetStatics},
            {"YandexSDK_Core", &Modules::YandexSDK_Core::ResetStatics},
            {"BackActionStacks", &BackActionStacks::ResetStatics},
            {"AsyncOperationUI", &UI::AsyncOperationUI::ResetStatics},
            {"InternetConnectivity", &Utils::InternetConnectivity::ResetStatics},
            {"NexoUtils", &Utils::NexoUtils::ResetStatics},
            {"AndroidBridge", &Natives::Android::AndroidBridge::ResetStatics},
            {"ActivityCallbackListener", &Natives::Android::ActivityCallbackListener::ResetStatics},
            {"AppInstallsRepo", &Utils::AppInstallsRepo::ResetStatics},
            {"QVRWebView", &WebView::QVRWebView::ResetStatics},
            {"QVRWebViewActivity", &WebView::QVRWebViewActivity::ResetStatics},
            {"QVPlayerPrefs", &DataManagement::QVPlayerPrefs::ResetStatics},
            {"PlayerPrefsData", &DataManagement::PlayerPrefsData::ResetStatics},
            {"PlayerInfo", &PlayerInfo::ResetStatics},
            {"QVLog", &Logging::QVLog::ResetStatics},
        },
        {&Engine::PlatformState()},
    };
    // The same object is returned by reference each time, so its address can serve as a dependency
    // of another layer, just as the engine's layer is used above.
    return layer;
}

} // namespace QVR::Core
