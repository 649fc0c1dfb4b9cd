#pragma once

#include "CrossPromotions/Scripts/IJsonParsable.h"

#include "Platform/Engine/Math.h"

#include <string>

namespace QVR::CrossPromotions {

// Where the promotion sits at one scene location: anchors and pivot as fractions, size and offset
// in canvas units.
class Placement : public IJsonParsable {
public:
    std::string name;
    Engine::Vector2 anchor = Engine::Vector2::zero();
    Engine::Vector2 size = Engine::Vector2::zero();
    Engine::Vector2 pivot = Engine::Vector2::zero();
    Engine::Vector2 position = Engine::Vector2::zero();

    void Parse(const Engine::Json& json) override;

    // {"x": .., "y": ..} or [x, y]; anything else reads (0, 0).
    static Engine::Vector2 ReadVector(const Engine::Json& json);
};

} // namespace QVR::CrossPromotions
