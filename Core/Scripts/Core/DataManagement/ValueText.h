#pragma once

#include "Platform/Engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QVR::Core::DataManagement {

// Reads values back from the texts the data sources store. The forms are the standard ones: spaces
// around the value are ignored, integers take an optional sign and decimal digits only and must fit
// the type, real numbers also take a fraction, an exponent, "NaN" and "Infinity", and booleans are
// "True" or "False" in any letter case.
class ValueText {
public:
    ValueText() = delete;

    static std::optional<bool> ParseBool(const std::string& text);
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<std::int64_t> ParseLong(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);
    static std::optional<double> ParseDouble(const std::string& text);

    // The stored JSON text's node; when there is none or it is not JSON, the default text's node; a
    // null node when neither gives one.
    static Engine::Json JsonNode(const std::optional<std::string>& stored,
                                 const std::optional<std::string>& defaultText);
};

} // namespace QVR::Core::DataManagement
