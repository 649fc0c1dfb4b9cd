#pragma once

#include <string>
#include <vector>

namespace QVR::Core::Utils {

// Cache of the installed package ids, filled once from the host's installed-apps list. Main thread only.
class AppInstallsRepo {
    // Without duplicates; empty until the first question that misses.
    static std::vector<std::string> installedAppsList;

public:
    // True when the id is cached; only while the cache is empty, it is filled first and asked again.
    static bool IsInstalled(const std::string& packageId);
    static void AddInstalledApps(const std::string& packageId);
    static void ResetStatics();

private:
    static bool Contains(const std::string& packageId);
};

} // namespace QVR::Core::Utils
