#pragma once

#include "Platform/Engine/DateTime.h"

#include <cstdint>
#include <string>

namespace QVR::Core::Utils {

// 64-bit values in the engine's preferences store, which keeps 32-bit integers only: the low half
// under key + "_lowBits" and the high half under key + "_highBits". The low half is read back as
// unsigned, so every value (negative ones and both extremes included) reads back unchanged.
// Date-times are stored as their ticks; the local/UTC kind is not kept.
class PlayerPrefsX {
public:
    static constexpr const char* LowBitsSuffix = "_lowBits";
    static constexpr const char* HighBitsSuffix = "_highBits";

    PlayerPrefsX() = delete;

    // Not flushed; the low half is written first.
    static void SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key);
    // A missing half reads as the matching half of `defaultValue`.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static void SplitLong(std::int64_t value, int& lowBits, int& highBits);

    static void SetDateTime(const std::string& key, const Engine::DateTime& value);
    // The stored ticks without a kind; `defaultValue` also when they lie outside the calendar.
    static Engine::DateTime GetDateTime(const std::string& key, const Engine::DateTime& defaultValue);
};

} // namespace QVR::Core::Utils
