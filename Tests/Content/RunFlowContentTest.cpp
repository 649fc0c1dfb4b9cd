/*
 * Boots the whole content at "Home" and plays runs through LevelManager: a level index goes into
 * PlayerData, LoadGame starts the run, the fixture waits for the level scene, and LoadHome leads
 * back. The list of loaded scene names is filled by a subscription to OnLevelSceneLoaded and
 * serves twice, as the signal the waiting loop watches and as the record the tests compare. The
 * tests let four seconds pass after LoadHome before they start another run.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

class RunFlowContent : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        // Registration comes before the boot because World::Boot looks for "Home" among the
        // registered scenes.
        Content::RegisterAll();
        World::Boot("Home");
        // The name is read when the event fires, so the list keeps the order of the loads and a
        // scene loaded twice appears twice.
        LevelManager::OnLevelSceneLoaded.Subscribe([this] { loaded.push_back(SceneManager::GetActiveScene().name()); });
    }

    static std::vector<std::string> SceneNames(const std::vector<Ref<Level>>& list)
    {
        std::vector<std::string> names;
        for (const auto& level : list) {
            names.push_back(level ? level->sceneName : "<none>");
        }
        return names;
    }

    // The count is the total since SetUp, not the number of further loads, so callers pass a
    // running total. The wait gives up silently after 900 frames, 15 seconds at 60 frames a
    // second, and the caller has to check the list itself.
    void UntilLoaded(std::size_t count)
    {
        for (int i = 0; i < 900 && loaded.size() < count; ++i) {
            Frame();
        }
    }

    std::vector<std::string> loaded;
};

TEST_F(RunFlowContent, TheHomeSceneHoldsTheRunManagersWithTheStoryLevelsAndTheFiveWorlds)
{
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_NE(InputManager::Instance(), nullptr);
    EXPECT_NE(Player::Instance(), nullptr);
    ASSERT_NE(ScreenManager::Instance(), nullptr);
    ASSERT_NE(ScreenManager::Instance()->LoadingScreen(), nullptr);
    EXPECT_FALSE(ScreenManager::Instance()->LoadingScreen()->gameObject().activeSelf());
    std::vector<std::string> story;
    for (int i = 1; i <= 17; ++i) {
        story.push_back("Level" + std::to_string(i));
    }
    EXPECT_EQ(SceneNames(level->levels), story);
    EXPECT_THAT(SceneNames(level->endless), ElementsAre("Village", "Forest", "Mountain", "Underground", "Palace"));
}

TEST_F(RunFlowContent, EveryLevelAndWorldLoadsFromHomeAndTheManagersSurviveTheWayBack)
{
    // This pointer is kept through all the loads and compared at the end, which shows that the
    // same manager survived.
    LevelManager* level = LevelManager::Instance();
    std::size_t runs = 0;
    const int storyLevels = static_cast<int>(level->levels.size());
    for (int index = 0; index < storyLevels; ++index) {
        // The saved index counts from zero while scene names count from one: index 0 must load
        // "Level1".
        PlayerData::SetCurrentLevel(index);
        level->currentMode = GameMode::Level;
        level->LoadGame();
        UntilLoaded(++runs);
        level->LoadHome({});
        Seconds(4);
    }
    for (int index = 0; index < 5; ++index) {
        // Endless worlds have their own saved index, apart from the story's.
        PlayerData::SetCurrentEndLessLevel(index);
        level->currentMode = GameMode::Endless;
        level->LoadGame();
        UntilLoaded(++runs);
        level->LoadHome({});
        Seconds(4);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= storyLevels; ++i) {
        expected.push_back("Level" + std::to_string(i));
    }
    for (const char* world : {"Village", "Forest", "Mountain", "Underground", "Palace"}) {
        expected.push_back(world);
    }
    // Comparing the whole list catches a missing, repeated or misplaced load, including one that
    // UntilLoaded gave up on.
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(LevelManager::Instance(), level);
    EXPECT_EQ(World::FindObjectsOfType<LevelManager>(true).size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<ScreenManager>(true).size(), 1u);
}

// A saved character the game does not have is a local fault: the run goes on with the default
// runner instead of failing with the download error.
TEST_F(RunFlowContent, AnUnknownSavedCharacterPlaysTheDefaultOneAndRepairsTheSave)
{
    LevelManager* level = LevelManager::Instance();
    std::size_t runs = 0;
    for (const char* saved : {"x", ""}) {
        SCOPED_TRACE(saved);
        // Set again in each pass, because the run before has already repaired the save to "Toran".
        PlayerData::SetCurrentCharacter(saved);
        PlayerData::SetCurrentLevel(1);
        level->currentMode = GameMode::Level;
        level->LoadGame();
        UntilLoaded(++runs);
        // Fatal, since UntilLoaded returns without complaint on a timeout and the checks below
        // need a started run.
        ASSERT_EQ(loaded.size(), runs);
        EXPECT_TRUE(Player::Instance()->HasCharacter());
        EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran");
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, std::string("Saved CurrentCharacter \"") + saved +
                                                               "\" is not a character of the game, playing Toran"));
        level->LoadHome({});
        Seconds(4);
    }
    EXPECT_FALSE(log.Contains("No character template named x"));
}

// The tutorial comes with the first level's track, once the level is built.
TEST_F(RunFlowContent, TheTutorialLevelCarriesTheTutorialUntilItIsComplete)
{
    LevelManager* level = LevelManager::Instance();
    // The track may appear some frames after the scene has loaded. This waits up to 300 frames and
    // answers null if none came, which the callers assert on.
    const auto untilBuilt = [this] {
        for (int i = 0; i < 300 && World::FindObjectOfType<Track>() == nullptr; ++i) {
            Frame();
        }
        return World::FindObjectOfType<Track>();
    };
    level->LoadGame();
    UntilLoaded(1);
    ASSERT_NE(untilBuilt(), nullptr);
    const TutorialSequence* tutorial = World::FindObjectOfType<TutorialSequence>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->jumpSequence && tutorial->powerUp && tutorial->cinematicSequence && tutorial->zhurikCam);

    level->LoadHome({});
    Seconds(4);
    // Changed at home between two runs of the same level, so the flag is what differs between
    // them.
    PlayerData::SetIsTutorialComplete(true);
    level->LoadGame();
    UntilLoaded(2);
    const Track* track = untilBuilt();
    ASSERT_NE(track, nullptr) << "the track itself stays";
    // rfind with position 0 is a prefix test: "Level1Track" followed by any suffix passes,
    // "Level10Track" does not.
    EXPECT_EQ(track->gameObject().name().rfind("Level1Track", 0), 0u);
    EXPECT_EQ(World::FindObjectOfType<TutorialSequence>(true), nullptr);
}

} // namespace
