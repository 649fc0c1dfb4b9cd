/*
 * Checks how a configuration built from a JSON object converts its values to the type a caller
 * asks for. Most tests read one shared sample and pass a default that differs from the expected
 * value, so a fallback can be told from a conversion. A missing key or a value that does not fit
 * the type yields the default, never an exception.
 */
#include "Platform/RemoteConfig/RuntimeConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine::RemoteConfig {
namespace {

const RuntimeConfig& Config()
{
    // Built once, on first use, and only read afterwards, so the tests can share it in any order.
    static const RuntimeConfig config(ParseJson(R"({
        "int": 7, "negative": -3, "big": 4294967296, "huge": 18446744073709551615,
        "intText": "12", "floatValue": 2.5, "floatText": "0.25", "wordText": "seven",
        "on": true, "offText": "FALSE", "onText": "True", "zero": 0,
        "text": "hello", "null": null,
        "object": {"config": [1, 2]}, "array": [], "jsonText": "{\"a\":1}"
    })"));
    return config;
}

TEST(RuntimeConfigTest, KeysComeInTheServersOrder)
{
    const RuntimeConfig config(ParseJson(R"({"b": 1, "a": 2, "c": 3})"));
    EXPECT_EQ(config.GetKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(config.HasKey("a"));
    EXPECT_FALSE(config.HasKey("d"));
    EXPECT_TRUE(RuntimeConfig().GetKeys().empty());
}

TEST(RuntimeConfigTest, IntegersConvertWhatFitsAndDefaultTheRest)
{
    const auto& c = Config();
    EXPECT_EQ(c.GetInt("int", 99), 7);
    EXPECT_EQ(c.GetInt("negative", 99), -3);
    EXPECT_EQ(c.GetInt("intText", 99), 12);
    // 4294967296 is 2^32 and does not fit an int, so the default comes back instead of a truncated
    // 0. GetLong below can hold it.
    EXPECT_EQ(c.GetInt("big", 99), 99);
    // A fraction is refused, not rounded to 2, and a boolean is not taken as 1.
    EXPECT_EQ(c.GetInt("floatValue", 99), 99);
    EXPECT_EQ(c.GetInt("wordText", 99), 99);
    EXPECT_EQ(c.GetInt("on", 99), 99);
    EXPECT_EQ(c.GetInt("missing", 99), 99);
    EXPECT_EQ(c.GetLong("big", 0), 4294967296LL);
    EXPECT_EQ(c.GetLong("huge", -1), -1);
}

TEST(RuntimeConfigTest, FloatsBooleansAndTexts)
{
    const auto& c = Config();
    EXPECT_FLOAT_EQ(c.GetFloat("floatValue", 0), 2.5f);
    EXPECT_FLOAT_EQ(c.GetFloat("floatText", 0), 0.25f);
    EXPECT_FLOAT_EQ(c.GetFloat("int", 0), 7.0f);
    EXPECT_FLOAT_EQ(c.GetFloat("wordText", -1), -1.0f);

    EXPECT_TRUE(c.GetBool("on", false));
    EXPECT_TRUE(c.GetBool("onText", false));
    // Boolean words are matched in any letter case, here FALSE and True.
    EXPECT_FALSE(c.GetBool("offText", true));
    EXPECT_TRUE(c.GetBool("zero", true)) << "a number is not a boolean";
    EXPECT_TRUE(c.GetBool("missing", true));

    EXPECT_EQ(c.GetString("text", "d"), "hello");
    EXPECT_EQ(c.GetString("int", "d"), "7");
    EXPECT_EQ(c.GetString("on", "d"), "true");
    // A key that holds null behaves like a missing one for text.
    EXPECT_EQ(c.GetString("null", "d"), "d");
    EXPECT_EQ(c.GetString("missing", "d"), "d");
}

TEST(RuntimeConfigTest, JsonTextOfEachKindOfValue)
{
    const auto& c = Config();
    EXPECT_EQ(c.GetJson("object"), R"({"config":[1,2]})");
    EXPECT_EQ(c.GetJson("array"), "[]");
    // A text value is returned without surrounding quotes, so JSON stored inside a string can be
    // parsed directly.
    EXPECT_EQ(c.GetJson("jsonText"), R"({"a":1})");
    EXPECT_EQ(c.GetJson("wordText"), "seven") << "text is handed over as it stands, parsed or not";
    EXPECT_EQ(c.GetJson("int"), "7");
    EXPECT_EQ(c.GetJson("missing"), "{}");
    EXPECT_EQ(c.GetJson("missing", "[]"), "[]");
}

TEST(RuntimeConfigTest, OnlyAnObjectIsAConfiguration)
{
    // The text parses as JSON; it is the constructor that refuses an array.
    EXPECT_THROW(RuntimeConfig(ParseJson("[1]")), std::invalid_argument);
}

} // namespace
} // namespace Engine::RemoteConfig
