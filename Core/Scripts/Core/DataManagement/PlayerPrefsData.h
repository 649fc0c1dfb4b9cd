#pragma once

#include "Core/Scripts/Core/DataManagement/IDataSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QVR::Core::DataManagement {

// The engine's preferences store seen as a data source, with typed setters. Nothing is flushed here.
// 64-bit values use the two-integer entries of PlayerPrefsX; doubles and JSON nodes are stored as text.
class PlayerPrefsData : public IDataSource {
public:
    // The instance made last; one is made when there is none.
    static PlayerPrefsData& Instance();

    // Becomes the instance; the instance is forgotten again when this one goes.
    PlayerPrefsData();
    ~PlayerPrefsData() override;
    PlayerPrefsData(const PlayerPrefsData&) = delete;
    PlayerPrefsData& operator=(const PlayerPrefsData&) = delete;

    bool HasKey(const std::string& key) const override;
    // Stored as the integer 1 or 0; only 1 reads true.
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>& defaultValue) const override;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // Both halves; a value in 32-bit range gets the high half 0 or -1 by its sign.
    void SetLong(const std::string& key, std::int64_t value);
    // The shortest text that reads back as the same double.
    void SetDouble(const std::string& key, double value);
    // The node's compact JSON text.
    void SetJsonNode(const std::string& key, const Engine::Json& node);
    static void SplitLong(std::int64_t value, int& lowBits, int& highBits);
    static void ResetStatics();

private:
    static inline PlayerPrefsData* instance_ = nullptr;
    static inline std::unique_ptr<PlayerPrefsData> made_;
};

} // namespace QVR::Core::DataManagement
