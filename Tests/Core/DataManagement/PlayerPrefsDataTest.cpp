/*
 * Checks PlayerPrefsData as a layer over the engine's PlayerPrefs store, writing on one side and
 * reading on the other. Reads go through the IDataSource interface or the object itself, and the
 * raw entries are looked up in PlayerPrefs. Types that the store lacks are pinned by the entries
 * they leave: a bool is an int, a long is two ints, and a double or JSON node is text. The tests
 * share short keys, so each one counts on starting with an empty store.
 */
#include "DataManagementFixture.h"

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/DataManagement/PlayerPrefsData.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

using Engine::Json;
using Engine::PlayerPrefs;
using QVR::Core::DataManagement::IDataSource;
using QVR::Core::DataManagement::PlayerPrefsData;

namespace {

class PlayerPrefsDataTest : public Testing::DataManagementFixture {};

TEST_F(PlayerPrefsDataTest, InstanceIsMadeOnceAndFollowsTheNewestOne)
{
    PlayerPrefsData& made = PlayerPrefsData::Instance();
    EXPECT_EQ(&PlayerPrefsData::Instance(), &made);
    {
        // Constructing a second object is enough to make it the one that Instance() returns.
        PlayerPrefsData own;
        EXPECT_EQ(&PlayerPrefsData::Instance(), &own);
    }
    // The one that went is never handed out again.
    PlayerPrefsData& after = PlayerPrefsData::Instance();
    // Writing through the reference shows that it is usable. Comparing addresses would prove
    // little, since new objects may reuse old storage.
    after.SetInt("CP_WeeklyShowCount", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("CP_WeeklyShowCount"), 3);
}

TEST_F(PlayerPrefsDataTest, ReadsTheEnginesStoreThroughTheInterface)
{
    const IDataSource& source = PlayerPrefsData::Instance();
    EXPECT_FALSE(source.HasKey("CP_WeeklyShowCount"));
    EXPECT_EQ(source.GetInt("CP_WeeklyShowCount", -1), -1);

    PlayerPrefsData::Instance().SetInt("CP_WeeklyShowCount", 4);
    PlayerPrefsData::Instance().SetFloat("f", 0.25f);
    PlayerPrefsData::Instance().SetString("s", "text");
    EXPECT_TRUE(source.HasKey("CP_WeeklyShowCount"));
    EXPECT_EQ(source.GetInt("CP_WeeklyShowCount", -1), 4);
    EXPECT_EQ(source.GetFloat("f", 0.0f), 0.25f);
    EXPECT_EQ(source.GetString("s", "none"), "text");
    // A key of another type answers the default.
    EXPECT_EQ(source.GetInt("s", -1), -1);
    EXPECT_EQ(source.GetString("f", "none"), "none");
}

TEST_F(PlayerPrefsDataTest, BoolIsTheIntegerOne)
{
    const IDataSource& source = PlayerPrefsData::Instance();
    EXPECT_TRUE(source.GetBool("b", true));
    EXPECT_FALSE(source.GetBool("b", false));
    PlayerPrefs::SetInt("b", 1);
    EXPECT_TRUE(source.GetBool("b", false));
    // Only exactly 1 reads as true. A stored 2 gives false although the default is true, so the
    // value is not tested for being non-zero.
    PlayerPrefs::SetInt("b", 2);
    EXPECT_FALSE(source.GetBool("b", true));
    PlayerPrefs::SetInt("b", 0);
    EXPECT_FALSE(source.GetBool("b", true));
}

TEST_F(PlayerPrefsDataTest, SetLongExtendsTheSignIntoTheHighHalf)
{
    auto& data = PlayerPrefsData::Instance();
    // -5 is 0xFFFFFFFFFFFFFFFB, so the low half 0xFFFFFFFB is -5 as an int and the high half
    // 0xFFFFFFFF is -1.
    data.SetLong("K", -5);
    EXPECT_EQ(PlayerPrefs::GetInt("K_lowBits"), -5);
    EXPECT_EQ(PlayerPrefs::GetInt("K_highBits"), -1);
    EXPECT_EQ(data.GetLong("K", 0), -5);

    data.SetLong("P", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("P_lowBits"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("P_highBits"), 0);

    // Wider values keep their high half rather than being cut to 32 bits.
    data.SetLong("W", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(data.GetLong("W", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(data.GetLong("missing", -9'000'000'000LL), -9'000'000'000LL);

    // Both start at 1, which neither half should end as, so an output left unwritten fails the
    // check.
    int low = 1;
    int high = 1;
    PlayerPrefsData::SplitLong(4294967295LL, low, high);
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, 0);
}

TEST_F(PlayerPrefsDataTest, DoubleTravelsAsItsShortestText)
{
    auto& data = PlayerPrefsData::Instance();
    // The stored digits parse back to the very same double, which is why exact comparison works.
    data.SetDouble("d", 0.1);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "0.1");
    EXPECT_EQ(data.GetDouble("d", 0.0), 0.1);
    data.SetDouble("e", -1.5e-300);
    EXPECT_EQ(data.GetDouble("e", 0.0), -1.5e-300);

    EXPECT_EQ(data.GetDouble("missing", 2.5), 2.5);
    PlayerPrefs::SetString("bad", "twelve");
    EXPECT_EQ(data.GetDouble("bad", 2.5), 2.5);
    // A stored int 3 is not converted to 3.0: a double is read only from a string entry.
    PlayerPrefs::SetInt("int", 3);
    EXPECT_EQ(data.GetDouble("int", 2.5), 2.5);
}

TEST_F(PlayerPrefsDataTest, JsonNodeTravelsAsCompactTextAndFallsBackOnTheDefaultText)
{
    auto& data = PlayerPrefsData::Instance();
    Json node = Json::object();
    node["a"] = 1;
    node["b"] = Json::array({"x", true});
    data.SetJsonNode("j", node);
    EXPECT_EQ(PlayerPrefs::GetString("j"), R"({"a":1,"b":["x",true]})");
    EXPECT_EQ(data.GetJsonNode("j", std::nullopt), node);

    // The default is itself JSON text and is parsed before it is returned.
    EXPECT_EQ(data.GetJsonNode("missing", R"({"c":2})")["c"], 2);
    EXPECT_TRUE(data.GetJsonNode("missing", std::nullopt).is_null());
    // Text that does not parse counts as missing, and without a default the answer is a null node
    // rather than an exception.
    PlayerPrefs::SetString("broken", "{oops");
    EXPECT_EQ(data.GetJsonNode("broken", "[3]"), Json::array({3}));
    EXPECT_TRUE(data.GetJsonNode("broken", std::nullopt).is_null());
}

} // namespace
