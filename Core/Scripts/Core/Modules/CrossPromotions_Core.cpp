#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"

namespace QVR::Core::Modules {

bool CrossPromotions_Core::Enabled = true;
std::optional<std::string> CrossPromotions_Core::locationToBeApplied;
Engine::Ref<CrossPromotions_Core> CrossPromotions_Core::instance_;

void CrossPromotions_Core::ResetStatics()
{
    Enabled = true;
    locationToBeApplied.reset();
}

CrossPromotions_Core* CrossPromotions_Core::Instance() { return instance_.get(); }

void CrossPromotions_Core::SetInstance(CrossPromotions_Core* instance) { instance_.Reset(instance); }

void CrossPromotions_Core::RegisterSceneLocation(std::optional<std::string> location)
{
    locationToBeApplied = location;
    if (CrossPromotions_Core* instance = Instance(); instance != nullptr && Enabled) {
        instance->RegisterLocation(std::move(location));
    }
}

void CrossPromotions_Core::SetEnable(bool enable)
{
    if (enable) {
        Enabled = true;
        RegisterSceneLocation(locationToBeApplied);
        return;
    }
    // Must run while Enabled is still true; with the flag cleared first, the module would never be
    // told to drop its location.
    RegisterSceneLocation(std::nullopt);
    Enabled = false;
}

} // namespace QVR::Core::Modules
