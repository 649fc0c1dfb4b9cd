#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"

#include "Core/Scripts/Core/Natives/Android/CrashFixProxy.h"
#include "Platform/Engine/Log.h"

#include <exception>
#include <iostream>
#include <memory>

namespace QVR::Core::Natives::Android {

namespace {

void LogFailure() { Engine::Debug::LogException(std::current_exception()); }

} // namespace

std::optional<Engine::Android::JavaClass> AndroidBridge::eClass;
bool AndroidBridge::reportedReadyToUse = false;

void AndroidBridge::ResetStatics()
{
    eClass.reset();
    reportedReadyToUse = false;
}

Engine::Android::JavaClass AndroidBridge::NativeClass()
{
    // If the constructor throws, emplace leaves the optional empty, so the next call tries to load
    // the class again.
    if (!eClass) {
        eClass.emplace(JavaClassName);
    }
    return *eClass;
}

std::string AndroidBridge::GetTimeZone()
{
    try {
        return NativeClass().CallStatic<std::optional<std::string>>("getCurrentTimezone").value_or("");
    } catch (...) {
        LogFailure();
        return "";
    }
}

void AndroidBridge::scheduleNotification(const std::string& config)
{
    try {
        NativeClass().CallStatic("scheduleNotification", config);
    } catch (...) {
        LogFailure();
    }
}

std::optional<std::vector<std::string>> AndroidBridge::GetListOfInstalledApps()
{
    try {
        // An engaged but empty vector is a successful answer that lists no apps, unlike nullopt.
        return NativeClass().CallStatic<std::optional<std::vector<std::string>>>("a_getListOfInstalledApps");
    } catch (...) {
        LogFailure();
        return std::nullopt;
    }
}

bool AndroidBridge::IsAppInstalled(const std::string& packageId)
{
    try {
        return NativeClass().CallStatic<bool>("isAppInstalled", packageId);
    } catch (...) {
        LogFailure();
        // A caller cannot tell this false from a real "not installed"; only the log entry shows
        // the difference.
        return false;
    }
}

bool AndroidBridge::IsInternetConnected()
{
    try {
        return NativeClass().CallStatic<bool>("isInternetConnected");
    } catch (...) {
        std::cout << Engine::ExceptionText(std::current_exception()) << std::endl;
        return false;
    }
}

void AndroidBridge::OpenUrl(const std::string& url)
{
    try {
        NativeClass().CallStatic("openUrl", url);
    } catch (...) {
        LogFailure();
    }
}

void AndroidBridge::RunCrashFix()
{
    try {
        NativeClass().CallStatic("runUnityCrashFix", std::make_shared<CrashFixProxy>());
    } catch (...) {
        LogFailure();
    }
}

void AndroidBridge::ReportReadyToUse()
{
    if (reportedReadyToUse) {
        return;
    }
    try {
        NativeClass().CallStatic("reportReadyToUse");
        // Set only after the call has returned, so an exception skips it.
        reportedReadyToUse = true;
    } catch (...) {
        LogFailure();
    }
}

} // namespace QVR::Core::Natives::Android
