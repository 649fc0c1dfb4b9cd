/*
 * Plays the story comics on the story screen and checks how each one loads, turns its pages and
 * hands over to the next screen. A story is chosen first and the screen is then made current,
 * which loads the comic as a child of the screen. Next and Skip are pressed on that comic by name
 * until it ends in a game load, the main menu or the gameplay screen. Release comics stop the
 * game's time while they are up, and may be followed by a panel that shows the freed character and
 * then reports the level as complete.
 */
#include "Project/Support/StoryScreensFixture.h"

#include "Project/Scripts/UI/StoryBoard/IntroStoryBoard.h"
#include "Project/Scripts/UI/StoryBoard/KidnapPip.h"
#include "Project/Scripts/UI/StoryBoard/NextBtnOn.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseGrub.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseKoko.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseOriel.h"
#include "Project/Scripts/UI/StoryBoard/ReleasePip.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseZepZap.h"
#include "Project/Scripts/UI/StoryBoard/TurnOffObject.h"

#include "Platform/Engine/AudioPlayLog.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;
using Engine::AddressableAssets::AssetCatalog;
using Story = StorySequence::Story;

class StorySequenceTest : public Testing::StoryScreensFixture {
protected:
    void StartStory(Story story)
    {
        // The story is set before the screen is shown, because showing it is what starts the load.
        storySequence->story = story;
        manager->SetScreen(storySequence);
    }

    // Starts the story and steps until its comic stands on screen with its board started.
    Engine::GameObject* ShowComic(Story story)
    {
        StartStory(story);
        // The comic arrives some frames after the screen. The limit of 400 frames ends the wait if
        // it never comes, and the caller then gets null.
        for (int i = 0; i < 400 && storySequence->Comic() == nullptr; ++i) {
            Frame();
        }
        Frame();
        return storySequence->Comic();
    }

    Engine::GameObject* Page(int n) const
    {
        // Pages are found by name, Page1, Page2 and so on, and a missing one gives null. A comic
        // has to be up when this is called.
        Engine::Transform* page = storySequence->Comic()->transform().Find("Page" + std::to_string(n));
        return page != nullptr ? &page->gameObject() : nullptr;
    }
    bool PressComic(const std::string& button) const
    {
        Engine::Transform* found = storySequence->Comic()->transform().Find(button);
        // False both when the comic has no such button and when the button cannot be pressed at
        // the moment.
        return found != nullptr && UI::Press(found->gameObject());
    }
    int Pages() const
    {
        int pages = 0;
        // Counts up from Page1 to the first number missing, so a gap in the numbering would hide
        // the pages after it.
        while (Page(pages + 1) != nullptr) {
            ++pages;
        }
        return pages;
    }
    // Presses Next once the page's clip has brought it back (on real time); false if it never came.
    bool PressNextOnceShown()
    {
        // Tries once a frame for up to 120 frames. A hidden Next refuses the press, so the first
        // success falls in the frame where it is back.
        for (int i = 0; i < 120; ++i) {
            if (PressComic("Next")) {
                return true;
            }
            Frame();
        }
        return false;
    }
};

