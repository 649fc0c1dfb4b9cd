/*
 * Checks that vibration follows the player's setting and where the limits of the number helpers
 * lie.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/Utility.h"

#include "Platform/Engine/Handheld.h"

using namespace Engine;

namespace {

class UtilityTest : public Testing::SaveDataFixture {};

TEST_F(UtilityTest, VibratesOnlyWhileTheSettingIsOn)
{
    Utility::Vibrate();
    EXPECT_EQ(Handheld::VibrationCount(), 1);

    PlayerData::SetEnableVibration(false);
    Utility::Vibrate();
    // Still 1: the second call was dropped.
    EXPECT_EQ(Handheld::VibrationCount(), 1);
}

TEST_F(UtilityTest, NumberTests)
{
    // The tolerance includes its limit, so -0.05 passes and -0.06 does not.
    EXPECT_TRUE(Utility::IsApproximate(0.049f, 0.0f, 0.05f));
    EXPECT_TRUE(Utility::IsApproximate(-0.05f, 0.0f, 0.05f));
    EXPECT_FALSE(Utility::IsApproximate(-0.06f, 0.0f, 0.05f));
    // The lower bound belongs to the range, the upper one does not.
    EXPECT_TRUE(Utility::InRange(1.0f, 1.0f, 2.0f));
    EXPECT_FALSE(Utility::InRange(2.0f, 1.0f, 2.0f));
}

} // namespace
