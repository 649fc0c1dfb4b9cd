#pragma once

#include "Project/Scripts/Core/BasePanel.h"

// The panel that presents a character freed by a boss level, before the level-complete screen.
// So far it carries its hiding rule: whoever deactivates it, it leaves the framework's shown panels.
// Its text, showcase model and continue button come with the story screens' own work.
class CharacterRelease : public BasePanel {
public:
    void OnHide() override;
};
