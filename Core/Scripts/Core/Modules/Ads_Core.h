#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of the ads module and the one way the rest of the system reaches ads. The concrete module
// publishes itself in its Init; until then no banner is known, so a scene location only hides.
class Ads_Core : public Module {
public:
    static Ads_Core* Instance();

    // Shows or hides the banner for a scene location; called by the host after cross promotion.
    static void RegisterSceneLocation(std::optional<std::string> location);

protected:
    static void SetInstance(Ads_Core* instance);

private:
    static Engine::Ref<Ads_Core> instance_;
};

} // namespace QVR::Core::Modules
