#pragma once

#include "Platform/Engine/Color.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A picture as the game handles it: a name, a size in pixels, and pixels only where the game set
// some (the headless engine draws nothing, so art known by name and size carries none). Row 0 is
// the bottom row.
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Clear for a texture without pixels and for a place outside it.
    Color GetPixel(int x, int y) const
    {
        const std::size_t at = Index(x, y);
        return at < pixels_.size() ? pixels_[at] : Color::clear();
    }
    // A place outside the texture is ignored.
    void SetPixel(int x, int y, Color color)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return;
        }
        if (pixels_.empty()) {
            pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
        }
        pixels_[Index(x, y)] = color;
    }

private:
    std::size_t Index(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return pixels_.size();
        }
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace Engine
