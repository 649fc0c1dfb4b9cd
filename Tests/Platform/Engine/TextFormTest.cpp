/*
 * Checks the exact text that numbers, booleans, times and enumeration values turn into. Floats and
 * doubles are tested from tables of value and text, chosen around the points where the notation
 * changes. Enumerations go through constant name tables, and the tests cover values with and
 * without an entry there.
 */
#include "Platform/Engine/TextForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Engine {
namespace {

TEST(TextForm, Floats)
{
    struct Case {
        float value;
        const char* text;
    };
    // Digits are the fewest that still identify the float, so a third ends in 4. Plain notation
    // holds from 0.0001 up to below 1E+07; outside that range an exponent with a sign and at least
    // two digits is used.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {2.5f, "2.5"},
        {420.0f, "420"},
        {-3.75f, "-3.75"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {0.1f + 0.2f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {1234567.0f, "1234567"},
        {1234567.5f, "1234567.5"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.2345678E+07"},
        {-12345678.0f, "-1.2345678E+07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, TextForm::Float(c.value));
    }
}

TEST(TextForm, Doubles)
{
    struct Case {
        double value;
        const char* text;
    };
    // Doubles stay plain for longer, up to 15 whole digits, and switch at 1E+15. The widened 0.1f
    // shows the float's rounding error, which the float form hides.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.1f, "0.10000000149011612"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567.0, "1234567"},
        {0.00001, "1E-05"},
        {-2.5e-300, "-2.5E-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, TextForm::Double(c.value));
    }
}

TEST(TextForm, BoolsIntsAndTimes)
{
    EXPECT_EQ("True", TextForm::Bool(true));
    EXPECT_EQ("False", TextForm::Bool(false));
    // The smallest value has no positive counterpart, so code that negates before printing would
    // overflow here.
    EXPECT_EQ("-9223372036854775808", TextForm::Int(std::numeric_limits<long long>::min()));
    EXPECT_EQ("42", TextForm::Int(42));
    EXPECT_EQ("07:05:09", TextForm::Time(7, 5, 9));
    // Hours are padded to two digits but not cut or wrapped at 24, so 123 stays whole.
    EXPECT_EQ("123:00:00", TextForm::Time(123, 0, 0));
    EXPECT_EQ("23:59:58", TextForm::TimeOfDay(DateTime(2024, 2, 29, 23, 59, 58)));
}

// Values apart from each other and below zero, in a nested scope, listed out of order.
struct Holder {
    enum class Kind : std::int16_t { Below = -3, Zero = 0, Far = 200 };
};
// Table position and numeric value disagree here, so a lookup that used the value as an index
// would fail.
constexpr auto KindNames =
    NamesOf<Holder::Kind>({{Holder::Kind::Far, "Far"}, {Holder::Kind::Below, "Below"}, {Holder::Kind::Zero, "Zero"}});
enum class Word { Press, Swipe };
constexpr auto WordTexts = TextsOf<Word>({{Word::Press, "press"}, {Word::Swipe, "swipe"}});

TEST(TextForm, EnumerationsByTheirTable)
{
    EXPECT_EQ("Below", TextForm::Enum(KindNames, Holder::Kind::Below));
    EXPECT_EQ("Far", TextForm::Enum(KindNames, Holder::Kind::Far));
    EXPECT_EQ("7", TextForm::Enum(KindNames, static_cast<Holder::Kind>(7))) << "a value no member has: its number";
    // With a fallback the result is a C string, hence the comparison by content; EXPECT_EQ would
    // compare the pointers. The value -1 lies between the named -3 and 0 but has no entry.
    EXPECT_STREQ("none", TextForm::Enum(KindNames, static_cast<Holder::Kind>(-1), "none"));
    EXPECT_EQ("swipe", TextForm::Enum(WordTexts, Word::Swipe));
}

} // namespace
} // namespace Engine
