#pragma once

#include "Project/Scripts/Core/BasePanel.h"

// The privacy-consent panel a new player must accept; showing, hiding and back do nothing. The
// agree button and the policy link come with the consent's own work.
class PrivacyPolicy : public BasePanel {};
