/*
 * Reads and updates the launch count and launch times in the preferences store. UpdateData does
 * its work once until ResetStatics clears the flag; the getters read the store on each call.
 */
#include "Core/Scripts/Core/DataManagement/PlayerInfo.h"

#include "Core/Scripts/Core/DataManagement/PlayerPrefsX.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <exception>
#include <limits>

namespace QVR::Core {

using Engine::DateTime;
using Engine::PlayerPrefs;
using Utils::PlayerPrefsX;

void PlayerInfo::ResetStatics() { updated = false; }

int PlayerInfo::LaunchCount() { return PlayerPrefs::GetInt(key_LaunchCount, 0); }
DateTime PlayerInfo::FirstLaunch() { return PlayerPrefsX::GetDateTime(key_FirstLaunchTime, DateTime()); }
DateTime PlayerInfo::LastLaunch() { return PlayerPrefsX::GetDateTime(key_LastLaunchTime, DateTime()); }
DateTime PlayerInfo::CurrentLaunch() { return PlayerPrefsX::GetDateTime(key_CurrentLaunchTime, DateTime()); }

void PlayerInfo::UpdateData()
{
    if (updated) {
        return;
    }
    try {
        const DateTime now = DateTime::Now();
        const int count = LaunchCount();
        // Zero means no launch was counted yet, so this start is the first, the current and,
        // through the copy below, also the last.
        if (count == 0) {
            PlayerPrefsX::SetDateTime(key_FirstLaunchTime, now);
            PlayerPrefsX::SetDateTime(key_CurrentLaunchTime, now);
        }
        // A damaged count at the top of the range stays there rather than overflowing.
        PlayerPrefs::SetInt(key_LaunchCount, count == std::numeric_limits<int>::max() ? count : count + 1);
        // Must come before the next line overwrites the entry: launches at 9:00 and 10:00 leave
        // last 9:00, current 10:00.
        PlayerPrefsX::SetDateTime(key_LastLaunchTime, PlayerPrefsX::GetDateTime(key_CurrentLaunchTime, now));
        PlayerPrefsX::SetDateTime(key_CurrentLaunchTime, now);
        PlayerPrefs::Save();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // Set after a failure too, so a second call does not count the launch twice.
    updated = true;
}

} // namespace QVR::Core
