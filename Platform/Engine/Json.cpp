#include "Platform/Engine/Json.h"

#include <charconv>
#include <cmath>

namespace Engine {

Json ParseJson(const std::string& text, std::string* error)
{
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
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    std::from_chars(buffer, result.ptr, shortest);
    // The shortest decimal may round twice on its way back; the exact widening never does.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

} // namespace Engine
