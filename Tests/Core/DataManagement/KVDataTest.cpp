#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/DataManagement/KVData.h"

#include "Platform/Engine/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Json;
using QVR::Core::DataManagement::KVData;

namespace {

class KVDataTest : public Testing::EngineFixture {};

TEST_F(KVDataTest, CsvTakesTheFirstAndThirdFieldOfLinesWithFourFields)
{
    const KVData kv = KVData::GetNewFromCSV("key,type,value,comment\n"
                                            "speed,float,2.5,\n"
                                            "short,int,3\n"
                                            "\n"
                                            "title,string,Hello world,x,y\r\n"
                                            "last,int,7,end");
    // The four entries are key, speed, title and last. The header counts as an ordinary row,
    // "speed" qualifies because its trailing comma makes an empty fourth field, and "short" has
    // only three fields. The blank line is skipped, and extra fields or a carriage return after
    // the third do no harm.
    EXPECT_EQ(kv.data.size(), 4u);
    EXPECT_EQ(kv.GetString("key", ""), "value");
    EXPECT_EQ(kv.GetFloat("speed", 0.0f), 2.5f);
    EXPECT_FALSE(kv.HasKey("short"));
    EXPECT_EQ(kv.GetString("title", ""), "Hello world");
    EXPECT_EQ(kv.GetInt("last", 0), 7);
}

TEST_F(KVDataTest, CsvWithARepeatedKeyFails)
{
    // Caught by hand because the message, which names the repeated key, is checked as well as the
    // type.
    try {
        KVData::GetNewFromCSV("a,int,1,\nb,int,2,\na,int,3,\n");
        FAIL() << "a repeated key must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: a");
    }
}

// One stored text and what each typed getter should make of it; nullopt means the text doesn't
// parse as that type and the getter must give its default.
struct ReadCase {
    std::string text;
    std::optional<bool> asBool;
    std::optional<int> asInt;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
};

TEST_F(KVDataTest, GettersParseTheStandardFormsOrAnswerTheDefault)
{
    const std::vector<ReadCase> cases{
        {"42", std::nullopt, 42, 42, 42.0},
        {" -7 ", std::nullopt, -7, -7, -7.0},
        {"+8", std::nullopt, 8, 8, 8.0},
        {"+-8", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"4.5", std::nullopt, std::nullopt, std::nullopt, 4.5},
        {"1E-05", std::nullopt, std::nullopt, std::nullopt, 1e-05},
        {"2147483648", std::nullopt, std::nullopt, 2147483648LL, 2147483648.0},
        {"-9223372036854775808", std::nullopt, std::nullopt, std::numeric_limits<std::int64_t>::min(),
         -9.223372036854775808e18},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt, 9.223372036854775808e18},
        {"True", true, std::nullopt, std::nullopt, std::nullopt},
        {"fALSE", false, std::nullopt, std::nullopt, std::nullopt},
        {"1", std::nullopt, 1, 1, 1.0},
        {"12abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        KVData kv;
        kv.SetString("k", c.text);
        EXPECT_EQ(kv.GetBool("k", true), c.asBool.value_or(true));
        EXPECT_EQ(kv.GetBool("k", false), c.asBool.value_or(false));
        EXPECT_EQ(kv.GetInt("k", -99), c.asInt.value_or(-99));
        EXPECT_EQ(kv.GetLong("k", -99), c.asLong.value_or(-99));
        EXPECT_EQ(kv.GetDouble("k", -99.0), c.asDouble.value_or(-99.0));
        EXPECT_EQ(kv.GetFloat("k", -99.0f), c.asDouble ? static_cast<float>(*c.asDouble) : -99.0f);
        EXPECT_EQ(kv.GetString("k", "d"), c.text);
    }
    const KVData empty;
    EXPECT_EQ(empty.GetString("none", "d"), "d");
    EXPECT_EQ(empty.GetInt("none", 5), 5);
}

TEST_F(KVDataTest, SettersStoreTheTextFormsThatReadBack)
{
    KVData kv;
    kv.SetBool("b", true);
    kv.SetInt("i", -3);
    kv.SetLong("l", std::numeric_limits<std::int64_t>::max());
    kv.SetFloat("f", 0.1f);
    kv.SetDouble("d", 1e-5);
    kv.SetJsonNode("j", "{\"a\": [1, 2]}");
    EXPECT_EQ(kv.data.at("b"), "True");
    EXPECT_EQ(kv.data.at("i"), "-3");
    // The largest long keeps all its digits; a detour through double would round it.
    EXPECT_EQ(kv.data.at("l"), "9223372036854775807");
    EXPECT_EQ(kv.data.at("f"), "0.1");
    EXPECT_EQ(kv.data.at("d"), "1E-05");
    EXPECT_EQ(kv.data.at("j"), "{\"a\": [1, 2]}");
    EXPECT_TRUE(kv.GetBool("b", false));
    EXPECT_EQ(kv.GetLong("l", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(kv.GetFloat("f", 0.0f), 0.1f);
    EXPECT_EQ(kv.GetDouble("d", 0.0), 1e-5);
    EXPECT_EQ(kv.GetJsonNode("j", std::nullopt)["a"], Json::array({1, 2}));

    kv.SetInt("i", 4);
    EXPECT_EQ(kv.GetInt("i", 0), 4);
    kv.SetString("j", "not json");
    // Text that isn't valid JSON falls back to the default, which is itself JSON text and gets
    // parsed. With no default the result is a null node.
    EXPECT_EQ(kv.GetJsonNode("j", "[0]"), Json::array({0}));
    EXPECT_TRUE(kv.GetJsonNode("none", std::nullopt).is_null());

    kv.Clear();
    EXPECT_TRUE(kv.data.empty());
    EXPECT_FALSE(kv.HasKey("b"));
}

TEST_F(KVDataTest, NonFiniteNumbersReadBack)
{
    KVData kv;
    kv.SetDouble("inf", std::numeric_limits<double>::infinity());
    kv.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(kv.data.at("inf"), "Infinity");
    EXPECT_EQ(kv.GetDouble("inf", 0.0), std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so an equality check would fail here even on a correct read.
    EXPECT_TRUE(std::isnan(kv.GetFloat("nan", 0.0f)));
}

} // namespace
