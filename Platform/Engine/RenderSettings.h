#pragma once

#include "Platform/Engine/Material.h"

#include <optional>

namespace Engine {

// Scene-wide look settings the game writes; only the sky material so far. Empty in a fresh world.
class RenderSettings {
public:
    static const std::optional<Material>& skybox();
    static void SetSkybox(std::optional<Material> material);
    static void ResetStatics();

private:
    static std::optional<Material>& Skybox();
};

} // namespace Engine
