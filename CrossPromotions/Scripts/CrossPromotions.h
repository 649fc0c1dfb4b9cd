#pragma once

#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

namespace QVR::CrossPromotions {

class PromotionManager;

// The cross-promotion module: makes the promotion overlay under the host and hands it every scene
// location.
class CrossPromotions : public Core::Modules::CrossPromotions_Core {
public:
    // A template carrying a PromotionManager; without one the resource template "Promotions" is used.
    Engine::Prefab promotionsPrefab;
    // Hides both call-to-action labels.
    bool disableLabel = false;
    Engine::Ref<PromotionManager> promotionManager;

    void Init(QVRManager& manager) override;
    void RegisterLocation(std::optional<std::string> location) override;

protected:
    void OnLoad() override;
};

} // namespace QVR::CrossPromotions
