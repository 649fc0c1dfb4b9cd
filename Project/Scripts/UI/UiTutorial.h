#pragma once

#include "Project/Scripts/Core/BasePanel.h"

#include <cstdint>
#include <string>

// The first-run menu tutorial overlay. So far it carries its steps, which the bars and the menus
// read and write through PlayerData::UiTotorialState; its highlights, texts and what its OnShow
// reveals for each step come with the overlay's own work.
class UiTutorial : public BasePanel {
public:
    enum class UiTutorialState : std::int32_t {
        Run = 0,
        Map = 1,
        Level1 = 2,
        Sweetorb = 3,
        BossKill = 4,
        over = 5,
    };
};

std::string ToString(UiTutorial::UiTutorialState state);
