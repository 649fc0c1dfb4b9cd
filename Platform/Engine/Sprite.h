#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Texture2D.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

// A picture the UI or a 2D renderer shows: a named region of a texture and the pivot it turns
// about. Sprites are shared, immutable assets; images and level data hold them through SpriteRef,
// and two holders show the same sprite exactly when they hold the same pointer.
class Sprite {
public:
    // A sprite known by name only (design data that names its art).
    explicit Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(std::string name, Texture2D texture, Rect rect, Vector2 pivot)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot)
    {}

    // The region `rect` of `texture` (pixels), with `pivot` as a fraction of the region; the
    // sprite takes the texture's name.
    static std::shared_ptr<const Sprite> Create(const Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f})
    {
        return std::make_shared<const Sprite>(texture.name(), texture, rect, pivot);
    }

    const std::string& name() const { return name_; }
    const Texture2D& texture() const { return texture_; }
    // In texture pixels; also the size an image takes at its native size.
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

private:
    std::string name_;
    Texture2D texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Engine
