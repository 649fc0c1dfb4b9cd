#pragma once

#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Graphic.h"

#include <optional>

namespace Engine {

// A UI element that shows a whole texture as it is (no sprite, no fill).
class RawImage final : public Graphic {
public:
    const std::optional<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::optional<Texture2D> texture) { texture_ = std::move(texture); }

private:
    std::optional<Texture2D> texture_;
};

} // namespace Engine
