/*
 * Stores progress, settings and two JSON records in the engine's preferences store. Setters write
 * and flush through small helpers, while bounded integer getters pass through ReadAtLeast, which
 * writes a corrected value back, so a getter can itself change the store. The two records are
 * parsed on first access and handed out by reference; edits made through that reference reach the
 * store only through the matching Set call. The public repair functions compare saved values with
 * limits the caller supplies or with other keys, and log each change.
 */
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <limits>

using Engine::PlayerPrefs;

namespace {

constexpr const char* InventoryKey = "Inventory";
constexpr const char* CharacterDataKey = "CharacterData";
constexpr int NewPlayerGems = 5;

// The default goes through the same 1/0 encoding, so a missing key yields it unchanged. A stored 2
// reads as false even where the default is true.
bool GetBool(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }

// Repairs come through here as well, so a corrected value is flushed before the getter that found
// it returns.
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
    // A key that was never written is the normal state of a new player and gives a default record
    // without the warning below.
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

// Only the copies in memory are dropped; the next access parses the stored text again. Unsaved
// edits are lost, and references handed out earlier are no longer valid.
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
    // The field mirrors the store as of the latest getter or setter call and holds true before the
    // first one.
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

std::string PlayerData::CurrentCharacter() { return PlayerPrefs::GetString("CurrentCharacter", DefaultCharacter); }
void PlayerData::SetCurrentCharacter(const std::string& value) { SetString("CurrentCharacter", value); }

// A missing key gives 0; a stored -3 is logged, overwritten with 0 and returned as 0. No upper
// bound applies here because the number of levels is known only to callers, who pass it to
// CurrentLevelIndex or RepairProgress.
int PlayerData::CurrentLevel() { return ReadAtLeast("CurrentLevel", 0, 0); }
void PlayerData::SetCurrentLevel(int value) { SetInt("CurrentLevel", value); }

int PlayerData::CurrentEndLessLevel() { return ReadAtLeast("CurrentEndLessLevel", 0, 0); }
void PlayerData::SetCurrentEndLessLevel(int value) { SetInt("CurrentEndLessLevel", value); }

int PlayerData::UnlockedLevel() { return ReadAtLeast("UnlockedLevel", 0, 0); }
void PlayerData::SetUnlockedLevel(int value) { SetInt("UnlockedLevel", value); }

int PlayerData::CompletedLevel() { return ReadAtLeast("CompletedLevel", 0, 0); }
void PlayerData::SetCompletedLevel(int value) { SetInt("CompletedLevel", value); }

bool PlayerData::LastLevelCompleted() { return GetBool("LastLevelCompleted", false); }
void PlayerData::SetLastLevelCompleted(bool value) { SetBool("LastLevelCompleted", value); }

int PlayerData::HighScore() { return ReadAtLeast("HighScore", 0, 0); }
// The value is stored as given, without comparing it with the old record, so keeping the maximum
// is up to the caller.
void PlayerData::SetHighScore(int value) { SetInt("HighScore", value); }

int PlayerData::VillageHighScore() { return ReadAtLeast("VillageHighScore", 0, 0); }
void PlayerData::SetVillageHighScore(int value) { SetInt("VillageHighScore", value); }

int PlayerData::ForestHighScore() { return ReadAtLeast("ForestHighScore", 0, 0); }
void PlayerData::SetForestHighScore(int value) { SetInt("ForestHighScore", value); }

int PlayerData::MountainHighScore() { return ReadAtLeast("MountainHighScore", 0, 0); }
void PlayerData::SetMountainHighScore(int value) { SetInt("MountainHighScore", value); }

int PlayerData::PalaceHighScore() { return ReadAtLeast("PalaceHighScore", 0, 0); }
void PlayerData::SetPalaceHighScore(int value) { SetInt("PalaceHighScore", value); }

int PlayerData::UndergroundHighScore() { return ReadAtLeast("UndergroundHighScore", 0, 0); }
void PlayerData::SetUndergroundHighScore(int value) { SetInt("UndergroundHighScore", value); }

int PlayerData::DebugLevel() { return ReadAtLeast("DebugLevel", 0, 0); }
void PlayerData::SetDebugLevel(int value) { SetInt("DebugLevel", value); }

int PlayerData::RateUs() { return PlayerPrefs::GetInt("RateUs", 0); }
void PlayerData::SetRateUs(int value) { SetInt("RateUs", value); }

::Inventory& PlayerData::Inventory()
{
    // After a failed parse the cache holds a default record, so the text is not parsed again and
    // the warning appears once until the cache is dropped.
    if (!_inventory) {
        _inventory = ReadRecord<::Inventory>(InventoryKey, "Stored Inventory could not be read, using a new record");
    }
    // The store is asked on every call, not just the first. A caller that lowers gems to 3 through
    // the reference sees 5 again at its next Inventory() call unless SetInventory has created the
    // key in between. An unreadable record does have its key and therefore skips this.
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
        bool repaired = false;
        // Levels are checked once per load: a saved 0 becomes 1, and anything above
        // MaxAbilityLevel becomes MaxAbilityLevel. Later edits through the reference are not
        // checked here.
        for (::CharacterData::Data& record : _characterData->characters) {
            const int level = std::clamp(record.abilityLevel, 1, ::CharacterData::MaxAbilityLevel);
            if (level != record.abilityLevel) {
                Engine::Debug::LogWarning("Saved abilityLevel " + std::to_string(record.abilityLevel) + " of " +
                                          record.name + " is out of range, repaired to " + std::to_string(level));
                record.abilityLevel = level;
                repaired = true;
            }
        }
        // Saving after the loop costs one write however many records were bad, and the next load
        // finds nothing left to repair.
        if (repaired) {
            SetCharacterData(*_characterData);
        }
    }
    return *_characterData;
}

