/*
 * Exercises the endless selector against five registered worlds: its record labels, the look of
 * its items, the start of a run and the bars beside it. The fixture fills a level manager's
 * endless list in the same order as the items, so an index means the same world on both sides.
 * Each test enters the selector through the screen manager and lets the switch finish before it
 * reads or presses anything.
 */
#include "Project/Support/ScreensFixture.h"
#include "Support/ComponentAt.h"

#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/EndlessItem.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using Engine::UI;
using testing::ElementsAre;

// Each name serves as the item's path under the selector, the scene name and the asset name. Its
// position is the index that gets saved, so 1 is Forest and 3 is Underground.
const char* const Worlds[] = {"Village", "Forest", "Mountain", "Underground", "Palace"};

// The content's selector (Content/Scenes/MenuScreens.cpp): five record labels and one item per
// world (index = place among the level manager's endless worlds), each with a Play button, its
// caption, two images with two looks each and a coin icon.
class EndLessSelector : public Testing::ScreensFixture {
protected:
    void AddMenuScreens() override { AddContentMenuScreens(); }

    void SetUp() override
    {
        // The base set-up comes first, because the selector is searched for its items right after
        // it.
        ScreensFixture::SetUp();
        for (const char* world : Worlds) {
            items.push_back(Testing::ComponentAt<EndlessItem>(endLessLevelSelector->transform(), world));
        }
        Engine::GameObject& levelObject = Engine::GameObject::Create("LevelManager");
        // The object stays inactive until the endless list is filled, so its activation below
        // finds all five worlds in place.
        levelObject.SetActive(false);
        levels = &levelObject.AddComponent<LevelManager>();
        for (const char* world : Worlds) {
            Engine::SceneManager::RegisterScene(world, [] {});
            Level& level = Engine::Resources::AddAsset<Level>(world);
            level.sceneName = world;
            levels->endless.emplace_back(&level);
        }
        levelObject.SetActive(true);
        PlayerData::SetPrivacyPoilcy(1);
        StartOnline();
    }

    // Steps frames until the switch ends; the cap of 600 keeps a switch that never finishes from
    // hanging the test.
    void Enter(BaseScreen* screen)
    {
        manager->SetScreen(screen);
        for (int i = 0; i < 600 && manager->IsSwitching(); ++i) {
            Frame();
        }
    }

    // Returns the labels in the order of Worlds, so position 1 is Forest's record and position 4
    // is Palace's.
    std::vector<std::string> Labels() const
    {
        return {endLessLevelSelector->villagehighscore->text(), endLessLevelSelector->foresthighScore->text(),
                endLessLevelSelector->mountainhighScore->text(), endLessLevelSelector->underGroundhighScore->text(),
                endLessLevelSelector->palacehighScore->text()};
    }

    std::vector<EndlessItem*> items;
    LevelManager* levels = nullptr;
};

TEST_F(EndLessSelector, WorldsNeverPlayedShowBestZeroAndANewRecordShowsOnTheNextEntry)
{
    Enter(endLessLevelSelector);
    EXPECT_THAT(Labels(), ElementsAre("BEST: 0", "BEST: 0", "BEST: 0", "BEST: 0", "BEST: 0"));

    Enter(mainMenu);
    PlayerData::SetForestHighScore(4321);
    PlayerData::SetPalaceHighScore(17);
    EXPECT_EQ(endLessLevelSelector->foresthighScore->text(), "BEST: 0") << "labels change on entry only";
    Enter(endLessLevelSelector);
    EXPECT_THAT(Labels(), ElementsAre("BEST: 0", "BEST: 4321", "BEST: 0", "BEST: 0", "BEST: 17"));
}

TEST_F(EndLessSelector, EveryShownItemReadsPlayableWithItsSecondLooksAndNoCoin)
{
    // Mountain's item starts out locked with its coin showing, so the checks prove that entering
    // the screen overwrites both.
    items[2]->buttonText->SetText("LOCKED");
    items[2]->coinIcon->SetActive(true);
    Enter(endLessLevelSelector);
    for (EndlessItem* item : items) {
        EXPECT_EQ(item->buttonText->text(), " PLAY ") << item->name();
        EXPECT_EQ(item->buttonImage->sprite(), item->buttonSprites.at(1)) << item->name();
        EXPECT_EQ(item->frameImage->sprite(), item->frameSprites.at(1)) << item->name();
        EXPECT_FALSE(item->coinIcon->activeSelf()) << item->name();
    }
}

TEST_F(EndLessSelector, AWorldsPlayButtonSavesItsIndexAndStartsAnEndlessRun)
{
    Enter(endLessLevelSelector);
    ASSERT_TRUE(UI::Press(*items[3]->buttonImage->gameObject().GetComponent<Engine::Button>()));

    // The default of -1 tells a missing key apart from a saved index.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CurrentEndLessLevel", -1), 3);
    EXPECT_EQ(levels->currentMode, GameMode::Endless);
    EXPECT_TRUE(levels->IsLoadingLevel());
    EXPECT_TRUE(log.Contains("Loading Game : "));
}

TEST_F(EndLessSelector, TheSelectorsOwnThemeCallStartsTheWorldItIsGiven)
{
    Enter(endLessLevelSelector);
    endLessLevelSelector->PlayEndLessTheme(1);
    EXPECT_EQ(PlayerData::CurrentEndLessLevel(), 1);
    EXPECT_EQ(levels->currentMode, GameMode::Endless);
    EXPECT_EQ(levels->CurrentEndLessLevel()->sceneName, "Forest");
}

TEST_F(EndLessSelector, BackOnTheSelectorDoesNothingAndTheHeaderShowsTheHighScoreThere)
{
    Enter(endLessLevelSelector);
    // Three frames give a switch or a load time to show up if the back key had started one.
    manager->OnBack();
    Frames(3);
    EXPECT_EQ(manager->CurrentScreen(), endLessLevelSelector);
    EXPECT_FALSE(levels->IsLoadingLevel());
    EXPECT_THAT(Bars(), testing::UnorderedElementsAre(header, footer));
    EXPECT_TRUE(highScorePanel->activeSelf());
}

} // namespace
