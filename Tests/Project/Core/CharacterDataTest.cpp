/*
 * Checks the per-character records that PlayerData keeps as one JSON text in PlayerPrefs. A set is
 * read from storage when first asked for, changed in memory through references returned by
 * GetData, and written back only by Save. Relaunch drops the in-memory set, so tests use it
 * wherever the next access has to read the stored text again.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <string>
#include <vector>

using Engine::PlayerPrefs;

namespace {

class CharacterRecords : public Testing::SaveDataFixture {};

TEST_F(CharacterRecords, NeverStoredIsAnEmptySetWrittenWithAnEmptyList)
{
    EXPECT_TRUE(PlayerData::CharacterData().characters.empty());
    PlayerData::CharacterData().Save();
    EXPECT_EQ(PlayerPrefs::GetString("CharacterData"), R"({"characters":[]})");
}

TEST_F(CharacterRecords, UnknownNameGetsOneNewRecordThatIsStoredOnlyBySave)
{
    CharacterData& set = PlayerData::CharacterData();
    CharacterData::Data& pip = set.GetData("Pip");
    // Equal addresses show that the second lookup found the record made by the first and did not
    // add another.
    EXPECT_EQ(&set.GetData("Pip"), &pip);
    EXPECT_EQ(pip, (CharacterData::Data{"Pip", 1, false}));
    EXPECT_EQ(set.GetData("pip").name, "pip"); // names match exactly
    EXPECT_EQ(set.characters.size(), 2u);
    // Looking up two unknown names has already changed the set in memory, but storage stays
    // untouched until Save.
    EXPECT_FALSE(PlayerPrefs::HasKey("CharacterData"));

    pip.abilityLevel = 2;
    set.Save();
    EXPECT_EQ(PlayerPrefs::GetString("CharacterData"),
              R"({"characters":[{"name":"Pip","abilityLevel":2,"isUnlocked":false},)"
              R"({"name":"pip","abilityLevel":1,"isUnlocked":false}]})");
}

TEST_F(CharacterRecords, ARecordStaysValidWhileLaterLookupsAddOthers)
{
    CharacterData& set = PlayerData::CharacterData();
    CharacterData::Data& toran = set.GetData("Toran");
    // Two hundred additions would make a plain vector move its elements and leave toran dangling.
    // The container must keep references valid as it grows, because callers hold on to them.
    for (int i = 0; i < 200; ++i) {
        set.GetData("Character" + std::to_string(i));
    }
    toran.abilityLevel = 4;
    EXPECT_EQ(set.GetData("Toran").abilityLevel, 4);
}

TEST_F(CharacterRecords, StoredRecordsRoundTripWithTheirFieldsInOrder)
{
    const std::string stored = R"({"characters":[{"name":"Toran","abilityLevel":3,"isUnlocked":true},)"
                               R"({"name":"Nessa","abilityLevel":1,"isUnlocked":false}]})";
    PlayerPrefs::SetString("CharacterData", stored);

    CharacterData& set = PlayerData::CharacterData();
    EXPECT_EQ(set.GetData("Toran"), (CharacterData::Data{"Toran", 3, true}));
    EXPECT_EQ(set.characters.size(), 2u);
    // Replaces the stored text after it was read, so the match below proves that Save wrote the
    // text out from memory, with the same member order.
    PlayerPrefs::SetString("CharacterData", "overwritten");
    set.Save();
    EXPECT_EQ(PlayerPrefs::GetString("CharacterData"), stored);
}

TEST_F(CharacterRecords, CurrentDataFollowsTheSelectedCharacter)
{
    // With nothing stored, the selected character is Toran, and asking for the current data
    // creates that record.
    EXPECT_EQ(PlayerData::CharacterData().GetCurrentData().name, "Toran");
    PlayerData::SetCurrentCharacter("Koko");
    PlayerData::CharacterData().GetCurrentData().abilityLevel = 5;
    EXPECT_EQ(PlayerData::CharacterData().GetData("Koko").abilityLevel, 5);
}

TEST_F(CharacterRecords, AnUpgradeSurvivesTheProcessDyingWithoutAnotherFlush)
{
    PlayerData::CharacterData().GetData("Grub").abilityLevel = 3;
    PlayerData::CharacterData().Save();

    // No flush is called after Save, so Save itself has to make the data permanent.
    Relaunch();

    EXPECT_EQ(PlayerData::CharacterData().GetData("Grub").abilityLevel, 3);
}

TEST_F(CharacterRecords, AStoredSetThatCannotBeReadFallsBackToAnEmptySetWithAWarning)
{
    const std::vector<std::string> broken = {
        "{",
        "[]",
        R"({"characters":5})",
        R"({"characters":[null]})",
        R"({"characters":[{"name":7}]})",
        R"({"characters":[{"name":"Pip","isUnlocked":1}]})",
    };
    for (const auto& text : broken) {
        // Without this, the set read in the previous pass would still be in memory and the new
        // text would never be parsed.
        Relaunch();
        log.Clear();
        PlayerPrefs::SetString("CharacterData", text);

        EXPECT_TRUE(PlayerData::CharacterData().characters.empty()) << text;
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  std::vector<std::string>{"Stored CharacterData could not be read, using an empty record"})
            << text;
        // A failed read leaves the stored text as it was; only a later Save would replace it.
        EXPECT_EQ(PlayerPrefs::GetString("CharacterData"), text);
    }
}

TEST_F(CharacterRecords, MissingMembersOfAStoredRecordKeepTheNewRecordValues)
{
    PlayerPrefs::SetString("CharacterData", R"({"characters":[{"name":"Zep"}],"extra":1})");
    // A record without a level or unlock flag gets level 1 and locked, and the unknown member is
    // ignored. Neither case counts as unreadable, so no warning is logged.
    EXPECT_EQ(PlayerData::CharacterData().characters.front(), (CharacterData::Data{"Zep", 1, false}));
    Relaunch();
    PlayerPrefs::SetString("CharacterData", "{}");
    EXPECT_TRUE(PlayerData::CharacterData().characters.empty());
    EXPECT_TRUE(log.Messages().empty());
}

} // namespace
