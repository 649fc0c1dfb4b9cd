/*
 * Pins down values that other code or stored data depends on: the number and text of each
 * enumeration member, and the shared constants. A template helper walks an enumeration's full
 * member list and then one number beyond it, so renaming, reordering or adding a member fails
 * here. Colours are compared as 8-bit channels through a small rounding helper, most other
 * constants by exact equality.
 */
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Core/Enums.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/PowerUps.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Each member's number and its text form: the name is a pool key and the number is stored data.
template <typename E>
void ExpectMembers(const std::vector<std::pair<std::int32_t, std::string>>& members)
{
    // The type is fixed because the number is what gets stored. It also makes the cast of a number
    // without a member, used below, well defined.
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>);
    for (const auto& [value, name] : members) {
        EXPECT_EQ(ToString(static_cast<E>(value)), name) << value;
    }
    // The members run from 0 without gaps, so the list's size is the first unused number. For
    // GameMode that is 2, and its text must be the plain digits "2". A member added to the
    // enumeration but not to the list would show its name here and fail.
    const auto beyond = static_cast<std::int32_t>(members.size());
    EXPECT_EQ(ToString(static_cast<E>(beyond)), std::to_string(beyond));
}

TEST(SharedTypes, PowerUpsAreWrittenByMemberName)
{
    ExpectMembers<PowerUps>({{0, "None"},
                             {1, "Magneto"},
                             {2, "Armor"},
                             {3, "CoinMultiplier"},
                             {4, "EpicCharge"},
                             {5, "EnchantedCharm"},
                             {6, "MegaLeap"},
                             {7, "MightyCape"},
                             {8, "RollCharge"},
                             {9, "ScoreMultiplier"},
                             {10, "Tornado"},
                             {11, "Invincible"}});
    // The list above ties numbers to text only. This line ties the enumerator used in code to its
    // text as well.
    EXPECT_EQ(ToString(PowerUps::MightyCape), "MightyCape");
}

TEST(SharedTypes, RunEnumerationsKeepTheirNumbersAndNames)
{
    // The position in each list is the number itself, so a new member belongs at the end: putting
    // it in the middle would shift all later numbers.
    ExpectMembers<GameMode>({{0, "Level"}, {1, "Endless"}});
    ExpectMembers<Enums::InputAction>(
        {{0, "UpSwipe"}, {1, "DownSwipe"}, {2, "LeftSwipe"}, {3, "RightSwipe"}, {4, "DoubleTap"}});
    ExpectMembers<Enums::AnimationSequence>({{0, "Tutorial"}, {1, "Spawn"}});
    ExpectMembers<CurveOnLane>({{0, "SameLaneEnemy"},
                                {1, "LeftLaneEnemy"},
                                {2, "RightLaneEnemy"},
                                {3, "SameLaneObstacle"},
                                {4, "LeftLaneObstacle"},
                                {5, "RightLaneObstacle"}});
    ExpectMembers<StorySequence::Story>({{0, "Intro"},
                                         {1, "PipKidNap"},
                                         {2, "PipRelease"},
                                         {3, "KokoRelease"},
                                         {4, "GrubRelease"},
                                         {5, "ZepZapRelease"},
                                         {6, "OrielRelease"},
                                         {7, "FinalFight"}});
}

// A colour channel as the 8-bit value the artists picked.
int Byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

TEST(SharedTypes, LanePositionsAreReadComponentWise)
{
    // This vector is not a point in space. Its three components hold the x positions of the left,
    // centre and right lanes, so y is the centre lane and z the right one.
    EXPECT_FLOAT_EQ(Constants::LanePos.x, -1.25f);
    EXPECT_FLOAT_EQ(Constants::LanePos.y, 0.0f);
    EXPECT_FLOAT_EQ(Constants::LanePos.z, 1.25f);
}

TEST(SharedTypes, ConstantsHoldTheirValues)
{
    EXPECT_EQ(Constants::FollowTargetBackRotation, Engine::Vector3(7, 180, 0));
    EXPECT_EQ(Constants::FollowTargetFrontRotation, Engine::Vector3(15, 0, 0));
    EXPECT_EQ(Constants::FollowTargetUnderBridgeRotationLeftLane, Engine::Vector3(0, 5, 0));
    EXPECT_EQ(Constants::FollowTargetUnderBridgeRotationRightLane, Engine::Vector3(0, -5, 0));
    EXPECT_EQ(Constants::Fade, Engine::Color(1, 1, 1, 0));
    EXPECT_EQ(Constants::ResetFade, Engine::Color(1, 1, 1, 0.5f));

    const Engine::Color highLight = Constants::HighLight;
    // Putting the four channels into one vector makes a failure print the whole colour instead of
    // a single channel.
    EXPECT_EQ((std::vector<int>{Byte(highLight.r), Byte(highLight.g), Byte(highLight.b), Byte(highLight.a)}),
              (std::vector<int>{170, 87, 37, 255}));
    EXPECT_EQ(Byte(Constants::ShadowColorHome.a), 175);
    // With the alpha replaced by 1 the colour equals black, which shows that red, green and blue
    // are all 0. Together with the line above, all four channels are covered.
    EXPECT_EQ(Constants::ShadowColorHome.WithAlpha(1), Engine::Color::black());
    const Engine::Color select = Constants::ShadowColorCharacterSelect;
    EXPECT_EQ((std::vector<int>{Byte(select.r), Byte(select.g), Byte(select.b), Byte(select.a)}),
              (std::vector<int>{0, 255, 177, 255}));

    // Exact equality works because both sides are the same single-precision quotient. A decimal
    // such as 0.33f would not match.
    EXPECT_EQ(Constants::SweetorbPercent, 1.0f / 3.0f);
    EXPECT_EQ(Constants::SaveMeGems, 4);
    EXPECT_EQ(Constants::ScoreMultiplier, 5);
    EXPECT_EQ(Constants::SpeedBoost, 25);
    // The constants are turned into strings so that the text is compared. Comparing character
    // pointers would compare addresses.
    EXPECT_EQ(std::string(Constants::MainMenu), "MainMenu");
    EXPECT_EQ(std::string(Constants::LevelComplete), "LevelComplete");
    EXPECT_EQ(std::string(Constants::LevelFailed), "LevelFailed");
    EXPECT_EQ(std::string(Constants::PauseMenu), "PauseMenu");
}

} // namespace
