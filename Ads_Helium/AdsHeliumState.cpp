/*
 * Builds one process-state layer on first use, tying the ad network's static reset to its name and
 * placing it on the core layer.
 */
#include "Ads_Helium/AdsHeliumState.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "Core/CoreState.h"

namespace QVR::Ads::Helium {

const Engine::ProcessState::Layer& AdsHeliumState()
{
    static const Engine::ProcessState::Layer layer{
        "Ads_Helium",
        {
            {"AdNetwork_Helium", &AdNetwork_Helium::ResetStatics},
        },
        {&QVR::Core::CoreState()},
    };
    return layer;
}

} // namespace QVR::Ads::Helium
