#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace QVR::Core::Analytics {

// An enumeration value as an event parameter: its member name and its number.
struct EnumValue {
    std::string name;
    std::int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// Any enumeration that has a ToString(value) beside it (found by argument-dependent lookup).
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        ToString(e)
        } -> std::convertible_to<std::string>;
};

// One value of an event's parameter map. Listeners that need text use ToText(): texts as they are,
// numbers in the fixed forms, booleans "True"/"False", enumerations by member name.
class ParameterValue {
public:
    using Storage = std::variant<std::string, int, double, float, bool, EnumValue>;

    ParameterValue(std::string value) : value_(std::move(value)) {}
    ParameterValue(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    ParameterValue(int value) : value_(value) {}
    ParameterValue(double value) : value_(value) {}
    ParameterValue(float value) : value_(value) {}
    ParameterValue(bool value) : value_(value) {}
    ParameterValue(EnumValue value) : value_(std::move(value)) {}
    template <NamedEnum E>
    ParameterValue(E value) : value_(EnumValue{std::string(ToString(value)), static_cast<std::int64_t>(value)})
    {}

    std::string ToText() const;

    template <typename T>
    bool Is() const
    {
        return std::holds_alternative<T>(value_);
    }
    // Throws std::bad_variant_access when the value holds another type.
    template <typename T>
    const T& Get() const
    {
        return std::get<T>(value_);
    }
    const Storage& storage() const { return value_; }

    bool operator==(const ParameterValue&) const = default;

private:
    Storage value_;
};

} // namespace QVR::Core::Analytics
