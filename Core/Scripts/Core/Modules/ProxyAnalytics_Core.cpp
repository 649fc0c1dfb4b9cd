#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"

#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/PlayerPrefs.h"

#include <utility>

namespace QVR::Core::Modules {

Engine::Ref<ProxyAnalytics_Core> ProxyAnalytics_Core::instance_;

namespace {

constexpr float OverlayTimeLimit = 5.0f;

// Clears the showing flag however the dialog routine ends: a routine stopped early (its host gone)
// must not leave the back key dead.
class ShowingFlag {
public:
    ShowingFlag() = default;
    ShowingFlag(const ShowingFlag&) = delete;
    ShowingFlag& operator=(const ShowingFlag&) = delete;
    ~ShowingFlag() { ProxyAnalytics_Core::IsDialogBoxShowing = false; }
};

Engine::Transform* HostTransform()
{
    QVRManager* host = QVRManager::Instance();
    return host != nullptr ? &host->transform() : nullptr;
}

} // namespace

void ProxyAnalytics_Core::ResetStatics()
{
    IsDialogBoxShowing = false;
    CurrentCountryCode.reset();
    OnConsentBoxVisible.Clear();
    OnConsentBoxHidden.Clear();
    OnProxyOptInStatus.Clear();
}

ProxyAnalytics_Core* ProxyAnalytics_Core::Instance() { return instance_.get(); }

void ProxyAnalytics_Core::SetInstance(ProxyAnalytics_Core* instance) { instance_.Reset(instance); }

bool ProxyAnalytics_Core::IsActivePeer()
{
    ProxyAnalytics_Core* module = Instance();
    // The module is asked only while it is enabled; a disabled one counts as no peer.
    return module != nullptr && module->isEnabled && module->IsActivePeer_();
}

bool ProxyAnalytics_Core::IsEnabled()
{
    const ProxyAnalytics_Core* module = Instance();
    return module != nullptr && module->isEnabled;
}

bool ProxyAnalytics_Core::OverrideTitle()
{
    const ProxyAnalytics_Core* module = Instance();
    return module != nullptr && module->overrideTitle;
}

int ProxyAnalytics_Core::ConsentShowCount() { return Engine::PlayerPrefs::GetInt(ConsentShowCountKey, 0); }

void ProxyAnalytics_Core::SetConsentShowCount(int count) { Engine::PlayerPrefs::SetInt(ConsentShowCountKey, count); }

Engine::Routine ProxyAnalytics_Core::ShowDialogBoxAsync(std::string agreeText, std::string disagreeText)
{
    ProxyAnalytics_Core* module = Instance();
    if (module == nullptr) {
        co_return;
    }
    TriggerOnConsentBoxVisible();
    const ShowingFlag showing;
    co_await Engine::NextFrame{};
    if ((module = Instance()) != nullptr) {
        co_await UI::AsyncOperationUI::Show(module->OnShowDialogboxAsync(std::move(agreeText), std::move(disagreeText)),
                                            HostTransform(), OverlayTimeLimit)
            .Run();
    }
    co_await Engine::NextFrame{};
    TriggerOnConsentBoxHidden();
}

Engine::Routine ProxyAnalytics_Core::PeerOptOutAsync()
{
    ProxyAnalytics_Core* module = Instance();
    if (module == nullptr) {
        co_return;
    }
    co_await UI::AsyncOperationUI::Show(module->OnPeerOptOutAsync(), HostTransform(), OverlayTimeLimit).Run();
}

void ProxyAnalytics_Core::ProxyOptInStatus(bool status) { OnProxyOptInStatus.Invoke(status); }

void ProxyAnalytics_Core::TriggerOnConsentBoxVisible()
{
    // Listeners run before the count and the flag change: at the first show they still read a
    // count of 0, and 1 is stored after them.
    OnConsentBoxVisible.Invoke();
    SetConsentShowCount(ConsentShowCount() + 1);
    IsDialogBoxShowing = true;
    // Flushed now so that the new count is kept even if the app ends while the dialog is open.
    Engine::PlayerPrefs::Save();
}

void ProxyAnalytics_Core::TriggerOnConsentBoxHidden()
{
    // Listeners run while IsDialogBoxShowing is still true; it drops only after they return.
    OnConsentBoxHidden.Invoke();
    IsDialogBoxShowing = false;
}

} // namespace QVR::Core::Modules
