#pragma once

#include "Platform/Engine/Color.h"

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// A surface look as the game handles it: a name, a main colour and the name of its main picture.
// The headless engine draws nothing, so a material is plain data that is copied where it is used.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color::white(),
                      std::optional<std::string> mainTexture = std::nullopt)
        : name_(std::move(name)), color_(color), mainTexture_(std::move(mainTexture))
    {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::optional<std::string>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::optional<std::string> textureName) { mainTexture_ = std::move(textureName); }

    friend bool operator==(const Material& a, const Material& b)
    {
        return a.name_ == b.name_ && a.color_ == b.color_ && a.mainTexture_ == b.mainTexture_;
    }

private:
    std::string name_;
    Color color_ = Color::white();
    std::optional<std::string> mainTexture_;
};

} // namespace Engine
