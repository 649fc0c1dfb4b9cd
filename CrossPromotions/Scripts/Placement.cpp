/*
 * Reads a placement's name and its four vectors from JSON, turning missing or mistyped values into
 * empty text or zero instead of failing.
 */
#include "CrossPromotions/Scripts/Placement.h"

namespace QVR::CrossPromotions {

namespace {

float Number(const Engine::Json& json) { return json.is_number() ? json.get<float>() : 0.0f; }

std::string TextOf(const Engine::Json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

Engine::Vector2 Placement::ReadVector(const Engine::Json& json)
{
    if (json.is_object()) {
        const auto x = json.find("x");
        const auto y = json.find("y");
        // Each coordinate falls back on its own: {"x": 0.5} reads (0.5, 0).
        return {x != json.end() ? Number(*x) : 0.0f, y != json.end() ? Number(*y) : 0.0f};
    }
    // Elements past the second are ignored, so [1, 2, 3] reads (1, 2), while [1] falls through to
    // (0, 0).
    if (json.is_array() && json.size() >= 2) {
        return {Number(json[0]), Number(json[1])};
    }
    return Engine::Vector2::zero();
}

void Placement::Parse(const Engine::Json& json)
{
    name = TextOf(json, "name");
    const auto vector = [&json](const char* key) {
        const auto it = json.find(key);
        return it != json.end() ? ReadVector(*it) : Engine::Vector2::zero();
    };
    anchor = vector("anchor");
    size = vector("size");
    pivot = vector("pivot");
    position = vector("position");
}

} // namespace QVR::CrossPromotions
