#pragma once

#include "Core/Scripts/Core/DataManagement/IDataSource.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace QVR::Core::DataManagement {

// A data source over texts held in memory. Values are kept as their text forms and parsed on read.
class KVData : public IDataSource {
public:
    std::map<std::string, std::string> data;

    // One entry per line (split at each line feed) with at least four comma-separated fields: the
    // first field is the key, the third its value. A key that repeats throws std::invalid_argument.
    static KVData GetNewFromCSV(const std::string& csvText);

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>& defaultValue) const override;

    // Each inserts or replaces the key's text.
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    // The JSON text is stored as it is.
    void SetJsonNode(const std::string& key, const std::string& jsonText);
    void Clear();

private:
    const std::string* Find(const std::string& key) const;
};

} // namespace QVR::Core::DataManagement
