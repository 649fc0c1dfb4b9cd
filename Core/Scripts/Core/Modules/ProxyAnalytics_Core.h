#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of a residential-proxy peer SDK module with a consent dialog. Without a concrete module the
// device is no peer and the dialog never shows.
class ProxyAnalytics_Core : public Module {
public:
    static constexpr const char* ConsentShowCountKey = "ProxyAnalytics_Core_ConsentShowCount";

    // Asset data.
    Engine::Ref<Engine::GameObject> externalConsent;
    bool overrideTitle = true;

    // While true the back key does nothing.
    static inline bool IsDialogBoxShowing = false;
    // Filled by a concrete module; none otherwise.
    static inline std::optional<std::string> CurrentCountryCode;

    static inline Engine::Event<> OnConsentBoxVisible;
    static inline Engine::Event<> OnConsentBoxHidden;
    static inline Engine::Event<bool> OnProxyOptInStatus;

    static ProxyAnalytics_Core* Instance();

    static bool IsActivePeer();
    static bool IsEnabled();
    static bool OverrideTitle();
    // The preferences counter; writing does not flush.
    static int ConsentShowCount();
    static void SetConsentShowCount(int count);

    // The module's consent dialog inside the please-wait overlay on the host.
    static Engine::Routine ShowDialogBoxAsync(std::string agreeText, std::string disagreeText);
    static Engine::Routine PeerOptOutAsync();
    static void ProxyOptInStatus(bool status);
    static void ResetStatics();

protected:
    virtual Engine::Routine OnShowDialogboxAsync(std::string agreeText, std::string disagreeText) = 0;
    virtual Engine::Routine OnPeerOptOutAsync() = 0;
    virtual bool IsActivePeer_() = 0;

    static void SetInstance(ProxyAnalytics_Core* instance);

private:
    static void TriggerOnConsentBoxVisible();
    static void TriggerOnConsentBoxHidden();

    static Engine::Ref<ProxyAnalytics_Core> instance_;
};

} // namespace QVR::Core::Modules
