#pragma once

#include "Core/Scripts/Core/Modules/RC_Variable.h"

// The game's remote-configuration variables, taken at static initialisation. Readers pass their
// default at each read.
class RC_Manager {
public:
    RC_Manager() = delete;

    // "interstitial_level": story index from which interstitials are preloaded (read with 0).
    static QVR::Core::Modules::RC_Variable<int>& interstitial_level;
};
