#pragma once

#include "Platform/Engine/Json.h"

#include <stdexcept>
#include <string>

namespace QVR::Core::Utils {

// The framework's JSON text form of records (types with ENGINE_JSON_RECORD, and plain values).
class JsonSerializer {
public:
    JsonSerializer() = delete;

    template <typename T>
    static std::string Serialize(const T& data)
    {
        return Engine::DumpJson(Engine::JsonField::Write(data));
    }

    // A new T read from the text; text that is not JSON, or not of T's form, throws.
    template <typename T>
    static T Deserialize(const std::string& json)
    {
        std::string error;
        const Engine::Json node = Engine::ParseJson(json, &error);
        if (node.is_discarded()) {
            throw std::runtime_error("Not a JSON text: " + error);
        }
        T value{};
        Engine::JsonField::Read(node, value);
        return value;
    }
};

} // namespace QVR::Core::Utils
