#pragma once

#include "Platform/Engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::RemoteConfig {

// The fetched configuration: keys in the order the server sent them, each with a JSON value.
// Typed getters convert what fits and answer the default for anything else (a missing key, a
// value of another kind, a number out of range); a text value that spells a number or a boolean
// converts, since configuration consoles often store everything as text.
class RuntimeConfig {
public:
    RuntimeConfig() = default;
    // `values` must be a JSON object.
    explicit RuntimeConfig(Json values);

    bool HasKey(const std::string& key) const;
    std::vector<std::string> GetKeys() const;

    // JSON true/false, or the text "true"/"false" in any letter case.
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    // A whole number in range, or a text that is one.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    // Any number, or a text that is one.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    // A text value as it stands; a number or boolean as its JSON text; null gives the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The value as JSON text: an object, array, number, boolean or null as compact JSON; a text
    // value as it stands, because JSON settings are often kept as text. Not checked for validity.
    std::string GetJson(const std::string& key, const std::string& defaultValue = "{}") const;

    const Json& values() const { return values_; }

private:
    const Json* Find(const std::string& key) const;

    Json values_ = Json::object();
};

} // namespace Engine::RemoteConfig
