#include "Content/Content.h"

namespace Content {

void RegisterAll(std::optional<int> logMaskOverride)
{
    RegisterLoadHooks(logMaskOverride);
    RegisterFramework();
    RegisterHomeScene();
    RegisterCharacters();
    RegisterRunFlow();
}

} // namespace Content
