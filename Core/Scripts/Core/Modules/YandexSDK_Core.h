#pragma once

#include "Core/Scripts/Core/Modules/Module.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

namespace QVR::Core::Modules {

// Base of a web-game-platform module. The game data is one JSON object kept here; a concrete
// module stores it on the platform. Without a module saving does nothing.
class YandexSDK_Core : public Module {
public:
    static inline bool IsInitialized = false;
    static inline bool IsPlayerInitialized = false;
    static inline std::string Language = "en";

    static inline Engine::Event<QVRManager::DeviceFormType> OnSDKInitialized;
    static inline Engine::Event<> OnPlayerInitialized;
    static inline Engine::Event<const Engine::Json&> OnGameDataUpdated;
    static inline Engine::Event<bool> OnRewardedAdStatus;
    static inline Engine::Event<bool> OnInterstitialAdStatus;

    static YandexSDK_Core* Instance();

    // Hands the game data to the module as compact JSON text.
    static void SaveGameData();
    static void ResetGameData();

    // The game data as T; T's default when there is none or it does not read as T.
    template <typename T>
    static T GetGameData();
    // The value under `key` as T unless it is missing, an array, or does not read as T.
    template <typename T>
    static T GetGameData(const std::string& key, T defaultValue);
    // The elements of the array under `key` as T; `defaultValue` unless that value is an array
    // whose elements all read as T.
    template <typename T>
    static std::vector<T> GetGameDataAsIEnumerable(const std::string& key, std::vector<T> defaultValue);
    // The game data becomes `value` when it writes as a JSON object, else none.
    template <typename T>
    static void SetGameData(const T& value);
    template <typename T>
    static void SetGameData(const std::string& key, const T& value);

    // For a concrete module.
    void TriggerSDKInitialized(QVRManager::DeviceFormType deviceForm);
    void TriggerPlayerInitialized();
    void TriggerGameDataUpdated(const Engine::Json& data);
    static void TriggerRewardedAdStatus(bool isPaused);
    static void TriggerInterstitialAdStatus(bool isActive);
    static void ResetStatics();

protected:
    virtual void SaveData(const std::string& jsonData) = 0;

    static void SetInstance(YandexSDK_Core* instance);

private:
    template <typename T>
    static bool TryRead(const Engine::Json& json, T& out);

    static Engine::Ref<YandexSDK_Core> instance_;
    // Null until set.
    static inline Engine::Json _gameData;
};

template <typename T>
bool YandexSDK_Core::TryRead(const Engine::Json& json, T& out)
{
    try {
        T value{};
        Engine::JsonField::Read(json, value);
        out = std::move(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <typename T>
T YandexSDK_Core::GetGameData()
{
    T value{};
    if (!_gameData.is_null()) {
        TryRead(_gameData, value);
    }
    return value;
}

template <typename T>
T YandexSDK_Core::GetGameData(const std::string& key, T defaultValue)
{
    if (!_gameData.is_object()) {
        return defaultValue;
    }
    const auto it = _gameData.find(key);
    if (it == _gameData.end() || it->is_array()) {
        return defaultValue;
    }
    T value{};
    return TryRead(*it, value) ? value : defaultValue;
}

template <typename T>
std::vector<T> YandexSDK_Core::GetGameDataAsIEnumerable(const std::string& key, std::vector<T> defaultValue)
{
    if (!_gameData.is_object()) {
        return defaultValue;
    }
    const auto it = _gameData.find(key);
    if (it == _gameData.end() || !it->is_array()) {
        return defaultValue;
    }
    std::vector<T> values;
    return TryRead(*it, values) ? values : defaultValue;
}

template <typename T>
void YandexSDK_Core::SetGameData(const T& value)
{
    Engine::Json token = Engine::JsonField::Write(value);
    _gameData = token.is_object() ? std::move(token) : Engine::Json();
}

template <typename T>
void YandexSDK_Core::SetGameData(const std::string& key, const T& value)
{
    if (_gameData.is_null()) {
        _gameData = Engine::Json::object();
    }
    _gameData[key] = Engine::JsonField::Write(value);
}

} // namespace QVR::Core::Modules
