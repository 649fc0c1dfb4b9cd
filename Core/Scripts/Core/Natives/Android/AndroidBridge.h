#pragma once

#include "Platform/Android/JavaClass.h"

#include <optional>
#include <string>
#include <vector>

namespace QVR::Core::Natives::Android {

// The static methods of the maker's Java bridge class. Each wrapper makes one synchronous call on the
// calling thread (the main thread for every caller) and turns any failure into an exception entry in
// the platform log and a neutral answer, so no caller ever sees an error.
class AndroidBridge {
public:
    static constexpr const char* JavaClassName = "com.qvr.android.QVR_AndroidBridge";
    static void ResetStatics();

private:
    // Made on first use and kept for the process, even after a failed call.
    static std::optional<Engine::Android::JavaClass> eClass;
    // The ready-to-use report has gone through once.
    static bool reportedReadyToUse;

public:
    // The class handle, made first when it was never set; throws when the class cannot be loaded.
    static Engine::Android::JavaClass NativeClass();

    // The device's current time-zone id; "" when the call fails (or Java answers null).
    static std::string GetTimeZone();
    static void scheduleNotification(const std::string& config);
    // Package ids of the installed apps; nullopt when the call fails or Java answers null.
    static std::optional<std::vector<std::string>> GetListOfInstalledApps();
    static bool IsAppInstalled(const std::string& packageId);
    // Its failure goes to standard output rather than the platform log.
    static bool IsInternetConnected();
    static void OpenUrl(const std::string& url);
    // Hands the Java side a new CrashFixProxy; asked once per launch by the host's start-up.
    static void RunCrashFix();
    // Does nothing once a report has gone through; a failed report is tried again by the next call.
    static void ReportReadyToUse();
};

} // namespace QVR::Core::Natives::Android
