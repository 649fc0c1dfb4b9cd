#pragma once

#include "Project/Scripts/Core/BasePanel.h"

// The privacy-consent panel a new player must accept before the menu tutorial starts. Agreeing is
// saved at once and never asked again; showing, hiding and back do nothing of their own.
class PrivacyPolicy : public BasePanel {
public:
    // Consent given: the menu tutorial starts at its Run step and the panel goes.
    void AgreeBtn();
    // The policy in the system browser.
    void PrivacyPolicyLink();

    void OnShow() override {}
    void OnHide() override {}
    void OnBack() override {}

    // Opens the core configuration's privacy-policy address; the settings screen's link uses it too.
    static void OpenPrivacyPolicy();
};