void PlayerData::SetCharacterData(const ::CharacterData& value)
{
    // Comparing addresses skips the copy when the caller saves the cached record itself. Any other
    // object replaces the cache, so cache and store agree afterwards.
    if (!_characterData || &*_characterData != &value) {
        _characterData = value;
    }
    PlayerPrefs::SetString(CharacterDataKey, Engine::JsonUtility::ToJson(value));
    PlayerPrefs::Save();
}

std::optional<std::size_t> PlayerData::LevelIndexIn(int savedIndex, std::size_t count)
{
    // This has to come first: count - 1 on an unsigned zero wraps to the largest size_t, and the
    // min below would then let any index through.
    if (count == 0) {
        return std::nullopt;
    }
    // Tested before the cast, since a negative int becomes a huge size_t and would land on the
    // last level instead of the first. With count 10, -2 gives 0, 4 gives 4 and 25 gives 9.
    if (savedIndex < 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(savedIndex), count - 1);
}

// A saved index that is too high is lowered only in the result, unlike in RepairProgress, which
// writes the lowered index back.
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

int PlayerData::ReadAtLeast(const char* key, int defaultValue, int least)
{
    // A missing key yields defaultValue, which passes the test while it is not below least; a
    // lower default would be stored as a repair on the first read.
    const int saved = PlayerPrefs::GetInt(key, defaultValue);
    if (saved >= least) {
        return saved;
    }
    Repair(key, saved, least);
    return least;
}

void PlayerData::Repair(const char* key, int saved, int repaired)
{
    Engine::Debug::LogWarning(std::string("Saved ") + key + " " + std::to_string(saved) +
                              " is out of range, repaired to " + std::to_string(repaired));
    SetInt(key, repaired);
}

void PlayerData::RepairProgress(std::size_t storyLevels, std::size_t endlessWorlds)
{
    const auto repairBelow = [](const char* key, int count) {
        // The lower bound is settled first, so only the upper one remains. With count 10 a saved
        // 14 becomes 9; with count 0 the value is kept, because count - 1 would store -1.
        const int saved = ReadAtLeast(key, 0, 0);
        if (count > 0 && saved > count - 1) {
            Repair(key, saved, count - 1);
        }
    };
    // Capping before the cast keeps a huge size_t from turning into a negative int, which would
    // switch the upper check off.
    const int story = static_cast<int>(std::min<std::size_t>(storyLevels, std::numeric_limits<int>::max()));
    const int worlds = static_cast<int>(std::min<std::size_t>(endlessWorlds, std::numeric_limits<int>::max()));
    for (const char* key : {"CurrentLevel", "UnlockedLevel", "CompletedLevel", "DebugLevel"}) {
        repairBelow(key, story);
    }
    repairBelow("CurrentEndLessLevel", worlds);
    for (const char* key : {"HighScore", "VillageHighScore", "ForestHighScore", "MountainHighScore", "PalaceHighScore",
                            "UndergroundHighScore"}) {
        // Called for its side effect: a negative score is rewritten as 0, and the result is
        // dropped.
        ReadAtLeast(key, 0, 0);
    }
    // The first access loads the records and repairs their ability levels; if they are already
    // cached, nothing happens.
    CharacterData();
}

void PlayerData::RepairUiTutorialStep()
{
    if (IsUiTutorialComplete()) {
        return;
    }
    // Written in this order by the tutorial level's end, so a kill in between leaves the level
    // still to play with the way on to the next one already open.
    const bool tutorialLevelDone = IsTutorialComplete();
    // This concerns a different key from the step below, so it runs even when the step itself is
    // valid.
    if (!tutorialLevelDone && CurrentLevel() != 0) {
        Repair("CurrentLevel", CurrentLevel(), 0);
    }
    constexpr int Run = 0;
    constexpr int Map = 1;
    const int step = UiTotorialState();
    if (step == Run || step == Map) {
        return;
    }
    // A saved step of 5 resumes at 1 when the tutorial level is done and at 0 when it is not.
    const int resumed = tutorialLevelDone ? Map : Run;
    Engine::Debug::LogWarning("Saved UiTotorialState " + std::to_string(step) +
                              " cannot go on from the main menu, resumed at " + std::to_string(resumed));
    SetInt("UiTotorialState", resumed);
}

// The predicate must hold a callable, as calling an empty std::function throws
// std::bad_function_call. DefaultCharacter is written without being put to it.
void PlayerData::RepairCurrentCharacter(const std::function<bool(const std::string&)>& known)
{
    const std::string saved = CurrentCharacter();
    if (known(saved)) {
        return;
    }
    Engine::Debug::LogWarning("Saved CurrentCharacter \"" + saved + "\" is not a character of the game, playing " +
                              DefaultCharacter);
    SetString("CurrentCharacter", DefaultCharacter);
}
