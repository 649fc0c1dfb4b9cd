/*
 * Binds the class's static reference to a variable fetched by name.
 */
#include "Project/Scripts/Core/RC_Manager.h"

QVR::Core::Modules::RC_Variable<int>& RC_Manager::interstitial_level =
    QVR::Core::Modules::RC_Variable<int>::Get("interstitial_level");
