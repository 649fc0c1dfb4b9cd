#include "Content/Content.h"

namespace Content {

void RegisterAll(std::optional<int> logMaskOverride)
{
    RegisterLoadHooks(logMaskOverride);
    RegisterFramework();
    RegisterSounds();
    RegisterHomeScene();
    RegisterCharacters();
    RegisterRunFlow();
}

} // namespace Content
