#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of the cross-promotion module. The host forwards every scene location here; the concrete
// module publishes itself from its load hook, and until then the entry points only remember the
// location.
class CrossPromotions_Core : public Module {
public:
    static CrossPromotions_Core* Instance();
    static bool Enabled;
    static std::optional<std::string> locationToBeApplied;

    static void RegisterSceneLocation(std::optional<std::string> location);
    static void SetEnable(bool enable);

    virtual void RegisterLocation(std::optional<std::string> location) = 0;
    static void ResetStatics();

protected:
    static void SetInstance(CrossPromotions_Core* instance);

private:
    static Engine::Ref<CrossPromotions_Core> instance_;
};

} // namespace QVR::Core::Modules
