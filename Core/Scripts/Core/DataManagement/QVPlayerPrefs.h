#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QVR::Core::DataManagement {

// The framework's JSON preferences: one JSON object, read at the first use and kept in memory, saved
// as indented JSON text ("{}" when empty) in one string entry of the engine's preferences store
// under the application identifier + "_QVPlayerPrefs". Setters change memory only; Save writes.
//
// A stored text that is not a JSON object starts the store empty. The text itself is kept, unchanged,
// under the store key + "_backup" (or "_backup1", "_backup2", ... when that one holds another text)
// with a warning, so the Save that replaces it loses nothing.
//
// Main thread only, except subscribing to OnGameDataSave.
class QVPlayerPrefs {
private:
    static inline bool loaded_ = false;
    static inline std::string key_;
    static inline Engine::Json data_ = Engine::Json::object();

public:
    static constexpr const char* KeySuffix = "_QVPlayerPrefs";
    static constexpr const char* BackupSuffix = "_backup";

    // Raised after every Save with the live object.
    static Engine::Event<const Engine::Json&> OnGameDataSave;

    QVPlayerPrefs() = delete;

    // The preferences entry the object is saved under.
    static std::string Key();

    static bool HasKey(const std::string& key);
    // The member's text form (see GetString) parsed as the type; `defaultValue` when the member is
    // missing, null or its text does not parse.
    static bool GetBool(const std::string& key, bool defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    // A string gives its plain text, a number its decimal text, a boolean "True" or "False", an
    // object or array its indented JSON text.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The member itself; a string member is read as JSON text when it is one. Null when missing.
    static Engine::Json GetToken(const std::string& key);

    static bool Get(const std::string& key, bool defaultValue);
    static int Get(const std::string& key, int defaultValue);
    static std::int64_t Get(const std::string& key, std::int64_t defaultValue);
    static float Get(const std::string& key, float defaultValue);
    static double Get(const std::string& key, double defaultValue);
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Get(const std::string& key, const char* defaultValue);
    // The default is not used: a missing member reads as null.
    static Engine::Json Get(const std::string& key, const Engine::Json& defaultValue);

    // Each stores a JSON value of the argument's type; the token overload stores the token itself.
    static void Set(const std::string& key, bool value);
    static void Set(const std::string& key, int value);
    static void Set(const std::string& key, std::int64_t value);
    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, double value);
    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const char* value);
    static void Set(const std::string& key, const Engine::Json& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the object to its entry, flushes the preferences store, then raises OnGameDataSave.
    static void Save();

    // A deep copy of the object.
    static Engine::Json GetGloabalData();
    // Replaces every member with the given object's members, in their order; not saved. Anything
    // but an object leaves the store empty.
    static void SetGlobalData(const Engine::Json& object);
    static void ResetStatics();

private:
    static void EnsureLoaded();
    static void KeepUnreadable(const std::string& text);
    static const Engine::Json* Member(const std::string& key);
    static std::optional<std::string> TextOf(const std::string& key);
};

} // namespace QVR::Core::DataManagement
