/*
 * Writes and reads records through JsonUtility, and bare values through ParseJson and DumpJson.
 * The ENGINE_JSON_RECORD lines name the fields that take part. Failure is reported by value rather
 * than by exception: an empty optional, false or a discarded Json. An overwrite that fails must
 * leave its target as it was.
 */
#include "Platform/Engine/Json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace JsonTestRecords {

// Records store the number and not the name, so Fly is written as 2; changing a value here would
// change the meaning of stored text.
enum class Mode { Walk = 0, Run = 1, Fly = 2 };

struct Inner {
    int level = 1;
};
ENGINE_JSON_RECORD(Inner, level)

struct Record {
    std::string name = "default";
    int count = 7;
    float speed = 1.5f;
    bool enabled = false;
    std::vector<std::string> tags;
    Inner inner;
    Mode mode = Mode::Walk;
};
ENGINE_JSON_RECORD(Record, name, count, speed, enabled, tags, inner, mode)

struct Numbers {
    float f = 0.0f;
    double d = 0.0;
    std::int32_t i = 0;
    std::vector<float> list;
};
ENGINE_JSON_RECORD(Numbers, f, d, i, list)

} // namespace JsonTestRecords

namespace Engine {
namespace {

using JsonTestRecords::Mode;
using JsonTestRecords::Numbers;
using JsonTestRecords::Record;

TEST(JsonUtility, WritesCompactFieldsInDeclarationOrder)
{
    Record r;
    r.name = "runner";
    r.count = 3;
    // Must be written as 0.1. Widened to double first, the same float would print as
    // 0.10000000149011612.
    r.speed = 0.1f;
    r.enabled = true;
    r.tags = {"a", "b"};
    r.inner.level = 2;
    r.mode = Mode::Fly;
    EXPECT_EQ(R"({"name":"runner","count":3,"speed":0.1,"enabled":true,"tags":["a","b"],"inner":{"level":2},"mode":2})",
              JsonUtility::ToJson(r));
}

TEST(JsonUtility, FloatsRoundTripExactly)
{
    // Covers the edges of the format: the largest and smallest normal values, the smallest
    // denormal, negative zero, and 2^24, beyond which floats can no longer hold every whole
    // number.
    const float values[] = {0.1f, 1.0f / 3.0f, 16777216.0f, -2.5f, -0.0f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::lowest(), 3.4028235e38f,
                            // The one float whose shortest decimal rounds wrongly through a double.
                            0x1.5c87fap-84f};
    for (const float value : values) {
        Numbers n;
        n.f = value;
        // Halving gives a second value to carry through the list; for the smallest denormal the
        // half rounds to zero.
        n.list = {value, value * 0.5f};
        const auto back = JsonUtility::FromJson<Numbers>(JsonUtility::ToJson(n));
        ASSERT_TRUE(back.has_value()) << value;
        // Compares the bits, because == holds -0.0f and 0.0f equal and would miss a lost sign.
        EXPECT_EQ(0, std::memcmp(&value, &back->f, sizeof(float))) << JsonUtility::ToJson(n);
        EXPECT_EQ(n.list, back->list);
    }
}

TEST(JsonUtility, MissingFieldsKeepWhatTheTargetHad)
{
    // FromJson starts from a default Record, so the fields not named in the text show the member
    // initialisers.
    const auto fresh = JsonUtility::FromJson<Record>(R"({"count":9})");
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(9, fresh->count);
    EXPECT_EQ("default", fresh->name);
    EXPECT_EQ(1.5f, fresh->speed);

    Record existing;
    existing.name = "kept";
    existing.inner.level = 5;
    // An empty inner object is merged and not swapped in, so level stays 5, and a key the record
    // does not know is skipped without failing.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"enabled":true,"inner":{},"unknown":[1,2]})", existing));
    EXPECT_EQ("kept", existing.name);
    EXPECT_TRUE(existing.enabled);
    EXPECT_EQ(5, existing.inner.level);
}

TEST(JsonUtility, WrongTypesFailAndLeaveTheTargetAlone)
{
    // Among these, 1.5 would lose its fraction in an int, 4294967296 is 2^32 and would wrap to 0
    // in 32 bits, and null counts as a wrong type, not as a missing field.
    const char* texts[] = {
        R"({"count":"3"})",
        R"({"count":1.5})",
        R"({"count":4294967296})",
        R"({"name":3})",
        R"({"speed":"fast"})",
        R"({"enabled":1})",
        R"({"tags":"a"})",
        R"({"tags":[1]})",
        R"({"inner":3})",
        R"({"inner":{"level":true}})",
        R"([1,2])",
        R"("text")",
        R"({"count":3)",
        "",
        R"({"count":null})",
    };
    for (const char* text : texts) {
        Record r;
        // Differs from the default of 7, so a target that was reset instead of left alone would be
        // noticed too.
        r.count = 42;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, r)) << text;
        EXPECT_EQ(42, r.count) << text;
        EXPECT_FALSE(JsonUtility::FromJson<Record>(text).has_value()) << text;
    }
}

