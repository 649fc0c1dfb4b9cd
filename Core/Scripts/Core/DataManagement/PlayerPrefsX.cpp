/*
 * Splits 64-bit values into two 32-bit preference entries and joins them again. Date-times take
 * the same path as ticks, with a range check on the way back.
 */
#include "Core/Scripts/Core/DataManagement/PlayerPrefsX.h"

#include "Platform/Engine/PlayerPrefs.h"

namespace QVR::Core::Utils {

void PlayerPrefsX::SetLong(const std::string& key, std::int64_t value)
{
    int lowBits = 0;
    int highBits = 0;
    SplitLong(value, lowBits, highBits);
    Engine::PlayerPrefs::SetInt(key + LowBitsSuffix, lowBits);
    Engine::PlayerPrefs::SetInt(key + HighBitsSuffix, highBits);
}

std::int64_t PlayerPrefsX::GetLong(const std::string& key) { return GetLong(key, 0); }

std::int64_t PlayerPrefsX::GetLong(const std::string& key, std::int64_t defaultValue)
{
    int defaultLow = 0;
    int defaultHigh = 0;
    // The default is split the same way, so when both halves are missing the join below gives it
    // back exactly.
    SplitLong(defaultValue, defaultLow, defaultHigh);
    const int lowBits = Engine::PlayerPrefs::GetInt(key + LowBitsSuffix, defaultLow);
    const int highBits = Engine::PlayerPrefs::GetInt(key + HighBitsSuffix, defaultHigh);
    // Going through uint32_t stops sign extension: a low half of -1 must fill only the lower 32
    // bits, not overwrite the high half with ones.
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(highBits)) << 32;
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(lowBits));
    return static_cast<std::int64_t>(high | low);
}

void PlayerPrefsX::SplitLong(std::int64_t value, int& lowBits, int& highBits)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // For example, 5000000000 gives high 1 and low 705032704, while 4294967295 gives high 0 and
    // low -1.
    lowBits = static_cast<int>(static_cast<std::uint32_t>(bits & 0xFFFF'FFFFu));
    highBits = static_cast<int>(static_cast<std::uint32_t>(bits >> 32));
}

void PlayerPrefsX::SetDateTime(const std::string& key, const Engine::DateTime& value) { SetLong(key, value.Ticks()); }

Engine::DateTime PlayerPrefsX::GetDateTime(const std::string& key, const Engine::DateTime& defaultValue)
{
    const std::int64_t ticks = GetLong(key, defaultValue.Ticks());
    // Halves from different writes can join into any number, so the ticks are checked before a
    // date is built.
    if (ticks < Engine::DateTime::MinTicks || ticks > Engine::DateTime::MaxTicks) {
        return defaultValue;
    }
    return Engine::DateTime::FromTicks(ticks);
}

} // namespace QVR::Core::Utils
