#include "Content/GameState.h"

#include "Ads_Helium/AdsHeliumState.h"
#include "Core/CoreState.h"
#include "CrossPromotions/CrossPromotionsState.h"
#include "Project/ProjectState.h"
#include "RemoteConfig/RemoteConfigState.h"
#include "RemoteContent/RemoteContentState.h"

namespace Content {

// Content itself keeps nothing past a reset: its scene and template registrations are the world's.
const Engine::ProcessState::Layer& GameState()
{
    static const Engine::ProcessState::Layer layer{
        "Content",
        {},
        {&ProjectState(), &QVR::CrossPromotions::CrossPromotionsState(), &QVR::Ads::Helium::AdsHeliumState(),
         &QVR::RemoteConfig::RemoteConfigState(), &QVR::RemoteContent::RemoteContentState(), &QVR::Core::CoreState()},
    };
    return layer;
}

} // namespace Content
