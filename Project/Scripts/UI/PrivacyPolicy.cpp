/*
 * Agreeing sets the tutorial to its Run step, opens the tutorial panel, stores the consent and
 * then hides this panel. The stored values do not depend on a screen manager; only the showing and
 * hiding do.
 */
#include "Project/Scripts/UI/PrivacyPolicy.h"

#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Core/Scripts/CoreConfig.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

void PrivacyPolicy::AgreeBtn()
{
    ScreenManager* screens = ScreenManager::Instance();
    // Stored before the tutorial panel is shown, so the step is already Run if the panel reads it
    // while opening.
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Run));
    if (screens != nullptr && BasePanel::UiTutorial() != nullptr) {
        screens->ShowPanel(BasePanel::UiTutorial());
    }
    PlayerData::SetIsUiTutorialComplete(false);
    PlayerData::SetPrivacyPoilcy(1);
    if (screens != nullptr) {
        screens->HidePanel(this);
    }
}

void PrivacyPolicy::PrivacyPolicyLink() { OpenPrivacyPolicy(); }

void PrivacyPolicy::OpenPrivacyPolicy()
{
    const QVR::CoreConfig* config = QVR::CoreConfig::Instance();
    if (config == nullptr) {
        Engine::Debug::LogWarning("No core configuration: the privacy policy address is unknown");
        return;
    }
    Engine::Application::OpenURL(config->PrivacyPolicyUrl);
}
