#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

namespace Engine {
class Logger;
class Object;
} // namespace Engine

namespace QVR::Core::Logging {

// A tagged log channel with context bits. Plain and warning entries pass only while the channel is
// on; errors and exceptions always pass. Entries may come from any thread (native callbacks), so the
// on-flag and the mask are atomics and the channels themselves are immutable otherwise.
class QVLog {
public:
    const std::string tag;
    const std::int32_t contextBitValue;

    static constexpr std::int32_t FlagNone = 0;
    static constexpr std::int32_t FlagGamePlay = 2;
    static constexpr std::int32_t FlagAds = 4;
    static constexpr std::int32_t FlagRemoteConfig = 16;
    static constexpr std::int32_t FlagAnalytics = 32;
    static constexpr std::int32_t FlagQVR = 64;
    static constexpr std::int32_t FlagMultiplayer = 128;
    static constexpr std::int32_t FlagRemoteContent = 256;
    static constexpr std::int32_t flag_8 = 1 << 9;
    static constexpr std::int32_t flag_9 = 1 << 10;
    static constexpr std::int32_t flag_10 = 1 << 11;
    static constexpr std::int32_t flag_11 = 1 << 12;
    static constexpr std::int32_t flag_12 = 1 << 13;
    static constexpr std::int32_t flag_13 = 1 << 14;
    static constexpr std::int32_t flag_14 = 1 << 15;
    static constexpr std::int32_t flag_15 = 1 << 16;
    static constexpr std::int32_t flag_16 = 1 << 17;
    static constexpr std::int32_t flag_17 = 1 << 18;
    static constexpr std::int32_t flag_18 = 1 << 19;
    static constexpr std::int32_t flag_19 = 1 << 20;
    static constexpr std::int32_t flag_20 = 1 << 21;
    static constexpr std::int32_t flag_21 = 1 << 22;
    static constexpr std::int32_t flag_22 = 1 << 23;
    static constexpr std::int32_t flag_23 = 1 << 24;
    static constexpr std::int32_t flag_24 = 1 << 25;
    static constexpr std::int32_t flag_25 = 1 << 26;
    static constexpr std::int32_t flag_26 = 1 << 27;
    static constexpr std::int32_t flag_27 = 1 << 28;
    static constexpr std::int32_t flag_28 = 1 << 29;
    static constexpr std::int32_t flag_29 = 1 << 30;
    static constexpr std::int32_t flag_31 = INT32_MIN;

    static constexpr std::int32_t DefaultContextMask = 2;

    // Bits of the channels that are on. Writing it alone changes no channel: SetContextMask does.
    static inline constinit std::atomic<std::int32_t> ContextMask{DefaultContextMask};

    // The built-in channels, made at static initialisation under the default mask.
    static QVLog GamePlay;
    static QVLog QVR;
    static QVLog Ads;
    static QVLog RemoteConfig;
    static QVLog Analytics;
    static QVLog RemoteContent;
    static QVLog Multiplayer;

    QVLog(std::string tag, std::int32_t bitValue);
    QVLog(const QVLog&) = delete;
    QVLog& operator=(const QVLog&) = delete;

    bool IsOn() const { return isOn_.load(std::memory_order_relaxed); }
    void SetIsOn(bool on) { isOn_.store(on, std::memory_order_relaxed); }

    // On exactly when every bit of the channel lies in ContextMask (a channel without bits is always on).
    void Init();
    // Stores the mask, then recomputes every built-in channel.
    static void SetContextMask(std::int32_t mask);

    void Log(const std::string& message, const Engine::Object* context = nullptr) const;
    void Log(const char* message, const Engine::Object* context = nullptr) const;
    void LogWarning(const std::string& message, const Engine::Object* context = nullptr) const;
    void LogError(const std::string& message, const Engine::Object* context = nullptr) const;
    void LogException(const std::exception& exception, const Engine::Object* context = nullptr) const;
    void LogException(const std::exception_ptr& exception, const Engine::Object* context = nullptr) const;

    // Flushes an installed file writer; nothing otherwise.
    static void Flush();
    // Takes an installed file writer out of the logger and closes its file.
    static void DisposeAll();

    static Engine::Logger& logger();
    static void ResetStatics();

private:
    // The built-in channels are constant-initialised so that they are usable from any other static
    // initialiser, whatever the link order.
    constexpr QVLog(const char* tag, std::int32_t bitValue, std::int32_t initialMask)
        : tag(tag), contextBitValue(bitValue), isOn_((bitValue & ~initialMask) == 0)
    {}

    std::string Entry(const std::string& message) const;

    std::atomic<bool> isOn_;
};

} // namespace QVR::Core::Logging
