/*
 * Checks PlayerPrefsX, which keeps a 64-bit integer as two int entries, the key plus _lowBits and
 * _highBits, and keeps a DateTime as its tick count in the same form. One table of values with
 * their expected halves drives both the split test and the restart test, so a new row is covered
 * by both. The remaining tests deal with absent halves and with tick counts that DateTime cannot
 * hold.
 */
#include "DataManagementFixture.h"

#include "Core/Scripts/Core/DataManagement/PlayerPrefsX.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <cstdint>
#include <limits>
#include <vector>

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::PlayerPrefs;
using QVR::Core::Utils::PlayerPrefsX;

namespace {

class PlayerPrefsXTest : public Testing::DataManagementFixture {};

struct LongCase {
    std::int64_t value;
    int low;
    int high;
};

// The entries each value must leave in the store, worked out by hand.
const std::vector<LongCase>& LongCases()
{
    // The rows sit around the 32-bit borders. 2147483648 sets only bit 31, so its low half reads
    // as the smallest int while the high half stays 0, and 4294967296 is the first value with a
    // high half of 1.
    static const std::vector<LongCase> cases{
        {0, 0, 0},
        {1, 1, 0},
        {-1, -1, -1},
        {-5, -5, -1},
        {4294967295LL, -1, 0},
        {4294967296LL, 0, 1},
        {-4294967296LL, 0, -1},
        {2147483647LL, 2147483647, 0},
        {2147483648LL, std::numeric_limits<int>::min(), 0},
        {-2147483648LL, std::numeric_limits<int>::min(), -1},
        {0x1234'5678'9ABC'DEF0LL, static_cast<int>(0x9ABC'DEF0u), 0x1234'5678},
        {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<int>::max()},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
    };
    return cases;
}

TEST_F(PlayerPrefsXTest, SetLongWritesBothHalvesLowOneAsUnsignedBits)
{
    for (const auto& c : LongCases()) {
        SCOPED_TRACE(c.value);
        PlayerPrefsX::SetLong("K", c.value);
        // No row has 12345 as a half, so an entry that was never written cannot pass.
        EXPECT_EQ(PlayerPrefs::GetInt("K_lowBits", 12345), c.low);
        EXPECT_EQ(PlayerPrefs::GetInt("K_highBits", 12345), c.high);
        // Joining has to take the low half as unsigned. For 4294967295 the stored low int is -1,
        // and extending its sign would turn the result into -1.
        EXPECT_EQ(PlayerPrefsX::GetLong("K"), c.value);
        EXPECT_EQ(PlayerPrefsX::GetLong("K", 77), c.value);
        int low = 0;
        int high = 0;
        PlayerPrefsX::SplitLong(c.value, low, high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST_F(PlayerPrefsXTest, EveryValueSurvivesTheFileAndARestart)
{
    const auto& cases = LongCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        PlayerPrefsX::SetLong("K" + std::to_string(i), cases[i].value);
    }
    // The save must come before Boot(), which plays the restart here.
    ASSERT_TRUE(PlayerPrefs::Save());
    Boot();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PlayerPrefsX::GetLong("K" + std::to_string(i)), cases[i].value);
    }
}

TEST_F(PlayerPrefsXTest, AMissingHalfReadsAsTheDefaultsHalf)
{
    EXPECT_EQ(PlayerPrefsX::GetLong("none"), 0);
    EXPECT_EQ(PlayerPrefsX::GetLong("none", -9'000'000'000LL), -9'000'000'000LL);
    // Reading with a default must not create the entries.
    EXPECT_FALSE(PlayerPrefs::HasKey("none_lowBits"));

    PlayerPrefs::SetInt("half_highBits", 2);
    // The high half 2 is stored and the low half comes from the default 7, giving 2 * 4294967296 +
    // 7 = 8589934599.
    EXPECT_EQ(PlayerPrefsX::GetLong("half", 7), (2LL << 32) | 7);
    PlayerPrefs::SetInt("other_lowBits", -1);
    // The default has halves -3 and 0. The stored low half -1 counts as 4294967295, so the result
    // is -8589934593.
    EXPECT_EQ(PlayerPrefsX::GetLong("other", -4294967296LL * 3), -4294967296LL * 3 + 4294967295LL);
}

TEST_F(PlayerPrefsXTest, DateTimeKeepsEveryTickAndDropsTheKind)
{
    const std::vector<DateTime> values{
        DateTime(2026, 3, 14, 15, 9, 26, DateTimeKind::Local).AddTicks(5'358'979),
        DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind::Utc),
        DateTime::MinValue,
        DateTime::MaxValue,
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.ToString());
        PlayerPrefsX::SetDateTime("T", value);
        EXPECT_EQ(PlayerPrefsX::GetLong("T"), value.Ticks());
        const DateTime read = PlayerPrefsX::GetDateTime("T", DateTime(2000, 1, 1));
        EXPECT_EQ(read.Ticks(), value.Ticks());
        // Only ticks are stored, so a caller that needs Local or Utc must keep the kind elsewhere.
        EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
    }
}

TEST_F(PlayerPrefsXTest, DateTimeFallsBackOnTheDefault)
{
    const DateTime fallback(2020, 2, 29, 8, 0, 0, DateTimeKind::Local);
    const DateTime missing = PlayerPrefsX::GetDateTime("T", fallback);
    EXPECT_EQ(missing.Ticks(), fallback.Ticks());
    // A missing key gives the default's ticks but not its kind.
    EXPECT_EQ(missing.Kind(), DateTimeKind::Unspecified);

    // Ticks before year 1 or past year 9999 name no date.
    PlayerPrefsX::SetLong("T", -1);
    EXPECT_EQ(PlayerPrefsX::GetDateTime("T", fallback), fallback);
    // One more than MaxTicks is the first count rejected at the top, as -1 is at the bottom.
    PlayerPrefsX::SetLong("T", DateTime::MaxTicks + 1);
    EXPECT_EQ(PlayerPrefsX::GetDateTime("T", fallback), fallback);
}

} // namespace
