/*
 * Turns values into text that does not depend on the locale for floating-point numbers. Float and
 * Double share Shortest, which takes the scientific digits from std::to_chars, splits them into
 * sign, digits and exponent, and lays them out again in fixed or scientific form. The two differ
 * only in the exponent at which fixed form ends.
 */
#include "Platform/Engine/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {

// Lays out the shortest scientific digits of `value` the way the runtime prints them.
template <typename T>
std::string Shortest(T value, int maxFixedExponent)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);

    // The sign is read from the text because a comparison with zero would miss -0.
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::atoi(text.c_str() + e + 1);

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < maxFixedExponent) {
        if (exponent < 0) {
            out += "0.";
            // 0.00012 has digits 12 and exponent -4, so three zeros go in between.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
            out += digits;
            // 1200 has digits 12 and exponent 3, so two zeros fill it up to four places.
            out.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            // 123.45 has exponent 2, so the point follows the third digit.
            out += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exponent) + 1);
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof(exponentText), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exponentText;
}

} // namespace

std::string TextForm::Bool(bool value) { return value ? "True" : "False"; }

std::string TextForm::Float(float value) { return Shortest(value, 7); }

std::string TextForm::Double(double value) { return Shortest(value, 15); }

std::string TextForm::Int(long long value) { return std::to_string(value); }

std::string TextForm::Time(int hours, int minutes, int seconds)
{
    char buffer[48];
    // The widths are minimums and nothing wraps: 100 hours, 5 minutes and 7 seconds give
    // 100:05:07.
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", hours, minutes, seconds);
    return buffer;
}

std::string TextForm::TimeOfDay(const DateTime& value) { return Time(value.Hour(), value.Minute(), value.Second()); }

} // namespace Engine
