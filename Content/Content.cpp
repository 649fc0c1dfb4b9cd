#include "Content/Content.h"

#include "Content/Pickups/Pickups.h"

namespace Content {

void RegisterAll(std::optional<int> logMaskOverride)
{
    RegisterLoadHooks(logMaskOverride);
    RegisterFramework();
    RegisterSounds();
    RegisterHomeScene();
    RegisterCharacters();
    RegisterAbilities();
    RegisterPickups();
    RegisterRunFlow();
}

} // namespace Content
