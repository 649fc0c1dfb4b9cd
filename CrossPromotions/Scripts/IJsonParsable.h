#pragma once

#include "Platform/Engine/Json.h"

namespace QVR::CrossPromotions {

// An entry of the promotion catalogue that reads itself from its JSON object.
class IJsonParsable {
public:
    virtual ~IJsonParsable() = default;
    virtual void Parse(const Engine::Json& json) = 0;
};

} // namespace QVR::CrossPromotions
