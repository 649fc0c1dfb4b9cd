#pragma once

#include "Platform/Engine/Json.h"

#include <optional>
#include <string>

namespace QVR::Core::Utils {

// The backend's pre-configuration reply; every field keeps its default when the reply lacks it or
// no reply came.
class PreConfigMetadata {
public:
    bool enableVfr = false;
    bool disableBrightData = false;
    bool disablePromo = false;
    std::string country = "UNKNOWN";
    std::optional<std::string> adConfigUrl;
    std::optional<std::string> qvAdConfigUrl;

    PreConfigMetadata() = default;
    // Reads each field whose key the reply holds; unknown keys are ignored, a reply that is no object
    // (or none at all) leaves every default.
    explicit PreConfigMetadata(const std::optional<Engine::Json>& node);

    // A boolean as is, a number when it is not zero, a text when it reads "true" in any case; anything
    // else is false.
    static bool AsBool(const Engine::Json& value);
    // A text as is, any other value in its compact JSON form; a JSON null is no text.
    static std::optional<std::string> AsText(const Engine::Json& value);
};

} // namespace QVR::Core::Utils
