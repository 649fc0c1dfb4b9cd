/*
 * Holds one optional sky material for the process; skybox() returns a reference to that slot, so
 * later changes show through it.
 */
#include "Platform/Engine/RenderSettings.h"

namespace Engine {

std::optional<Material>& RenderSettings::Skybox()
{
    static std::optional<Material> skybox;
    return skybox;
}

void RenderSettings::ResetStatics() { Skybox().reset(); }

const std::optional<Material>& RenderSettings::skybox() { return Skybox(); }

void RenderSettings::SetSkybox(std::optional<Material> material) { Skybox() = std::move(material); }

} // namespace Engine
