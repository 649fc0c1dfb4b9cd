/*
 * Checks how the player's wallet is loaded, cached, changed and stored. PlayerData::Inventory()
 * hands out one cached record per process, read from the JSON text under the "Inventory" key in
 * PlayerPrefs, and Save on a record writes that text back. Relaunch stands in for a new process,
 * so a test calls it to have the stored text read again.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <limits>
#include <string>
#include <vector>

using Engine::PlayerPrefs;

namespace {

class Wallet : public Testing::SaveDataFixture {};

TEST_F(Wallet, FirstLaunchHoldsFiveGemsForcedBackUntilTheWalletIsStored)
{
    Inventory& wallet = PlayerData::Inventory();
    // The members follow the order of the JSON record: sweetorbs, coins, gems, score,
    // enemiesKilled, abiltyUsed.
    EXPECT_EQ(wallet, (Inventory{0, 0, 5, 0, 0, 0}));
    EXPECT_FALSE(PlayerPrefs::HasKey("Inventory"));

    wallet.gems = 1;
    wallet.coins = 30;
    // The same cached record, with the new player's gems put back.
    EXPECT_EQ(&PlayerData::Inventory(), &wallet);
    EXPECT_EQ(PlayerData::Inventory().gems, 5);
    EXPECT_EQ(PlayerData::Inventory().coins, 30);
}

TEST_F(Wallet, APaidInRunIsStoredAsTheJsonRecordAndEndsTheNewPlayerGems)
{
    const Inventory run{2, 120, 3, 3400, 4, 1};
    Inventory& wallet = PlayerData::Inventory();
    // Only the first four members are added: gems become 5 + 3 = 8, while the run's 4 and 1 for
    // enemiesKilled and abiltyUsed stay out of the wallet.
    wallet.AddInventory(run);
    wallet.Save();

    EXPECT_EQ(PlayerPrefs::GetString("Inventory"),
              R"({"sweetorbs":2,"coins":120,"gems":8,"score":3400,"enemiesKilled":0,"abiltyUsed":0})");
    // Now that the key exists, gems are no longer put back to 5.
    wallet.gems = 1;
    EXPECT_EQ(PlayerData::Inventory().gems, 1);
}

TEST_F(Wallet, SavedWalletSurvivesTheProcessDyingWithoutAnotherFlush)
{
    // This is a copy, so Save has to store the values of the record it is called on, not those of
    // the cached one.
    Inventory wallet = PlayerData::Inventory();
    wallet.coins = 250;
    wallet.gems = 1; // a paid revive
    wallet.Save();

    Relaunch();

    EXPECT_EQ(PlayerPrefs::GetString("Inventory"),
              R"({"sweetorbs":0,"coins":250,"gems":1,"score":0,"enemiesKilled":0,"abiltyUsed":0})");
    EXPECT_EQ(PlayerData::Inventory(), (Inventory{0, 250, 1, 0, 0, 0}));
}

TEST_F(Wallet, IsReadOncePerProcessAndCachedChangesNeedASave)
{
    PlayerPrefs::SetString("Inventory", R"({"coins":10})");
    // The first read gives 10 and the cache then holds 15. The text set next is not seen, as the
    // record has already been read.
    PlayerData::Inventory().coins += 5;
    PlayerPrefs::SetString("Inventory", R"({"coins":99})");
    EXPECT_EQ(PlayerData::Inventory().coins, 15);

    PlayerPrefs::SetString("Inventory", R"({"coins":10})");
    PlayerPrefs::Save();
    Relaunch();
    // 10, not 15: the 5 coins were added to the cache only and went with the process.
    EXPECT_EQ(PlayerData::Inventory().coins, 10);
}

TEST_F(Wallet, StoredRecordReadsMissingMembersAsZeroAndIgnoresUnknownOnes)
{
    PlayerPrefs::SetString("Inventory", R"({"gems":2,"coins":120,"hat":"red","score":-4})");
    EXPECT_EQ(PlayerData::Inventory(), (Inventory{0, 120, 2, -4, 0, 0}));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Wallet, AStoredRecordThatCannotBeReadFallsBackToANewRecordWithAWarning)
{
    // Among these are cut-off text, valid JSON that is not an object, and members that are no int:
    // a string, a fraction and a number above 2147483647.
    const std::vector<std::string> broken = {
        "",     "{\"coins\":12",       "not json",         "[1,2]",
        "null", R"({"coins":"many"})", R"({"coins":1.5})", R"({"coins":3000000000})",
    };
    for (const auto& text : broken) {
        // The record is read once per process, so each text needs a relaunch to be read at all,
        // and a cleared log to count its own warning.
        Relaunch();
        log.Clear();
        PlayerPrefs::SetString("Inventory", text);

        EXPECT_EQ(PlayerData::Inventory(), Inventory{}) << text;
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  std::vector<std::string>{"Stored Inventory could not be read, using a new record"})
            << text;
        // Kept until the next save replaces it.
        EXPECT_EQ(PlayerPrefs::GetString("Inventory"), text);
    }
}

TEST_F(Wallet, AddingARecordToItselfDoublesTheWalletFieldsOnly)
{
    Inventory record{1, 2, 3, 4, 5, 6};
    // Source and target are the same object, so each sum must read its member before writing it: 3
    // gems give 6, not more.
    record.AddInventory(record);
    EXPECT_EQ(record, (Inventory{2, 4, 6, 8, 5, 6}));
}

TEST_F(Wallet, AFullWalletStaysFullInsteadOfTurningNegative)
{
    constexpr int max = std::numeric_limits<int>::max();
    // Coins would pass the largest int by 40 and score by 1; both must stop at the limit.
    Inventory wallet{0, max - 10, 0, max, 0, 0};
    wallet.AddInventory(Inventory{0, 50, 0, 1, 0, 0});
    EXPECT_EQ(wallet.coins, max);
    EXPECT_EQ(wallet.score, max);
}

} // namespace
