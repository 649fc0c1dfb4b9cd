/*
 * Checks the values and the ordered map that carry analytics parameters. A value remembers the
 * exact type it was built from and renders to a fixed text form, and a map lists its entries in
 * the order they were added. Adding and setting differ only when the key already exists: one
 * refuses, the other replaces.
 */
#include "Core/Scripts/Core/Analytics/ParameterMap.h"
#include "Core/Scripts/QVRManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using QVR::QVRManager;
using QVR::Core::Analytics::EnumValue;
using QVR::Core::Analytics::ParameterMap;
using QVR::Core::Analytics::ParameterValue;
using testing::ElementsAre;

namespace Shop {
enum class Currency { coin = 0, gem = 1 };
// Lives beside its enum so that argument-dependent lookup can find it, since ParameterMap.h is
// included before this function is declared.
inline const char* ToString(Currency c) { return c == Currency::coin ? "coin" : "gem"; }
} // namespace Shop

namespace {

struct TextCase {
    ParameterValue value;
    std::string text;
};

TEST(ParameterValueTest, TextFormsAreTheSystemsFixedForms)
{
    // The float 0.1f must print as "0.1", not as the longer digits it shows once widened to
    // double. Small numbers use an upper-case exponent of at least two digits, so 1e-5f gives
    // "1E-05".
    const std::vector<TextCase> cases{
        {ParameterValue("Level_3"), "Level_3"},
        {ParameterValue(std::string("")), ""},
        {ParameterValue(42), "42"},
        {ParameterValue(-7), "-7"},
        {ParameterValue(0.1f), "0.1"},
        {ParameterValue(2.5), "2.5"},
        {ParameterValue(1e-5f), "1E-05"},
        {ParameterValue(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {ParameterValue(true), "True"},
        {ParameterValue(false), "False"},
        {ParameterValue(QVRManager::RuntimeType::Android), "Android"},
        {ParameterValue(QVRManager::AppStoreType::Google), "Google"},
        {ParameterValue(QVRManager::DeviceFormType::Mobile), "Mobile"},
        {ParameterValue(Shop::Currency::gem), "gem"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToText(), c.text);
    }
}

TEST(ParameterValueTest, EnumerationKeepsItsNameAndNumber)
{
    const ParameterValue value(QVRManager::DeviceFormType::TV);
    ASSERT_TRUE(value.Is<EnumValue>());
    EXPECT_EQ(value.Get<EnumValue>().name, "TV");
    EXPECT_EQ(value.Get<EnumValue>().value, 3);
    EXPECT_FALSE(value.Is<int>());
    // An enumeration carries a number but is not readable as an int; asking for the wrong type
    // throws instead of converting.
    EXPECT_THROW((void)value.Get<int>(), std::bad_variant_access);
}

TEST(ParameterValueTest, FloatAndDoubleStayApart)
{
    EXPECT_TRUE(ParameterValue(0.5f).Is<float>());
    EXPECT_TRUE(ParameterValue(0.5).Is<double>());
    // 0.5 is exact in both types, so only the stored type can make these two unequal.
    EXPECT_FALSE(ParameterValue(0.5f) == ParameterValue(0.5));
}

TEST(ParameterMapTest, KeepsInsertionOrderAndExactKeys)
{
    ParameterMap map{{"spot", "gameplay"}, {"level", "Level_1"}};
    map.Add("segment_index", 4);
    map.Add("Spot", "other");

    EXPECT_THAT(map.Keys(), ElementsAre("spot", "level", "segment_index", "Spot"));
    EXPECT_EQ(map.Find("spot")->ToText(), "gameplay");
    EXPECT_EQ(map.Find("Spot")->ToText(), "other");
    // Lookup is case-sensitive: "spot" and "Spot" are separate entries, and a third spelling finds
    // nothing and yields null.
    EXPECT_EQ(map.Find("SPOT"), nullptr);
    EXPECT_EQ(map.Count(), 4u);
}

TEST(ParameterMapTest, AddRefusesARepeatedKeyAndSetReplacesInPlace)
{
    ParameterMap map{{"a", 1}, {"b", 2}};
    EXPECT_THROW(map.Add("a", 3), std::invalid_argument);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((ParameterMap{{"x", 1}, {"x", 2}}), std::invalid_argument);

    // Replacing "a" changes its type from int to text yet keeps it first, while the new key "c"
    // goes to the end.
    map.Set("a", "one");
    map.Set("c", true);
    EXPECT_THAT(map.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(map.Find("a")->ToText(), "one");

    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_THAT(map.Keys(), ElementsAre("a", "c"));
}

} // namespace
