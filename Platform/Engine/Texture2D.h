#pragma once

#include <string>
#include <utility>

namespace Engine {

// A picture as the game handles it: a name and a size in pixels. The headless engine draws
// nothing, so no pixel data is kept.
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
