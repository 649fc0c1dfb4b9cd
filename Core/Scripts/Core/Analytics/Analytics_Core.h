#pragma once

#include "Core/Scripts/Core/Analytics/IAdEvents.h"
#include "Core/Scripts/Core/Analytics/ICustomEvents.h"
#include "Core/Scripts/Core/Analytics/IErrorEvents.h"
#include "Core/Scripts/Core/Analytics/IProgressionEvents.h"
#include "Core/Scripts/Core/Analytics/IResourceEvents.h"

#include <string>

namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Analytics {

// The static facade every sender uses; all five fields lead to the one EventsMuliplexer.
class Analytics_Core {
public:
    static ICustomEvents& Custom;
    static IAdEvents& Ad;
    static IResourceEvents& Resource;
    static IProgressionEvents& Progression;
    static IErrorEvents& Error;
    static Logging::QVLog& logger;

    // Load-time hook. The fields are bound during static initialisation; calling this before the
    // first scene makes sure of it.
    static void Init();

    // "first_launch" with the detected environment, sent once on the very first launch.
    static void FirstLaunch();
    static void PromoVideoClicked(const std::string& sceneLocation, const std::string& promotedPackage);
    static void PromoVideoStatus(const std::string& promotedPackage);
    static void PromoInitializationStatus(const std::string& status);
    static void NetworkResponseStatus(const std::string& url, const std::string& responseStatus,
                                      const std::string& responseCode);
};

} // namespace QVR::Core::Analytics