TEST_F(StorySequenceTest, EachStoryLoadsItsOwnComicOnTopAndRemembersTheScreenThatFollows)
{
    const struct {
        Story story;
        const char* key;
    } cases[] = {
        {Story::Intro, "IntroComic"},
        {Story::PipRelease, "PipReleaseComic"},
        {Story::KokoRelease, "KokoReleaseComic"},
        {Story::GrubRelease, "GrubReleaseComic"},
        {Story::ZepZapRelease, "ZepZapReleaseComic"},
        {Story::OrielRelease, "OrielReleaseComic"},
        {Story::FinalFight, "FinalFightComic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.story));
        // Returns to the main menu so that each story is entered from another screen.
        ShowAndSettle(mainMenu);
        Engine::GameObject* comic = ShowComic(c.story);
        ASSERT_NE(comic, nullptr);
        EXPECT_EQ(comic->name(), c.key);
        EXPECT_EQ(storySequence->transform().childCount(), 1) << "the copy is the screen's only child";
        EXPECT_EQ(storySequence->ScreenToSet(), gameplay);
        EXPECT_TRUE(Visible(Page(1)));
        EXPECT_FALSE(Visible(Page(2)));
        // A release comic leaves the game's time at zero, which would hold up the next case.
        Engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(StorySequenceTest, KidnapShowsTheTransitionAtOnceAndItsPagesOnlyAfterThreeSeconds)
{
    StartStory(Story::PipKidNap);
    Frames(2);
    EXPECT_TRUE(Visible(&transition->gameObject()));
    EXPECT_EQ(storySequence->ScreenToSet(), mainMenu);
    // The transition covers the first three seconds: no comic at about 2.9 s, and one at about 3.1
    // s.
    Seconds(2.9);
    EXPECT_EQ(storySequence->Comic(), nullptr);
    Seconds(0.2);
    ASSERT_NE(storySequence->Comic(), nullptr);
    EXPECT_EQ(storySequence->Comic()->name(), "KidnapComic");
}

TEST_F(StorySequenceTest, AStoryOutsideTheListShowsNothingAndKeepsThePreviousFollowUpScreen)
{
    ShowComic(Story::PipRelease);
    ASSERT_EQ(storySequence->ScreenToSet(), gameplay);
    // The listed stories end before 8, so this value matches none of them.
    storySequence->story = static_cast<Story>(8);
    storySequence->ShowComicSlides();
    Frames(5);
    EXPECT_EQ(storySequence->ScreenToSet(), gameplay);
    // An unknown story must not fall back to the intro.
    EXPECT_EQ(AssetCatalog::LoadCount("IntroComic"), 0);
    EXPECT_EQ(ToString(static_cast<Story>(8)), "8");
}

TEST_F(StorySequenceTest, DestroyWhileAnotherScreenIsCurrentDoesNothing)
{
    ShowComic(Story::PipRelease);
    ShowAndSettle(mainMenu);
    ShowAndSettle(gameplay);
    // The story screen was left before this call, so the clean-up must neither change the screen
    // nor bring up the release panel.
    storySequence->DestroyStorySequence();
    Frames(2);
    EXPECT_EQ(Current(), gameplay);
    EXPECT_THAT(manager->Panels(), testing::Not(testing::Contains(characterRelease)));
}

TEST_F(StorySequenceTest, IntroPagesThroughThenLoadsTheGameAndTheCleanUpEndsTheStory)
{
    ShowComic(Story::Intro);
    const int pages = Pages();
    // With three pages or more the loop below runs at least once.
    ASSERT_GE(pages, 3);
    ASSERT_TRUE(PressNextOnceShown());
    EXPECT_TRUE(Visible(Page(2)));
    EXPECT_FALSE(Visible(Page(1)));
    // Next hides itself as a page turns, so an immediate second press cannot skip a page.
    EXPECT_FALSE(PressComic("Next")) << "the page's animation brings Next back";
    for (int page = 3; page <= pages; ++page) {
        ASSERT_TRUE(PressNextOnceShown()) << page;
        EXPECT_TRUE(Visible(Page(page)));
    }
    // Reaching the last page does not start the game. That takes one more press.
    EXPECT_FALSE(log.Contains("Loading Game : "));

    ASSERT_TRUE(PressNextOnceShown());
    EXPECT_TRUE(log.Contains("Loading Game : "));
    EXPECT_TRUE(run->IsLoadingLevel());
    EXPECT_EQ(storySequence->Comic(), nullptr);
    // The comic is gone and its asset is no longer held, so the load has been paired with a
    // release.
    EXPECT_EQ(AssetCatalog::HeldCount("IntroComic"), 0);
    Settle();
    EXPECT_EQ(Current(), gameplay);
}

TEST_F(StorySequenceTest, KidnapNextGoesHomeOnceEvenWhenPressedTwice)
{
    StartStory(Story::PipKidNap);
    Seconds(3.1);
    ASSERT_NE(storySequence->Comic(), nullptr);
    Frame();
    const auto& plays = Engine::AudioPlayLog::Entries();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().clip, "StoryBoardMusic2");
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 1.0f);

    // Loads are counted because two of them would end on the same screen as one, and the final
    // state could not tell them apart.
    int homeLoads = 0;
    Engine::Subscription counting = Engine::SceneManager::sceneLoaded.Listen(
        [&](Engine::Scene scene, Engine::LoadSceneMode) { homeLoads += scene.name() == "Home" ? 1 : 0; });
    ASSERT_TRUE(PressNextOnceShown());
    // Skip follows Next with no frame in between, while the comic is still up, so both ask to go
    // home.
    ASSERT_TRUE(PressComic("Skip"));
    for (int i = 0; i < 1200 && (Current() != mainMenu || manager->IsSwitching()); ++i) {
        Frame();
    }
    // Gives a second load, if one had been queued, the time to show up in the count.
    Seconds(2.0);
    // The listener refers to the local counter and is dropped here, before the counter goes out of
    // scope.
    counting.Reset();
    EXPECT_EQ(Current(), mainMenu);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_EQ(storySequence->Comic(), nullptr) << "the comic goes as the story screen is left";
    EXPECT_EQ(AssetCatalog::HeldCount("KidnapComic"), 0);
}

TEST_F(StorySequenceTest, ReleaseComicsHoldTheGameStillAndGiveTheTimeBackWhicheverWayTheyEnd)
{
    for (const Story story :
         {Story::PipRelease, Story::KokoRelease, Story::GrubRelease, Story::ZepZapRelease, Story::OrielRelease}) {
        for (const char* ending : {"Next", "Skip"}) {
            SCOPED_TRACE(ToString(story) + " " + ending);
            ShowAndSettle(gameplay);
            ShowComic(story);
            EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
            if (std::string(ending) == "Next") {
                // Stops on the last page, so the press after the loop is the one that ends the
                // comic.
                for (int page = 2; page <= Pages(); ++page) {
                    ASSERT_TRUE(PressNextOnceShown());
                    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "page " << page;
                }
                ASSERT_TRUE(PressNextOnceShown());
            } else {
                ASSERT_TRUE(PressComic("Skip"));
            }
            // Read before settling, since time must be running again as soon as the comic ends and
            // not some frames later.
            EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
            Settle();
            EXPECT_EQ(Current(), gameplay);
            EXPECT_EQ(storySequence->transform().childCount(), 0);
        }
    }
}

// Oriel's release pages as the other release comics; the final fight's comic ends the story.
TEST_F(StorySequenceTest, TheFinalFightsComicCountsTheLastLevelAsCompletedAndOrielsReleaseDoesNot)
{
    ShowAndSettle(gameplay);
    ShowComic(Story::OrielRelease);
    EXPECT_FALSE(PlayerData::LastLevelCompleted());
    ASSERT_TRUE(PressComic("Skip"));
    Settle();
    ShowComic(Story::FinalFight);
    // The flag is set by showing the comic, before any button has been pressed.
    EXPECT_TRUE(PlayerData::LastLevelCompleted());
}

TEST_F(StorySequenceTest, TheReleasePanelFollowsOnlyTheFirstCompletionOfALevelThatFreesACharacter)
{
    levels[1]->unlockSequence = true;
    levels[1]->characterName = "Koko";
    // The level just finished has the index currentLevel - 1. With 2 and 1 that is index 1, which
    // matches the completed level and frees Koko. With 2 and 2 the completed level is already
    // ahead, with 3 and 2 index 2 frees no one, and with 0 there is no level before.
    const struct {
        int currentLevel;
        int completedLevel;
        bool released;
    } cases[] = {
        {2, 1, true},  // the win moved both on: level 2 (index 1) was just finished for the first time
        {2, 2, false}, // a replay
        {3, 2, false}, // the level before does not free anyone
        {0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentLevel);
        ShowAndSettle(gameplay);
        // Both numbers are in place before the comic runs, because its end decides by them whether
        // to show the panel.
        PlayerData::SetCurrentLevel(c.currentLevel);
        PlayerData::SetCompletedLevel(c.completedLevel);
        ShowComic(Story::KokoRelease);
        ASSERT_TRUE(PressComic("Skip"));
        EXPECT_EQ(Visible(&characterRelease->gameObject()), c.released);
        // Put away by hand, whether or not it was shown, so that the next case starts without it.
        manager->HidePanel(characterRelease);
        Settle();
    }
}

TEST_F(StorySequenceTest, AComicThatFailsToLoadLeavesTheScreenEmptyAndKeepsChecking)
{
    // The failure is arranged before the story starts, as the load begins with the screen.
    AssetCatalog::FailLoads("IntroComic", "no bundle");
    StartStory(Story::Intro);
    Seconds(1.0);
    EXPECT_EQ(storySequence->Comic(), nullptr);
    EXPECT_EQ(storySequence->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Story comic failed to load: \"IntroComic\" (no bundle)"));
    // The failed load moves the player nowhere: the empty story screen stays current.
    EXPECT_EQ(Current(), storySequence);
}

