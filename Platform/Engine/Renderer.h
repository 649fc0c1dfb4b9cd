#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"

namespace Engine {

// What draws an object: here only the material it draws with. Materials are plain values, so the
// renderer holds its own copy; changing it changes this object's look alone.
class Renderer : public Component {
public:
    const Material& material() const { return material_; }
    Material& material() { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    Material material_;
};

} // namespace Engine
