#pragma once

#include "Platform/Engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QVR::Core::DataManagement {

// Typed read access to a store of values under text keys: the preferences store, in-memory key/value
// data and the remote configuration. Every getter answers its default when the key is missing or its
// value does not convert, so a reader never has to handle a failure.
class IDataSource {
public:
    virtual ~IDataSource();

    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // The key's JSON text as a node; the default text's node when the key is missing or its text is
    // not JSON; a null node when there is no default either.
    virtual Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>& defaultValue) const = 0;
};

} // namespace QVR::Core::DataManagement
