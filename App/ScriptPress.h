#pragma once

#include <string>

namespace App {

// A script's press, as a finger meets the screen: nothing at the path, or the control that took
// the press, or why it could not count (inactive, disabled, not interactable, interaction off
// under a canvas group, covered by the dialog, the loading screen or a panel).
struct ScriptPress {
    bool found = false;
    bool counted = false;
    std::string reason; // why a found control did not count; empty when it did

    static ScriptPress At(const std::string& path);
};

} // namespace App
