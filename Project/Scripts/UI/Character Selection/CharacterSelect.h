#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The character list with the avatars and ability upgrades (Home group, both bars). So far it
// carries the two calls the framework makes on it; the options, avatars, showcase and upgrades come
// with the character screen's own work, and with them what these calls wire up and release.
class CharacterSelect : public BaseScreen {
public:
    // The Home group became active: the entries get their click listeners.
    void OnGroupActive();
    // Before a level loads: the entries drop their listeners and showcase models.
    void CleanUp();
};
