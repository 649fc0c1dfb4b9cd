#pragma once

#include "Platform/Engine/DateTime.h"

namespace QVR::Core {

// How often and when the app was launched, kept in the engine's preferences store and brought up to
// date once per process by the host's start-up. The times are local times stored as two-integer
// 64-bit entries (see PlayerPrefsX); a time never stored reads as the first day of year 1.
class PlayerInfo {
public:
    static constexpr const char* prefix = "qvr_";
    static constexpr const char* key_LaunchCount = "qvr_LaunchCount";
    static constexpr const char* key_FirstLaunchTime = "qvr_FirstLaunchTime";
    static constexpr const char* key_LastLaunchTime = "qvr_LastLaunchTime";
    static constexpr const char* key_CurrentLaunchTime = "qvr_CurrentLaunchTime";

    // Set by the first UpdateData of the process.
    static inline bool updated = false;

    PlayerInfo() = delete;

    // Launches so far, this one included once UpdateData ran; 0 when never stored.
    static int LaunchCount();
    static Engine::DateTime FirstLaunch();
    // The start of the launch before this one.
    static Engine::DateTime LastLaunch();
    static Engine::DateTime CurrentLaunch();

    // Counts this launch, moves the current launch time to the last one, stores now as the current
    // (and, on the first launch, as the first) and flushes the store. Once per process; a failure is
    // logged as an exception and still counts as the update.
    static void UpdateData();
    static void ResetStatics();
};

} // namespace QVR::Core
