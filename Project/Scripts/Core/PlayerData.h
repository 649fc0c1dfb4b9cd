#pragma once

#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/Inventory.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The game's saved progress, settings and wallet, each under a fixed key of the engine's
// preferences store. Plain values are read from the store on every call, and every setter flushes
// the store at once. The wallet and the character records are read once per process and cached:
// callers change the cached records and save them. A "bool" is stored as 1 or 0 and reads true only
// when the stored value is exactly 1.
class PlayerData {
public:
    PlayerData() = delete;

    // "EnableSound", default true.
    static bool EnableSound();
    static void SetEnableSound(bool value);
    // "EnableMusic", default true.
    static bool EnableMusic();
    static void SetEnableMusic(bool value);
    // "EnableVibration", default true.
    static bool EnableVibration();
    static void SetEnableVibration(bool value);
    // "TutorialComplete", default false.
    static bool IsTutorialComplete();
    static void SetIsTutorialComplete(bool value);
    // "UiTutorialComplete", default true: the menu tutorial counts as over until consent starts it.
    static bool IsUiTutorialComplete();
    static void SetIsUiTutorialComplete(bool value);
    // "UiTotorialState", default 0: a UiTutorial::UiTutorialState value.
    static int UiTotorialState();
    static void SetUiTotorialState(int value);
    // "PrivacyPoilcy", default 0; 1 once consent is given.
    static int PrivacyPoilcy();
    static void SetPrivacyPoilcy(int value);
    // "CurrentCharacter", default "Toran".
    static std::string CurrentCharacter();
    static void SetCurrentCharacter(const std::string& value);
    // "CurrentLevel", default 0: index of the story level being played or next.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // "CurrentEndLessLevel", default 0: index of the endless world being played.
    static int CurrentEndLessLevel();
    static void SetCurrentEndLessLevel(int value);
    // "UnlockedLevel", default 0.
    static int UnlockedLevel();
    static void SetUnlockedLevel(int value);
    // "CompletedLevel", default 0.
    static int CompletedLevel();
    static void SetCompletedLevel(int value);
    // "LastLevelCompleted", default false.
    static bool LastLevelCompleted();
    static void SetLastLevelCompleted(bool value);
    // "HighScore", default 0: the best of the five world records.
    static int HighScore();
    static void SetHighScore(int value);
    // "VillageHighScore", "ForestHighScore", "MountainHighScore", "PalaceHighScore",
    // "UndergroundHighScore", default 0 each.
    static int VillageHighScore();
    static void SetVillageHighScore(int value);
    static int ForestHighScore();
    static void SetForestHighScore(int value);
    static int MountainHighScore();
    static void SetMountainHighScore(int value);
    static int PalaceHighScore();
    static void SetPalaceHighScore(int value);
    static int UndergroundHighScore();
    static void SetUndergroundHighScore(int value);
    // "DebugLevel", default 0.
    static int DebugLevel();
    static void SetDebugLevel(int value);
    // "RateUs", default 0; 1 once the rating prompt is answered.
    static int RateUs();
    static void SetRateUs(int value);

    // "Inventory": the wallet. While the key was never stored a new player holds 5 gems, forced
    // back at every read. A stored text that cannot be read gives a new record, with a warning.
    static ::Inventory& Inventory();
    static void SetInventory(const ::Inventory& value);
    // "CharacterData": the per-character records; empty when never stored or unreadable.
    static ::CharacterData& CharacterData();
    static void SetCharacterData(const ::CharacterData& value);

    // A saved level index as a valid index into an array of `count` levels: clamped into range, so
    // a save from a build with more levels never reads past the array; none for an empty array.
    static std::optional<std::size_t> LevelIndexIn(int savedIndex, std::size_t count);
    static std::optional<std::size_t> CurrentLevelIndex(std::size_t levelCount);
    static std::optional<std::size_t> CurrentEndLessLevelIndex(std::size_t endlessCount);
    static std::optional<std::size_t> DebugLevelIndex(std::size_t levelCount);

    // The character a save without one, or with one the game does not have, plays.
    static constexpr const char* DefaultCharacter = "Toran";

    // A save no session could have written (damaged, hand-edited, or cut short by a kill) is put
    // back where a player can go on from, each repair with a log line. The level indices and the
    // high scores go back into range (the story levels and endless worlds there are); an ability
    // level into 1 .. CharacterData::MaxAbilityLevel.
    static void RepairProgress(std::size_t storyLevels, std::size_t endlessWorlds);
    // The menu tutorial shows only its Run and Map steps on the main menu: a step saved in between
    // (the tutorial level's ability lesson, the map tab pressed) or a stray value goes back to Run
    // while the tutorial level is still to play, else to Map. Until the tutorial level is done the
    // next level played is the tutorial level.
    static void RepairUiTutorialStep();
    // A saved character that `known` does not accept goes back to DefaultCharacter.
    static void RepairCurrentCharacter(const std::function<bool(const std::string&)>& known);
    static void ResetCache();

private:
    static int ReadAtLeast(const char* key, int defaultValue, int least);
    static void Repair(const char* key, int saved, int repaired);

    static inline std::optional<::Inventory> _inventory;
    static inline std::optional<::CharacterData> _characterData;
    static inline bool _enableVibration = true;
};