TEST_F(StorySequenceTest, PageHelpersPlayTheirSoundBringNextBackAndTakeTheTransitionAway)
{
    Engine::GameObject& page = Engine::GameObject::Create("Page");
    Engine::GameObject& next = Engine::GameObject::Create("Next");
    // Next starts hidden, so finding it active later is the helper's doing.
    next.SetActive(false);
    auto& on = page.AddComponent<NextBtnOn>();
    on.nextBtn.Reset(&next);
    on.pagePopUp.Reset(&Engine::AudioClip::Create("PagePopUp", 0.4f));
    auto& off = page.AddComponent<TurnOffObject>();
    off.animTransition.Reset(&transition->gameObject());
    storySequence->ShowTransition();
    ASSERT_TRUE(Visible(&transition->gameObject()));

    // The helpers are called directly, with no comic or animation clip involved.
    on.PagePopUpSfx();
    on.NextNtbOn();
    off.TurnOfTransition();
    EXPECT_EQ(Engine::AudioPlayLog::Clips().back(), "PagePopUp");
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(Visible(&transition->gameObject()));
}

TEST_F(StorySequenceTest, TheReleasePanelShowsTheFreedCharacterAndContinueGoesToTheResult)
{
    levels[0]->characterName = "Koko";
    Engine::Resources::RegisterTemplate(
        "KokoShowcase", []() -> Engine::GameObject& { return Engine::GameObject::Create("KokoShowcase"); });
    levels[0]->showcasePrefab = Engine::Prefab{"KokoShowcase"};
    // The panel takes its character from the level before the current one, so current level 1
    // shows the character of levels[0].
    PlayerData::SetCurrentLevel(1);
    run->SetIsLevelPlaying(true);

    manager->ShowPanel(characterRelease);
    // Showing the panel is enough to stop the run.
    EXPECT_FALSE(run->IsLevelPlaying());
    EXPECT_EQ(releaseText->text(), "Koko has been released");
    Engine::GameObject* model = characterRelease->Showcase();
    ASSERT_NE(model, nullptr);
    // The model hangs under the asset manager and not under the panel, so hiding the panel would
    // not remove it. It has to be destroyed separately.
    EXPECT_EQ(model->transform().parent(), &assets->transform());
    EXPECT_EQ(model->transform().position(), (Engine::Vector3{2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(model->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));

    int completions = 0;
    Engine::Subscription counting = LevelManager::OnLevelComplete.Listen([&] { ++completions; });
    characterRelease->OnContinue();
    counting.Reset();
    // Continue is what reports the level as complete, and it must do so once.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Visible(&characterRelease->gameObject()));
    EXPECT_THAT(manager->Panels(), testing::Not(testing::Contains(characterRelease)));
    // The model is gone by the next frame, so the check waits for one.
    Frame();
    EXPECT_EQ(characterRelease->Showcase(), nullptr);
    EXPECT_EQ(assets->transform().childCount(), 0);
}

} // namespace
