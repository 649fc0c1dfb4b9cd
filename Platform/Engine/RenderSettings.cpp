/*
 * Holds one optional sky material for the process, reached by reader and writer through Skybox.
 */
#include "Platform/Engine/RenderSettings.h"

#include "Platform/Engine/World.h"

namespace Engine {

std::optional<Material>& RenderSettings::Skybox()
{
    static std::optional<Material> skybox;
    // Registers once, on first use; the hook empties the optional, so a world reset drops the
    // material.
    static const bool registered = (World::AddResetHook([] { skybox.reset(); }), true);
    (void)registered;
    return skybox;
}

const std::optional<Material>& RenderSettings::skybox() { return Skybox(); }

void RenderSettings::SetSkybox(std::optional<Material> material) { Skybox() = std::move(material); }

} // namespace Engine
