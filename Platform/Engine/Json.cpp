/*
 * Turns text into JSON values and back, reporting bad input through a discarded value instead of
 * an exception. ParseJson first scans the raw text for nesting depth and then hands it to the
 * library parser, while FloatToJsonNumber picks the double that makes a float print briefly.
 */
#include "Platform/Engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// The deepest nesting of arrays and objects outside strings; malformed text is left to the parser.
int NestingDepth(const std::string& text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                // The character after a backslash is skipped whatever it is, so an escaped quote
                // does not end the string.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Stopping at the first level past the limit avoids scanning the rest of a long text.
            if (deepest > limit) {
                return deepest;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

Json ParseJson(const std::string& text, std::string* error, int maxDepth)
{
    // The depth is checked before any tree is built. With maxDepth 1, "[[1]]" measures 2 and is
    // refused, while "[1]" goes on to the parser.
    if (NestingDepth(text, maxDepth) > maxDepth) {
        if (error != nullptr) {
            *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        }
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
    }
    return Json(Json::value_t::discarded);
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

double FloatToJsonNumber(float value)
{
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[64];
    // Without a precision argument, to_chars writes the fewest digits that identify the float:
    // 0.1f becomes "0.1", where plain widening would give about 0.10000000149.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    std::from_chars(buffer, result.ptr, shortest);
    // The shortest decimal may round twice on its way back; the exact widening never does.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

} // namespace Engine
