/*
 * Checks the header and footer bars of the menu: their counters, slide-in, tab highlights,
 * tutorial step and interactivity. The bar tests start the menus with StartOnline, then press a
 * tab or set a screen and let three frames pass, so that the switch is done before anything is
 * read. SelectedTab folds the colour and animator state of the five tabs into one string, which
 * makes a wrong or double highlight readable in a failure.
 */
#include "Project/Support/ScreensFixture.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Testing::ScreensFixture;

TEST(HeaderCounter, BelowTenThousandPlainAboveInThousandsWithUpToThreeDecimals)
{
    // The cases sit on both sides of the limit: 9999 stays plain and 10000 becomes "10 K".
    // Trailing zeros are dropped, so 15500 reads "15.5 K", and there is no larger unit, so 1500000
    // reads "1500 K".
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {9999, "9999"},        {10000, "10 K"},     {10001, "10.001 K"}, {12345, "12.345 K"},
        {15500, "15.5 K"}, {999999, "999.999 K"}, {1500000, "1500 K"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Header::CounterText(value), text) << value;
    }
}

class MenuBars : public ScreensFixture {
protected:
    bool Selected(const Engine::Ref<Engine::Image>& tab, const Engine::Ref<Engine::Animator>& animator) const
    {
        // Both signs must agree. A tab with the right colour but another animator state does not
        // count as selected.
        return tab->color() == Constants::HighLight && animator->GetCurrentAnimatorStateInfo(0).IsName("Selected");
    }

    // Which tab is highlighted, by image colour and animator state; "none" or several are faults.
    std::string SelectedTab() const
    {
        std::vector<std::string> selected;
        const std::pair<const char*, std::pair<const Engine::Ref<Engine::Image>*, const Engine::Ref<Engine::Animator>*>>
            tabs[] = {
                {"task", {&footer->task, &footer->taskAnimator}},
                {"map", {&footer->map, &footer->mapAnimator}},
                {"home", {&footer->home, &footer->homeAnimator}},
                {"characters", {&footer->characters, &footer->charactersAnimator}},
                {"endLess", {&footer->endLess, &footer->endLessAnimator}},
            };
        for (const auto& [tabName, refs] : tabs) {
            // A tab that is not selected must have the reset colour. Any other colour is reported,
            // including a highlight whose animator did not follow.
            if (Selected(*refs.first, *refs.second)) {
                selected.push_back(tabName);
            } else if ((*refs.first)->color() != Constants::ResetFade) {
                selected.push_back(std::string(tabName) + " (odd colour)");
            }
        }
        if (selected.empty()) {
            return "none";
        }
        // Several entries are joined in table order, for example "map+home", so a comparison with
        // a single tab name fails and shows what was lit.
        std::string all = selected.front();
        for (std::size_t i = 1; i < selected.size(); ++i) {
            all += "+" + selected[i];
        }
        return all;
    }

    std::string Text(const Engine::Ref<Engine::Text>& label) const { return label->text(); }
};

TEST_F(MenuBars, TheHeaderShowsTheWalletAndKeepsItCurrentEveryFrame)
{
    Inventory wallet;
    wallet.coins = 9999;
    wallet.gems = 12345;
    // Saved before the menus start, so the header has to show these values from the beginning.
    PlayerData::SetInventory(wallet);
    PlayerData::SetHighScore(4321);
    StartOnline();
    EXPECT_EQ(Text(header->coins), "9999");
    EXPECT_EQ(Text(header->gems), "12.345 K");
    EXPECT_EQ(Text(header->highScoreText), "4321");

    // Changes the live inventory without saving it again. The header must pick it up by itself in
    // the next frame, and 9999 to 10000 also crosses into the short form.
    PlayerData::Inventory().coins = 10000;
    Frame();
    EXPECT_EQ(Text(header->coins), "10 K");
}

TEST_F(MenuBars, BothBarsSlideIntoPlaceOverOneSecondWhenShown)
{
    StartOnline();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(headerRect->anchoredPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(footerRect->anchoredPosition().y, 75.0f);

    // Each show replays the slide from wherever the bar stands.
    manager->SetScreen(screenA);
    Frames(3);
    // Puts the header 200 units above its resting place of 5 while another screen is up, so the
    // replayed slide has a known start. Halfway it must lie strictly between 5 and 205.
    headerRect->SetAnchoredPosition({0.0f, 205.0f});
    manager->SetScreen(mainMenu);
    Seconds(0.5);
    const float halfway = headerRect->anchoredPosition().y;
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 205.0f);
    // Together with the first half second this makes 1.1, just past the one-second slide.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(headerRect->anchoredPosition().y, 5.0f);
}

