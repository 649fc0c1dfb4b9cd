/*
 * Switches a module on in Init, and runs OnLoad from OnEnable only when isEnabled is already set.
 */
#include "Core/Scripts/Core/Modules/Module.h"

namespace QVR::Core::Modules {

void Module::Init(QVRManager& manager)
{
    (void)manager;
    isEnabled = true;
}

void Module::OnEnable()
{
    if (isEnabled) {
        OnLoad();
    }
}

} // namespace QVR::Core::Modules
