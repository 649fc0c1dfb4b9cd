#include "CrossPromotions/Scripts/CrossPromotions.h"

#include "CrossPromotions/Scripts/PromotionManager.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"

namespace QVR::CrossPromotions {

void CrossPromotions::OnLoad() { SetInstance(this); }

void CrossPromotions::Init(QVRManager& manager)
{
    CrossPromotions_Core::Init(manager);
    PromotionManager* overlay = Engine::World::FindObjectOfType<PromotionManager>(true);
    if (overlay == nullptr) {
        const std::string name = !promotionsPrefab.name.empty() ? promotionsPrefab.name : "Promotions";
        if (Engine::GameObject* copy = Engine::Resources::Instantiate(name, &manager.transform())) {
            overlay = copy->GetComponent<PromotionManager>();
            if (overlay == nullptr && promotionsPrefab.name.empty()) {
                overlay = &copy->AddComponent<PromotionManager>();
            }
        }
    }
    if (overlay == nullptr) {
        Engine::Debug::LogError("CrossPromotions: no promotion overlay could be made from \"" +
                                (promotionsPrefab.name.empty() ? std::string("Promotions") : promotionsPrefab.name) +
                                "\"");
        return;
    }
    promotionManager.Reset(overlay);
    overlay->promoConfig.Reset(this);
    overlay->Init();
}

void CrossPromotions::RegisterLocation(std::optional<std::string> location)
{
    Core::Logging::QVLog::QVR.Log("Current Location " + location.value_or(""));
    if (promotionManager) {
        promotionManager->RegisterSceneLocation(std::move(location));
    }
}

} // namespace QVR::CrossPromotions
