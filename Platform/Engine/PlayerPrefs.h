#pragma once

// The engine's key-value preferences. Values are typed (int, float, string) and live in memory until
// Save, which writes Application::persistentDataPath()/playerprefs.json atomically: a temporary in
// the same folder, flushed to disk, then renamed over the file, so a crash leaves the old file or
// the new one and never a torn one. The file is read on first use; one that does not parse or has
// the wrong shape is moved aside to playerprefs.json.corrupt (then .corrupt1, .corrupt2, ...) with
// a warning and the store starts empty. Safe to call from any thread.

#include <string>

namespace Engine {

class PlayerPrefs {
public:
    static constexpr const char* FileName = "playerprefs.json";

    static void SetInt(const std::string& key, int value);
    // A key that holds another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // False, with an Error logged and the values kept in memory, when the file cannot be written.
    static bool Save();
    // Reads the file now, dropping whatever was not saved.
    static void Load();
    static std::string FilePath();

    // Forgets the values and that the file was read, as a new process would start.
    static void Reset();
};

} // namespace Engine
