/*
 * Checks that the saved level index picks an entry of a level array and stays inside it, using
 * level assets that are made for the test and registered by name.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"

#include <string>
#include <vector>

namespace {

class Levels : public Testing::SaveDataFixture {
protected:
    std::vector<Engine::Ref<Level>> MakeLevels(int count)
    {
        std::vector<Engine::Ref<Level>> levels;
        for (int i = 0; i < count; ++i) {
            // The numbered asset name lets a test load a single level again, as with Level2 below.
            Level& level = Engine::Resources::AddAsset<Level>("Level" + std::to_string(i));
            level.sceneName = "Level_Scene_" + std::to_string(i);
            level.storySequence = StorySequence::Story::PipRelease;
            levels.emplace_back(level);
        }
        return levels;
    }
};

TEST_F(Levels, TheSavedIndexPicksALevelOfTheArrayEvenWhenItIsPastTheEnd)
{
    const auto levels = MakeLevels(3);
    PlayerData::SetCurrentLevel(1);
    EXPECT_EQ(levels.at(*PlayerData::CurrentLevelIndex(levels.size()))->sceneName, "Level_Scene_1");

    // With three levels, 12 gives index 2, the last one. Wrapping round would give 12 % 3 = 0.
    PlayerData::SetCurrentLevel(12);
    EXPECT_EQ(levels.at(*PlayerData::CurrentLevelIndex(levels.size()))->sceneName, "Level_Scene_2");
    EXPECT_EQ(Engine::Resources::Load<Level>("Level2")->storySequence, StorySequence::Story::PipRelease);
}

} // namespace