TEST_F(MenuBars, TheHighScorePanelShowsOnlyOnTheEndlessWorldSelector)
{
    StartOnline();
    EXPECT_FALSE(highScorePanel->activeSelf()) << "the header shows on the main menu without it";

    footer->EndLess();
    Frames(3);
    EXPECT_EQ(manager->CurrentScreen(), endLessLevelSelector);
    EXPECT_TRUE(Shown(header));
    EXPECT_TRUE(highScorePanel->activeSelf());

    // This screen also shows the header, so the panel has to be switched off separately from it.
    footer->CharacterSelect();
    Frames(3);
    EXPECT_TRUE(Shown(header));
    EXPECT_FALSE(highScorePanel->activeSelf());
}

TEST_F(MenuBars, EachTabSelectsItselfAndOpensItsScreen)
{
    StartOnline();
    Frame();
    EXPECT_EQ(SelectedTab(), "home") << "the footer selects home when it wakes";

    struct Tab {
        std::function<void()> press;
        std::string name;
        BaseScreen* screen;
    };
    // Home comes last because it is selected at the start. Pressed first, it would prove nothing,
    // as the highlight would already be there.
    const std::vector<Tab> tabs = {
        {[this] { footer->DailyTask(); }, "task", dailyTask},
        {[this] { footer->LevelSelect(); }, "map", levelSelect},
        {[this] { footer->CharacterSelect(); }, "characters", characterSelect},
        {[this] { footer->EndLess(); }, "endLess", endLessLevelSelector},
        {[this] { footer->Home(); }, "home", mainMenu},
    };
    for (const Tab& tab : tabs) {
        tab.press();
        Frames(3);
        EXPECT_EQ(SelectedTab(), tab.name);
        EXPECT_EQ(manager->CurrentScreen(), tab.screen) << tab.name;
    }
}

TEST_F(MenuBars, ReturningToTheMainMenuByAnyRouteHighlightsHomeWhenTheFooterShowsAgain)
{
    StartOnline();
    footer->CharacterSelect();
    Frames(3);
    manager->SetScreen(gameplay);
    Frames(3);
    ASSERT_FALSE(Shown(footer));
    // While hidden, the footer keeps its old highlight. It is corrected only when the footer is
    // shown again.
    EXPECT_EQ(SelectedTab(), "characters");

    // The main menu is set directly, without the home tab, so the highlight has to follow the
    // screen and not the press.
    manager->SetScreen(mainMenu);
    Frames(3);
    EXPECT_EQ(SelectedTab(), "home");

    manager->SetScreen(gameplay);
    Frames(3);
    manager->SetScreen(levelSelect);
    Frames(3);
    EXPECT_EQ(SelectedTab(), "map");
}

TEST_F(MenuBars, TheMapTabDuringTheTutorialsMapStepMovesTheTutorialOnBeforeTheMapOpens)
{
    StartOnline();
    PlayerData::SetIsUiTutorialComplete(false);
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Map));
    // Drops the messages from starting up, so the one checked at the end can only come from the
    // tab press.
    log.Clear();

    footer->LevelSelect();
    // Read before any frame passes, so the tutorial has moved on within the press itself, ahead of
    // the screen switch.
    EXPECT_EQ(PlayerData::UiTotorialState(), 2);
    // The tab locks both, and the main menu's exit, which starts at once, hands both back.
    EXPECT_TRUE(footerGroup->interactable());
    EXPECT_TRUE(mainMenu->GetComponent<Engine::CanvasGroup>()->interactable());
    Frames(3);
    EXPECT_EQ(manager->CurrentScreen(), levelSelect);
    // Both groups already read as interactable again, so the log is what shows that the footer was
    // locked in between.
    EXPECT_THAT(log.Messages(), testing::Contains("Footer Interactale : False"));
}

TEST_F(MenuBars, TheMapTabOutsideTheTutorialLeavesItsStepAndTheBarsInteractable)
{
    StartOnline();
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Sweetorb));
    footer->LevelSelect();
    Frames(3);
    // The saved step stays at 3, since the map tab advances the tutorial only from its map step.
    EXPECT_EQ(PlayerData::UiTotorialState(), 3);
    EXPECT_TRUE(footerGroup->interactable());
    EXPECT_EQ(manager->CurrentScreen(), levelSelect);
}

TEST_F(MenuBars, TheBarsInteractivityAndTheSettingsButton)
{
    StartOnline();
    log.Clear();
    footer->Interactable(true);
    header->Interactable(false);
    EXPECT_TRUE(footerGroup->interactable());
    EXPECT_FALSE(headerGroup->interactable());
    // Exactly one message is expected, so changing the header's interactivity must log nothing.
    EXPECT_THAT(log.Messages(), ElementsAre("Footer Interactale : True"));

    header->SettingsBtn();
    Frames(3);
    EXPECT_EQ(manager->CurrentScreen(), settings);
    EXPECT_FALSE(Shown(header));
    EXPECT_TRUE(Shown(footer));
}

} // namespace
