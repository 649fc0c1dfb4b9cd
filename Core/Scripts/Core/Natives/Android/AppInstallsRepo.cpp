#include "Core/Scripts/Core/Natives/Android/AppInstallsRepo.h"

#include "Core/Scripts/QVRManager.h"

#include <algorithm>

namespace QVR::Core::Utils {

std::vector<std::string> AppInstallsRepo::installedAppsList;

void AppInstallsRepo::ResetStatics() { installedAppsList.clear(); }

bool AppInstallsRepo::IsInstalled(const std::string& packageId)
{
    if (Contains(packageId)) {
        return true;
    }
    if (!installedAppsList.empty()) {
        return false;
    }
    // Without a host there is nothing to fill from; the next question tries again.
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        return false;
    }
    for (const auto& id : host->GetInstalledApps()) {
        AddInstalledApps(id);
    }
    return Contains(packageId);
}

void AppInstallsRepo::AddInstalledApps(const std::string& packageId)
{
    if (!Contains(packageId)) {
        installedAppsList.push_back(packageId);
    }
}

bool AppInstallsRepo::Contains(const std::string& packageId)
{
    return std::find(installedAppsList.begin(), installedAppsList.end(), packageId) != installedAppsList.end();
}

} // namespace QVR::Core::Utils
