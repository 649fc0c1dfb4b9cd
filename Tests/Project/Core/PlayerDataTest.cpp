/*
 * Pins how player progress and settings are saved: key names, value types and defaults, and how a
 * saved level number becomes a usable array index. Two tables pair a key with its getter and
 * setter, so one loop can check a whole group. Tests write through PlayerData, call Relaunch and
 * read the raw store, or the other way round, which catches a wrong key or a write that was not
 * flushed.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/PlayerPrefs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Engine::PlayerPrefs;

namespace {

struct IntKey {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
    int defaultValue;
};

struct BoolKey {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
    bool defaultValue;
};

const std::vector<IntKey>& IntKeys()
{
    // Built once on first use and shared by later calls. The spellings are the names in the store,
    // so changing one would leave values saved under it unread.
    static const std::vector<IntKey> keys = {
        {"UiTotorialState", PlayerData::UiTotorialState, PlayerData::SetUiTotorialState, 0},
        {"PrivacyPoilcy", PlayerData::PrivacyPoilcy, PlayerData::SetPrivacyPoilcy, 0},
        {"CurrentLevel", PlayerData::CurrentLevel, PlayerData::SetCurrentLevel, 0},
        {"CurrentEndLessLevel", PlayerData::CurrentEndLessLevel, PlayerData::SetCurrentEndLessLevel, 0},
        {"UnlockedLevel", PlayerData::UnlockedLevel, PlayerData::SetUnlockedLevel, 0},
        {"CompletedLevel", PlayerData::CompletedLevel, PlayerData::SetCompletedLevel, 0},
        {"HighScore", PlayerData::HighScore, PlayerData::SetHighScore, 0},
        {"VillageHighScore", PlayerData::VillageHighScore, PlayerData::SetVillageHighScore, 0},
        {"ForestHighScore", PlayerData::ForestHighScore, PlayerData::SetForestHighScore, 0},
        {"MountainHighScore", PlayerData::MountainHighScore, PlayerData::SetMountainHighScore, 0},
        {"PalaceHighScore", PlayerData::PalaceHighScore, PlayerData::SetPalaceHighScore, 0},
        {"UndergroundHighScore", PlayerData::UndergroundHighScore, PlayerData::SetUndergroundHighScore, 0},
        {"DebugLevel", PlayerData::DebugLevel, PlayerData::SetDebugLevel, 0},
        {"RateUs", PlayerData::RateUs, PlayerData::SetRateUs, 0},
    };
    return keys;
}

const std::vector<BoolKey>& BoolKeys()
{
    // UiTutorialComplete starts as true while TutorialComplete starts as false, so the default has
    // to be given per row.
    static const std::vector<BoolKey> keys = {
        {"EnableSound", PlayerData::EnableSound, PlayerData::SetEnableSound, true},
        {"EnableMusic", PlayerData::EnableMusic, PlayerData::SetEnableMusic, true},
        {"EnableVibration", PlayerData::EnableVibration, PlayerData::SetEnableVibration, true},
        {"TutorialComplete", PlayerData::IsTutorialComplete, PlayerData::SetIsTutorialComplete, false},
        {"UiTutorialComplete", PlayerData::IsUiTutorialComplete, PlayerData::SetIsUiTutorialComplete, true},
        {"LastLevelCompleted", PlayerData::LastLevelCompleted, PlayerData::SetLastLevelCompleted, false},
    };
    return keys;
}

class PlayerDataKeys : public Testing::SaveDataFixture {};

TEST_F(PlayerDataKeys, IntegerValuesHaveTheirDefaultAndAreFlushedUnderTheirKey)
{
    for (const auto& k : IntKeys()) {
        EXPECT_EQ(k.get(), k.defaultValue) << k.key;
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key)) << k.key << ": a read must not store";
        k.set(7);
    }
    Relaunch();
    for (const auto& k : IntKeys()) {
        // The fallback -1 differs from the default 0 and from the written 7, so a value missing
        // from the store cannot pass.
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), 7) << k.key;
        // Read from the store at every call, never cached.
        PlayerPrefs::SetInt(k.key, 12);
        EXPECT_EQ(k.get(), 12) << k.key;
    }
}

TEST_F(PlayerDataKeys, BooleanValuesAreStoredAsOneOrZeroAndOnlyOneReadsTrue)
{
    for (const auto& k : BoolKeys()) {
        EXPECT_EQ(k.get(), k.defaultValue) << k.key;
        // Storing the opposite of the default keeps a lost write from looking like a stored one.
        k.set(!k.defaultValue);
    }
    Relaunch();
    for (const auto& k : BoolKeys()) {
        // A default of true was flipped and must be stored as 0; a default of false must be stored
        // as 1.
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), k.defaultValue ? 0 : 1) << k.key;
        EXPECT_EQ(k.get(), !k.defaultValue) << k.key;
        // With 2 stored, even EnableSound reads false although its default is true: the default
        // does not stand in for an unexpected integer.
        PlayerPrefs::SetInt(k.key, 2);
        EXPECT_FALSE(k.get()) << k.key << " holding 2";
        k.set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), 1) << k.key;
    }
}

TEST_F(PlayerDataKeys, CurrentCharacterIsTextDefaultingToToran)
{
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran");
    PlayerData::SetCurrentCharacter("Nessa");
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetString("CurrentCharacter"), "Nessa");
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Nessa");
}

TEST_F(PlayerDataKeys, AValueNotStoredAsAnIntegerReadsAsTheDefault)
{
    PlayerPrefs::SetString("EnableSound", "1");
    PlayerPrefs::SetString("CurrentLevel", "4");
    EXPECT_TRUE(PlayerData::EnableSound());
    // The text "4" is not parsed, so the level is the default 0 and not 4.
    EXPECT_EQ(PlayerData::CurrentLevel(), 0);
}

struct ClampCase {
    int saved;
    std::size_t count;
    // Holds nullopt when the level array is empty, since no index is valid then.
    std::optional<std::size_t> expected;
};

TEST_F(PlayerDataKeys, SavedLevelIndexIsClampedIntoTheLevelArray)
{
    // With 3 levels, index 3 becomes 2 and -1 becomes 0. With a count of 0 there is no index,
    // whatever was saved.
    const ClampCase cases[] = {
        {0, 3, 0}, {2, 3, 2}, {3, 3, 2}, {99, 3, 2}, {-1, 3, 0}, {0, 1, 0}, {0, 0, std::nullopt}, {5, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerData::LevelIndexIn(c.saved, c.count), c.expected) << c.saved << " of " << c.count;
    }

    // A save from a build with more levels than this one.
    PlayerData::SetCurrentLevel(40);
    PlayerData::SetCurrentEndLessLevel(5);
    PlayerData::SetDebugLevel(-3);
    // Each getter clamps its own stored value: 40 of 30 levels gives 29, 5 of 5 gives 4, and -3 of
    // 30 gives 0.
    EXPECT_EQ(PlayerData::CurrentLevelIndex(30), 29u);
    EXPECT_EQ(PlayerData::CurrentEndLessLevelIndex(5), 4u);
    EXPECT_EQ(PlayerData::DebugLevelIndex(30), 0u);
    EXPECT_EQ(PlayerData::CurrentLevelIndex(0), std::nullopt);
    // The stored value itself is left alone.
    EXPECT_EQ(PlayerData::CurrentLevel(), 40);
}

} // namespace
