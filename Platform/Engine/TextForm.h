#pragma once

// The fixed forms in which the system writes values into its texts (logs, labels, keys, payloads).
// Everything that turns a value into text goes through here, so the forms cannot drift apart.
//
// Enumerations are written by member name from one table per enumeration, kept beside the
// enumeration's ToString (NamesOf below); the table is checked against the enumeration when it is
// compiled.

#include "Platform/Engine/DateTime.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename E>
struct EnumName {
    E value;
    const char* name;
};

template <typename E, std::size_t N>
class EnumNames {
public:
    EnumName<E> entries[N];

    // The name of `value`; null for a value no member has.
    constexpr const char* Find(E value) const
    {
        for (const EnumName<E>& entry : entries) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return nullptr;
    }
};

namespace Detail {

// Members are looked for among these underlying values.
inline constexpr int EnumScanFirst = -16;
inline constexpr int EnumScanCount = 272;

template <auto V>
consteval std::string_view EnumeratorName()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("V = ") + 4;
    const std::size_t end = signature.find_first_of(";]", start);
    const std::string_view spelled = signature.substr(start, end - start);
    if (spelled.empty() || spelled.front() == '(' || (spelled.front() >= '0' && spelled.front() <= '9') ||
        spelled.front() == '-') {
        return {};
    }
    const std::size_t scope = spelled.rfind("::");
    return scope == std::string_view::npos ? spelled : spelled.substr(scope + 2);
}

template <typename E, int... I>
consteval bool ListsEveryMember(const auto& table, std::integer_sequence<int, I...>)
{
    return ((EnumeratorName<static_cast<E>(EnumScanFirst + I)>().empty() ||
             table.Find(static_cast<E>(EnumScanFirst + I)) != nullptr) &&
            ...);
}

template <typename E, int... I>
consteval std::string_view MemberName(E value, std::integer_sequence<int, I...>)
{
    std::string_view found;
    ((static_cast<E>(EnumScanFirst + I) == value ? (found = EnumeratorName<static_cast<E>(EnumScanFirst + I)>(), 0)
                                                 : 0),
     ...);
    return found;
}

// Called only where a table is wrong, so the build stops there and names the fault.
void EnumTableListsAValueTwice();
void EnumTableNameIsNotTheMembersName();
void EnumTableValueOutsideTheScannedRange();
void EnumTableMissesAMember();

template <typename E, std::size_t N>
consteval EnumNames<E, N> MakeEnumNames(const EnumName<E> (&entries)[N], bool memberNames)
{
    static_assert(std::is_enum_v<E>);
    using Scan = std::make_integer_sequence<int, EnumScanCount>;
    EnumNames<E, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table.entries[i] = entries[i];
        const auto raw = static_cast<long long>(entries[i].value);
        if (raw < EnumScanFirst || raw >= EnumScanFirst + EnumScanCount) {
            EnumTableValueOutsideTheScannedRange();
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].value == entries[i].value) {
                EnumTableListsAValueTwice();
            }
        }
        if (memberNames && MemberName(entries[i].value, Scan{}) != std::string_view(entries[i].name)) {
            EnumTableNameIsNotTheMembersName();
        }
    }
    if (!Detail::ListsEveryMember<E>(table, Scan{})) {
        EnumTableMissesAMember();
    }
    return table;
}

} // namespace Detail

// The members of E with their own names, in any order.
template <typename E, std::size_t N>
consteval EnumNames<E, N> NamesOf(const EnumName<E> (&entries)[N])
{
    return Detail::MakeEnumNames(entries, true);
}

// The members of E with other fixed texts (the words of a protocol or a script), in any order.
template <typename E, std::size_t N>
consteval EnumNames<E, N> TextsOf(const EnumName<E> (&entries)[N])
{
    return Detail::MakeEnumNames(entries, false);
}

class TextForm {
public:
    // "True" / "False".
    static std::string Bool(bool value);

    // Shortest digits that read back as the same float. Fixed notation while the decimal exponent is
    // in [-4, 7) ("0.0001", "2.5", "1234567"), otherwise scientific with a signed exponent of at
    // least two digits ("1E-05", "1.2345678E+07"). Also "-0", "NaN", "Infinity", "-Infinity".
    static std::string Float(float value);
    // The same for doubles, fixed while the exponent is in [-4, 15).
    static std::string Double(double value);

    static std::string Int(long long value);

    // "HH:mm:ss", each part at least two digits.
    static std::string Time(int hours, int minutes, int seconds);
    static std::string TimeOfDay(const DateTime& value);

    // The member's text from its table; a value no member has is written as its number.
    template <typename E, std::size_t N>
    static std::string Enum(const EnumNames<E, N>& names, E value)
    {
        const char* name = names.Find(value);
        return name != nullptr ? std::string(name) : Int(static_cast<long long>(value));
    }
    // The same, with `fallback` for a value no member has.
    template <typename E, std::size_t N>
    static const char* Enum(const EnumNames<E, N>& names, E value, const char* fallback)
    {
        const char* name = names.Find(value);
        return name != nullptr ? name : fallback;
    }
};

} // namespace Engine
