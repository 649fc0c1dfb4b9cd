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

    // A new T read from the text; text that is not JSON, or not of T's form, throws. With
    // `expandVariables` the document's "jsonVariables" are expanded first.
    template <typename T>
    static T Deserialize(const std::string& json, bool expandVariables = false)
    {
        Engine::Json node = ParseText(json);
        if (expandVariables) {
            node = ExpandVariables(node);
        }
        T value{};
        Engine::JsonField::Read(node, value);
        return value;
    }
    // Fills the existing target from the text; members the text lacks keep their values.
    template <typename T>
    static void Deserialize(const std::string& json, T& target)
    {
        Engine::JsonField::Read(ParseText(json), target);
    }

    // The JSON object form of the data.
    template <typename T>
    static Engine::Json Parse(const T& data)
    {
        return Engine::JsonField::Write(data);
    }
    // Sets every member of the data's object form on the target, replacing members of the same name.
    template <typename T>
    static void AppendData(Engine::Json& target, const T& data)
    {
        const Engine::Json members = Parse(data);
        if (!members.is_object()) {
            throw std::runtime_error("AppendData: the data is not a JSON object");
        }
        for (const auto& [name, value] : members.items()) {
            target[name] = value;
        }
    }

    // The document with every "{name}" (or its own delimiters) replaced by its variable from the
    // "jsonVariables" member, marked "expanded" so a second expansion does nothing. Each value goes in
    // escaped as JSON string text, so a quote or backslash in it can neither break the document nor
    // add members. The given document is left as it was. A result that is no JSON object throws.
    static Engine::Json ExpandVariables(const Engine::Json& json);

private:
    static Engine::Json ParseText(const std::string& json)
    {
        std::string error;
        Engine::Json node = Engine::ParseJson(json, &error);
        if (node.is_discarded()) {
            throw std::runtime_error("Not a JSON text: " + error);
        }
        return node;
    }
};

} // namespace QVR::Core::Utils
