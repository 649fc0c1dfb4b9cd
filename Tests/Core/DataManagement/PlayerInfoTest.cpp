#include "DataManagementFixture.h"

#include "Core/Scripts/Core/DataManagement/PlayerInfo.h"
#include "Core/Scripts/Core/DataManagement/PlayerPrefsX.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::PlayerPrefs;
using Engine::TimeSpan;
using QVR::Core::PlayerInfo;
using QVR::Core::Utils::PlayerPrefsX;

namespace {

class PlayerInfoTest : public Testing::DataManagementFixture {
protected:
    // Boots the process at `now` local time and runs the host's launch update.
    void LaunchAt(const DateTime& now)
    {
        // Must come before the update: it clears the flag that would otherwise make UpdateData do
        // nothing on a second launch.
        Boot();
        Clock::SetNow(now);
        PlayerInfo::UpdateData();
    }

    const DateTime firstBoot{2026, 1, 5, 9, 30, 15, DateTimeKind::Local};
    const DateTime secondBoot{2026, 2, 1, 21, 0, 0, DateTimeKind::Local};
    const DateTime thirdBoot{2026, 2, 2, 7, 45, 0, DateTimeKind::Local};
};

TEST_F(PlayerInfoTest, NothingStoredReadsAsNoLaunchInYearOne)
{
    EXPECT_FALSE(PlayerInfo::updated);
    EXPECT_EQ(PlayerInfo::LaunchCount(), 0);
    EXPECT_EQ(PlayerInfo::FirstLaunch().Year(), 1);
    // With nothing stored, the times read as the minimum date instead of failing.
    EXPECT_EQ(PlayerInfo::LastLaunch(), DateTime::MinValue);
    EXPECT_EQ(PlayerInfo::CurrentLaunch(), DateTime::MinValue);
}

TEST_F(PlayerInfoTest, FirstLaunchStoresCountOneAndThreeEqualTimes)
{
    LaunchAt(firstBoot.AddTicks(1234567));
    EXPECT_TRUE(PlayerInfo::updated);

    // Straight from the file, as the next process finds it.
    Boot();
    const std::int64_t ticks = firstBoot.AddTicks(1234567).Ticks();
    EXPECT_EQ(PlayerPrefs::GetInt("qvr_LaunchCount"), 1);
    for (const char* key : {"qvr_FirstLaunchTime", "qvr_LastLaunchTime", "qvr_CurrentLaunchTime"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(key) + "_lowBits", 0),
                  static_cast<int>(static_cast<std::uint32_t>(ticks)));
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(key) + "_highBits", 0), static_cast<int>(ticks >> 32));
        EXPECT_EQ(PlayerPrefsX::GetLong(key), ticks);
    }
    EXPECT_EQ(PlayerInfo::LaunchCount(), 1);
    EXPECT_EQ(PlayerInfo::FirstLaunch().Ticks(), ticks);
    EXPECT_EQ(PlayerInfo::LastLaunch().Ticks(), ticks);
    EXPECT_EQ(PlayerInfo::CurrentLaunch().Ticks(), ticks);
    EXPECT_EQ(PlayerInfo::CurrentLaunch().Kind(), DateTimeKind::Unspecified);
}

TEST_F(PlayerInfoTest, LaterLaunchesCountOnAndRememberThePreviousStart)
{
    LaunchAt(firstBoot);
    LaunchAt(secondBoot);

    EXPECT_EQ(PlayerInfo::LaunchCount(), 2);
    EXPECT_EQ(PlayerInfo::FirstLaunch(), firstBoot);
    // On the second launch the previous start is also the first one; it takes the third launch
    // below to tell the two apart.
    EXPECT_EQ(PlayerInfo::LastLaunch(), firstBoot);
    EXPECT_EQ(PlayerInfo::CurrentLaunch(), secondBoot);

    LaunchAt(thirdBoot);
    Boot();
    EXPECT_EQ(PlayerInfo::LaunchCount(), 3);
    EXPECT_EQ(PlayerInfo::FirstLaunch(), firstBoot);
    EXPECT_EQ(PlayerInfo::LastLaunch(), secondBoot);
    EXPECT_EQ(PlayerInfo::CurrentLaunch(), thirdBoot);
}

TEST_F(PlayerInfoTest, UpdatesOncePerProcess)
{
    LaunchAt(firstBoot);
    // Three hours pass within the same process, so a repeated update that did write would show up
    // in both the count and the current time.
    Clock::Advance(TimeSpan::FromHours(3));
    PlayerInfo::UpdateData();
    PlayerInfo::UpdateData();

    EXPECT_EQ(PlayerInfo::LaunchCount(), 1);
    EXPECT_EQ(PlayerInfo::CurrentLaunch(), firstBoot);
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(PlayerInfoTest, ALaunchWithoutAStoredCurrentTimeTakesNowAsTheLast)
{
    LaunchAt(firstBoot);
    // Both halves have to go for the time to count as not stored.
    PlayerPrefs::DeleteKey("qvr_CurrentLaunchTime_lowBits");
    PlayerPrefs::DeleteKey("qvr_CurrentLaunchTime_highBits");
    // Writes the deletions to the file; the next launch reloads from there and would otherwise
    // find the old time again.
    PlayerPrefs::Save();

    LaunchAt(secondBoot);
    EXPECT_EQ(PlayerInfo::LaunchCount(), 2);
    EXPECT_EQ(PlayerInfo::FirstLaunch(), firstBoot);
    // With no earlier start to carry over, the launch's own time stands in for it. The count and
    // the first launch are unaffected.
    EXPECT_EQ(PlayerInfo::LastLaunch(), secondBoot);
    EXPECT_EQ(PlayerInfo::CurrentLaunch(), secondBoot);
}

} // namespace
