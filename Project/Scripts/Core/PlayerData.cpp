#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/World.h"

#include <algorithm>

using Engine::PlayerPrefs;

namespace {

constexpr const char* InventoryKey = "Inventory";
constexpr const char* CharacterDataKey = "CharacterData";
constexpr int NewPlayerGems = 5;

bool GetBool(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetInt(const char* key, int value)
{
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

void SetBool(const char* key, bool value) { SetInt(key, value ? 1 : 0); }

void SetString(const char* key, const std::string& value)
{
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
}

// A record that cannot be read must not take the game down; the stored text stays as it is until
// the next save replaces it.
template <typename Record>
Record ReadRecord(const char* key, const char* fallbackLine)
{
    if (!PlayerPrefs::HasKey(key)) {
        return Record{};
    }
    if (auto record = Engine::JsonUtility::FromJson<Record>(PlayerPrefs::GetString(key))) {
        return std::move(*record);
    }
    Engine::Debug::LogWarning(fallbackLine);
    return Record{};
}

} // namespace

const bool PlayerData::_resetHookAdded = (Engine::World::AddResetHook(&PlayerData::ResetCache), true);

void PlayerData::ResetCache()
{
    _inventory.reset();
    _characterData.reset();
    _enableVibration = true;
}

bool PlayerData::EnableSound() { return GetBool("EnableSound", true); }
void PlayerData::SetEnableSound(bool value) { SetBool("EnableSound", value); }

bool PlayerData::EnableMusic() { return GetBool("EnableMusic", true); }
void PlayerData::SetEnableMusic(bool value) { SetBool("EnableMusic", value); }

bool PlayerData::EnableVibration()
{
    _enableVibration = GetBool("EnableVibration", true);
    return _enableVibration;
}
void PlayerData::SetEnableVibration(bool value)
{
    _enableVibration = value;
    SetBool("EnableVibration", value);
}

bool PlayerData::IsTutorialComplete() { return GetBool("TutorialComplete", false); }
void PlayerData::SetIsTutorialComplete(bool value) { SetBool("TutorialComplete", value); }

bool PlayerData::IsUiTutorialComplete() { return GetBool("UiTutorialComplete", true); }
void PlayerData::SetIsUiTutorialComplete(bool value) { SetBool("UiTutorialComplete", value); }

int PlayerData::UiTotorialState() { return PlayerPrefs::GetInt("UiTotorialState", 0); }
void PlayerData::SetUiTotorialState(int value) { SetInt("UiTotorialState", value); }

int PlayerData::PrivacyPoilcy() { return PlayerPrefs::GetInt("PrivacyPoilcy", 0); }
void PlayerData::SetPrivacyPoilcy(int value) { SetInt("PrivacyPoilcy", value); }

std::string PlayerData::CurrentCharacter() { return PlayerPrefs::GetString("CurrentCharacter", "Toran"); }
void PlayerData::SetCurrentCharacter(const std::string& value) { SetString("CurrentCharacter", value); }

int PlayerData::CurrentLevel() { return PlayerPrefs::GetInt("CurrentLevel", 0); }
void PlayerData::SetCurrentLevel(int value) { SetInt("CurrentLevel", value); }

int PlayerData::CurrentEndLessLevel() { return PlayerPrefs::GetInt("CurrentEndLessLevel", 0); }
void PlayerData::SetCurrentEndLessLevel(int value) { SetInt("CurrentEndLessLevel", value); }

int PlayerData::UnlockedLevel() { return PlayerPrefs::GetInt("UnlockedLevel", 0); }
void PlayerData::SetUnlockedLevel(int value) { SetInt("UnlockedLevel", value); }

int PlayerData::CompletedLevel() { return PlayerPrefs::GetInt("CompletedLevel", 0); }
void PlayerData::SetCompletedLevel(int value) { SetInt("CompletedLevel", value); }

bool PlayerData::LastLevelCompleted() { return GetBool("LastLevelCompleted", false); }
void PlayerData::SetLastLevelCompleted(bool value) { SetBool("LastLevelCompleted", value); }

int PlayerData::HighScore() { return PlayerPrefs::GetInt("HighScore", 0); }
void PlayerData::SetHighScore(int value) { SetInt("HighScore", value); }

int PlayerData::VillageHighScore() { return PlayerPrefs::GetInt("VillageHighScore", 0); }
void PlayerData::SetVillageHighScore(int value) { SetInt("VillageHighScore", value); }

int PlayerData::ForestHighScore() { return PlayerPrefs::GetInt("ForestHighScore", 0); }
void PlayerData::SetForestHighScore(int value) { SetInt("ForestHighScore", value); }

int PlayerData::MountainHighScore() { return PlayerPrefs::GetInt("MountainHighScore", 0); }
void PlayerData::SetMountainHighScore(int value) { SetInt("MountainHighScore", value); }

int PlayerData::PalaceHighScore() { return PlayerPrefs::GetInt("PalaceHighScore", 0); }
void PlayerData::SetPalaceHighScore(int value) { SetInt("PalaceHighScore", value); }

int PlayerData::UndergroundHighScore() { return PlayerPrefs::GetInt("UndergroundHighScore", 0); }
void PlayerData::SetUndergroundHighScore(int value) { SetInt("UndergroundHighScore", value); }

int PlayerData::DebugLevel() { return PlayerPrefs::GetInt("DebugLevel", 0); }
void PlayerData::SetDebugLevel(int value) { SetInt("DebugLevel", value); }

int PlayerData::RateUs() { return PlayerPrefs::GetInt("RateUs", 0); }
void PlayerData::SetRateUs(int value) { SetInt("RateUs", value); }

::Inventory& PlayerData::Inventory()
{
    if (!_inventory) {
        _inventory = ReadRecord<::Inventory>(InventoryKey, "Stored Inventory could not be read, using a new record");
    }
    if (!PlayerPrefs::HasKey(InventoryKey)) {
        _inventory->gems = NewPlayerGems;
    }
    return *_inventory;
}

// Flushed at once: a run's earnings, a paid revive or an upgrade must survive the process dying
// before some other setter happens to flush.
void PlayerData::SetInventory(const ::Inventory& value)
{
    _inventory = value;
    PlayerPrefs::SetString(InventoryKey, Engine::JsonUtility::ToJson(value));
    PlayerPrefs::Save();
}

::CharacterData& PlayerData::CharacterData()
{
    if (!_characterData) {
        _characterData = ReadRecord<::CharacterData>(CharacterDataKey,
                                                     "Stored CharacterData could not be read, using an empty record");
    }
    return *_characterData;
}

void PlayerData::SetCharacterData(const ::CharacterData& value)
{
    if (!_characterData || &*_characterData != &value) {
        _characterData = value;
    }
    PlayerPrefs::SetString(CharacterDataKey, Engine::JsonUtility::ToJson(value));
    PlayerPrefs::Save();
}

std::optional<std::size_t> PlayerData::LevelIndexIn(int savedIndex, std::size_t count)
{
    if (count == 0) {
        return std::nullopt;
    }
    if (savedIndex < 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(savedIndex), count - 1);
}

std::optional<std::size_t> PlayerData::CurrentLevelIndex(std::size_t levelCount)
{
    return LevelIndexIn(CurrentLevel(), levelCount);
}

std::optional<std::size_t> PlayerData::CurrentEndLessLevelIndex(std::size_t endlessCount)
{
    return LevelIndexIn(CurrentEndLessLevel(), endlessCount);
}

std::optional<std::size_t> PlayerData::DebugLevelIndex(std::size_t levelCount)
{
    return LevelIndexIn(DebugLevel(), levelCount);
}
