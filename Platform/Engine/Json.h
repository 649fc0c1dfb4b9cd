#pragma once

// The engine's JSON: one document type with objects kept in insertion order, a parser that never
// throws, and JsonUtility for plain records.
//
// A record opts in with ENGINE_JSON_RECORD(Type, field...) at namespace scope, in Type's namespace,
// after the type. Fields are written in the order listed. On read a missing field keeps the value
// the target already had (its default for FromJson), a field of the wrong JSON type fails the
// whole read, and the target is left untouched on failure.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

// Deep enough for every document the game reads, shallow enough that walking a parsed value
// (copy, dump, compare) cannot exhaust the stack.
inline constexpr int JsonMaxDepth = 256;

// A discarded value (is_discarded()) when the text is not JSON or nests arrays and objects deeper
// than `maxDepth`; `error` then says why.
Json ParseJson(const std::string& text, std::string* error = nullptr, int maxDepth = JsonMaxDepth);

// Compact text; invalid UTF-8 in strings is written as U+FFFD rather than failing.
std::string DumpJson(const Json& value);

// The double that the float's shortest form names, so 0.1f is written "0.1" and still reads back
// as exactly 0.1f.
double FloatToJsonNumber(float value);

// Thrown inside a record read when a field has the wrong type; JsonUtility turns it into false.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace JsonField {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
Json Write(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJsonNumber(value));
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(Write(item));
        }
        return array;
    } else {
        return Json(value);
    }
}

template <typename T>
void Read(const Json& json, T& out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            throw JsonReadError("expected a boolean");
        }
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(json, raw);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                throw JsonReadError("integer out of range");
            }
            out = static_cast<T>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) {
                    throw JsonReadError("integer out of range");
                }
            } else {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                    throw JsonReadError("integer out of range");
                }
            }
            out = static_cast<T>(v);
        } else {
            throw JsonReadError("expected an integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            throw JsonReadError("expected a number");
        }
        out = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            throw JsonReadError("expected a string");
        }
        out = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            throw JsonReadError("expected an array");
        }
        T items;
        items.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        // A nested record: its from_json starts from the value already there.
        from_json(json, out);
    }
}

template <typename T>
void ReadMember(const Json& object, const char* key, T& out)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    try {
        Read(*it, out);
    } catch (const JsonReadError& e) {
        throw JsonReadError(std::string("field \"") + key + "\": " + e.what());
    }
}

inline void RequireObject(const Json& json)
{
    if (!json.is_object()) {
        throw JsonReadError("expected an object");
    }
}

} // namespace JsonField

class JsonUtility {
public:
    template <typename T>
    static std::string ToJson(const T& record)
    {
        return DumpJson(JsonField::Write(record));
    }

    // False, with `record` unchanged, when the text is not JSON or does not fit the record.
    template <typename T>
    static bool FromJsonOverwrite(const std::string& text, T& record)
    {
        const Json json = ParseJson(text);
        if (json.is_discarded()) {
            return false;
        }
        T copy = record;
        try {
            JsonField::Read(json, copy);
        } catch (const std::exception&) {
            return false;
        }
        record = std::move(copy);
        return true;
    }

    template <typename T>
    static std::optional<T> FromJson(const std::string& text)
    {
        T record{};
        if (!FromJsonOverwrite(text, record)) {
            return std::nullopt;
        }
        return record;
    }
};

} // namespace Engine

// Applies a macro to each of up to 256 arguments.
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...)                                                                                        \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...)                                                                                       \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...)                                                                                       \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...)                                                                   \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_WRITE_FIELD(field) engineJson_[#field] = ::Engine::JsonField::Write(engineRecord_.field);
#define ENGINE_JSON_READ_FIELD(field) ::Engine::JsonField::ReadMember(engineJson_, #field, engineRecord_.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                                                  \
    inline void to_json(::Engine::Json& engineJson_, const Type& engineRecord_)                                        \
    {                                                                                                                  \
        engineJson_ = ::Engine::Json::object();                                                                        \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)                                                     \
    }                                                                                                                  \
    inline void from_json(const ::Engine::Json& engineJson_, Type& engineRecord_)                                      \
    {                                                                                                                  \
        ::Engine::JsonField::RequireObject(engineJson_);                                                               \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_FIELD, __VA_ARGS__)                                                      \
    }