TEST(JsonUtility, WholeNumbersAreAcceptedForFloatFields)
{
    // The lowest 32-bit integer is still in range and must not be refused along with the
    // overflowing ones.
    const auto n = JsonUtility::FromJson<Numbers>(R"({"f":2,"d":-3,"i":-2147483648})");
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(2.0f, n->f);
    EXPECT_EQ(-3.0, n->d);
    EXPECT_EQ(std::numeric_limits<std::int32_t>::min(), n->i);
}

TEST(JsonParse, NeverThrowsAndKeepsKeyOrder)
{
    std::string error;
    const Json bad = ParseJson("{\"a\":", &error);
    EXPECT_TRUE(bad.is_discarded());
    EXPECT_FALSE(error.empty());

    error.clear();
    // A text that says null is a valid value, told apart from a failed parse by is_discarded and
    // by the error staying empty.
    const Json null = ParseJson("null", &error);
    EXPECT_TRUE(null.is_null());
    EXPECT_TRUE(error.empty());

    const Json ordered = ParseJson(R"({"zeta":1,"alpha":{"y":2,"b":3}})");
    EXPECT_EQ(R"({"zeta":1,"alpha":{"y":2,"b":3}})", DumpJson(ordered));
}

TEST(JsonParse, TextNestedDeeperThanTheLimitIsNotJson)
{
    // About 117 KB of nesting once overflowed the stack when the parsed value was walked.
    const std::string deep = std::string(58000, '[') + std::string(58000, ']');
    std::string error;
    EXPECT_TRUE(ParseJson(deep, &error).is_discarded());
    EXPECT_EQ("nested deeper than 256 levels", error);

    std::string objects;
    // Builds exactly JsonMaxDepth nested objects. With a limit of 3 the loop would add the opening
    // with a key twice and then a bare brace, and three closing braces would finish
    // {"a":{"a":{}}}.
    for (int i = 0; i < JsonMaxDepth; ++i) {
        objects += i + 1 < JsonMaxDepth ? "{\"a\":" : "{";
    }
    objects += std::string(JsonMaxDepth, '}');
    EXPECT_FALSE(ParseJson(objects).is_discarded());
    // One array around it is one level too many, which shows that arrays and objects count towards
    // the same limit.
    EXPECT_TRUE(ParseJson("[" + objects + "]").is_discarded());

    // Brackets inside strings are text, not nesting.
    EXPECT_EQ("[[[", ParseJson("\"[[[\"", nullptr, 1).get<std::string>());
    // The third argument replaces the usual limit: two levels of arrays exceed 1.
    EXPECT_TRUE(ParseJson("[[1]]", nullptr, 1).is_discarded());
    EXPECT_FALSE(JsonUtility::FromJson<Numbers>("{\"f\":" + deep + "}").has_value());
}

TEST(JsonParse, InvalidUtf8IsReplacedWhenWritten)
{
    Json j = Json::object();
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    // The lone 0xFF byte is written as the three bytes EF BF BD, the UTF-8 form of the replacement
    // character U+FFFD.
    j["s"] = std::string("a\xff"
                         "b");
    EXPECT_EQ("{\"s\":\"a\xEF\xBF\xBD"
              "b\"}",
              DumpJson(j));
}

} // namespace
} // namespace Engine
