#include "CrossPromotions/CrossPromotionsState.h"

#include "Core/CoreState.h"
#include "CrossPromotions/Scripts/MetadataFetchService.h"
#include "CrossPromotions/Scripts/PromotionManager.h"

namespace QVR::CrossPromotions {

const Engine::ProcessState::Layer& CrossPromotionsState()
{
    static const Engine::ProcessState::Layer layer{
        "CrossPromotions",
        {
            {"PromotionManager", &PromotionManager::ResetStatics},
            {"MetadataFetchService", &MetadataFetchService::Reset},
        },
        {&QVR::Core::CoreState()},
    };
    return layer;
}

} // namespace QVR::CrossPromotions
