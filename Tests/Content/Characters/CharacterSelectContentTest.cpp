/*
 * These tests drive the character selection screen through presses on UI paths and read the result
 * back from labels, visibility, the saved player data, stored preferences, analytics calls and the
 * log. The fixture prepares a returning player's save; a test then writes its completed level,
 * calls Boot to reach the home screen and Open to enter the selection screen, in that order. Coins
 * are written after Boot, because the prices that size the wallet are read from the live screen.
 * From there each press is followed by a frame before anything is checked.
 */
#include "Content/Characters/CharacterRoster.h"
#include "Content/Support/ContentPlayFixture.h"

#include "Core/Analytics/RecordingListener.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::UI;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Options and Avatars are built from this string during start-up, so it has to stay defined ahead
// of them. All three end in a slash because the tests append child names directly.
const std::string Screen = "UI/Screens/CharacterSelect/";
const std::string Options = Screen + "SelectionPanel/Characters/";
const std::string Avatars = Screen + "Avatars/";

// Asking for a name that has no unlock level makes value() fail the test, rather than letting a
// default level slip into the comparisons.
int UnlockLevel(const std::string& name) { return Content::CharacterUnlockLevel(name).value(); }

class CharacterScreen : public Testing::ContentPlayFixture {
protected:
    // Only the save is prepared here and nothing is booted, so a test can still set completed or
    // current levels before it calls Boot.
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        ReturningPlayer();
        PlayerData::SetPrivacyPoilcy(1);
    }

    // Waits for the menu to be both the current screen and fully set, because the first can hold
    // before the second. It is called again after a relaunch, which also registers the listener
    // again.
    void Boot()
    {
        BootHome();
        // Registration follows BootHome, so the list that tests compare as a whole covers calls
        // from this point on.
        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(analytics);
        PlayUntil([] { return CurrentIs(BaseScreen::MainMenu()) && BaseScreen::MainMenu()->IsMainMenuSet(); }, 5.0);
        Seconds(1.5); // the menu scales its foreground in before the footer takes presses
    }

    // The footer's characters tab, as a player opens the screen.
    void Open()
    {
        // A failed ASSERT returns from this helper only, and the calling test carries on with its
        // next statement.
        ASSERT_TRUE(UI::Press("UI/Screens/Footer/Bar/Characters"));
        PlayUntil([] { return CurrentIs(BaseScreen::CharacterSelect()); }, 3.0);
        // The wait is bounded, so arrival on the screen is checked again instead of being taken
        // for granted.
        ASSERT_TRUE(CurrentIs(BaseScreen::CharacterSelect()));
        Frames(2);
    }

    // A null screen never counts as current; without that check, a missing screen would equal a
    // manager that has no current screen.
    static bool CurrentIs(const BaseScreen* screen)
    {
        const ScreenManager* screens = ScreenManager::Instance();
        return screens != nullptr && screens->CurrentScreen() == screen && screen != nullptr;
    }

    // The extra frame lets the screen react before the caller reads labels or visibility. The path
    // is printed on failure, since many taps differ only in the name they append.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(UI::Press(path)) << path;
        Frame();
    }

    // A missing object or text component gives a marker naming the path, not an empty string.
    // Checks that expect "" therefore pass only when the label exists and is blank.
    static std::string Label(const std::string& path)
    {
        const Engine::GameObject* go = UI::Find(path);
        const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<no label " + path + ">";
    }

    // An object that cannot be found counts as not shown, so the caller gets false both for a
    // hidden object and for an absent one.
    static bool Shown(const std::string& path)
    {
        const Engine::GameObject* go = UI::Find(path);
        return go != nullptr && UI::IsVisible(*go);
    }

    // Dereferences the screen without a check, so it may be used only after Boot has created it.
    static CharacterSelect& Characters() { return *BaseScreen::CharacterSelect(); }

    // Changes the wallet and saves it without going through the screen. A test that does this
    // while the screen is open taps a character afterwards before it reads the price marks.
    static void SetCoins(int coins)
    {
        PlayerData::Inventory().coins = coins;
        PlayerData::Inventory().Save();
    }

    // Counts the visible markers Level1 to Level5, so the result runs from 0 to 5 and equals the
    // ability level when one marker is lit per level.
    static int LevelPips()
    {
        int shown = 0;
        for (int i = 1; i <= 5; ++i) {
            shown += Shown(Screen + "Ability/Levels/Level" + std::to_string(i)) ? 1 : 0;
        }
        return shown;
    }

    // Keeps analytics calls as text in order, which lets a test compare content, number and
    // sequence in one step.
    HubTest::RecordingListener analytics;
};

// Walks the whole roster in one session, so each tap starts from whatever the previous one left
// selected. A locked character is still displayed with its avatars, but the saved choice must stay
// on the last available one.
TEST_F(CharacterScreen, EachUnlockedCharacterIsPickedAndEachLockedOneIsRefused)
{
    // The comparison below is "at most the completed level", so finishing exactly Pip's level
    // already makes Pip available.
    PlayerData::SetCompletedLevel(UnlockLevel("Pip"));
    Boot();
    Open();
    EXPECT_EQ(Label(Screen + "Select/Text"), "Select") << "the saved Toran is selected on entry";

    for (const Content::RosterCharacter& character : Content::RosterCharacters()) {
        SCOPED_TRACE(character.name);
        // Taken before the tap, because the locked branch has to prove that the tap left the saved
        // name alone.
        const std::string before = PlayerData::CurrentCharacter();
        Tap(Options + character.name);
        if (UnlockLevel(character.name) <= PlayerData::CompletedLevel()) {
            EXPECT_EQ(PlayerData::CurrentCharacter(), character.name);
            EXPECT_EQ(Label(Screen + "Select/Text"), "Select");
            EXPECT_EQ(Label(Screen + "BuyText"), "");
            EXPECT_FALSE(Shown(Screen + "LockOverlay"));
            EXPECT_FALSE(Shown(Options + character.name + "/Lock"));
            // A character's own name is also the name of its base avatar, so tapping the character
            // ticks that avatar.
            EXPECT_TRUE(Shown(Avatars + character.name + "/Tick"));
        } else {
            EXPECT_EQ(PlayerData::CurrentCharacter(), before) << "a locked character is never saved";
            EXPECT_EQ(Label(Screen + "BuyText"), "Unlocks after Lv. " + std::to_string(UnlockLevel(character.name)));
            EXPECT_EQ(Label(Screen + "Select/Text"), "");
            EXPECT_TRUE(Shown(Screen + "LockOverlay"));
            EXPECT_TRUE(Shown(Options + character.name + "/Lock"));
            EXPECT_TRUE(Shown(Screen + "Ability/Upgrade/Lock"));
            EXPECT_FLOAT_EQ(UI::Find(Screen + "Ability/Icon")->transform().localScale().x, 0.65f);
            // The select button of a locked character leads nowhere.
            Tap(Screen + "Select");
            Frames(3);
            EXPECT_TRUE(CurrentIs(BaseScreen::CharacterSelect()));
        }
        // Only the shown character's avatars stand in the avatar row.
        for (const std::string& avatar : character.avatars) {
            // Checked for locked characters too: being refused does not hide their avatars.
            EXPECT_TRUE(Shown(Avatars + avatar)) << avatar;
        }
    }

    // Select on an available character takes the player home with it.
    Tap(Options + "Nessa");
    Tap(Screen + "Select");
    PlayUntil([] { return CurrentIs(BaseScreen::MainMenu()); }, 3.0);
    EXPECT_TRUE(CurrentIs(BaseScreen::MainMenu()));
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Nessa");
    // Reads the stored preference as well as PlayerData, so a choice held only in memory would
    // fail.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("CurrentCharacter", ""), "Nessa");
}

// Buys every upgrade in the table in turn and keeps its own running balance next to the wallet.
// After each purchase it checks the coins and the level markers, and at the end the analytics
// calls.
TEST_F(CharacterScreen, UpgradesAreBoughtWithCoinsUntilTheCostTableEnds)
{
    // This level reappears as Level_2 in each expected analytics entry below.
    PlayerData::SetCurrentLevel(2);
    Boot();
    const std::vector<int> costs = Characters().upgradeAbilityCost;
    ASSERT_FALSE(costs.empty());
    int total = 0;
    for (const int cost : costs) {
        total += cost;
    }
    // One coin above the full sum keeps the wallet above the price even at the last purchase. With
    // prices 10 and 20, for example, the wallet goes 31, 21, 1, and 21 still exceeds 20.
    SetCoins(total + 1);
    Open();
    ASSERT_EQ(PlayerData::CurrentCharacter(), "Toran");
    EXPECT_EQ(Label(Screen + "Ability/Duration"), "Duration : 5 Seconds");
    EXPECT_EQ(LevelPips(), 1);

    int coins = total + 1;
    std::vector<std::string> sinks;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(Screen + "Ability/Upgrade/Cost"), std::to_string(costs[i]));
        EXPECT_TRUE(Shown(Screen + "Ability/Upgrade/Exclamation")) << "the wallet holds more than the price";
        Tap(Screen + "Ability/Upgrade");
        coins -= costs[i];
        EXPECT_EQ(PlayerData::Inventory().coins, coins);
        // The ability starts at level 1 and index 0 is the first purchase, so i + 2 markers are
        // lit: two after the first, three after the second.
        EXPECT_EQ(LevelPips(), static_cast<int>(i) + 2);
        sinks.push_back("Sink(" + std::to_string(costs[i]) + " coin currency {spot=character_select, level=Level_2})");
    }
    // Compares the full list, so an additional, missing or reordered event fails as well as a
    // wrong amount.
    EXPECT_EQ(analytics.calls, sinks);
    EXPECT_EQ(Label(Screen + "Ability/Duration"), "Duration : 7 Seconds");

    // The last level: no price, no upgrade button, no exclamation, and a press buys nothing.
    EXPECT_FALSE(Shown(Screen + "Ability/Upgrade"));
    EXPECT_FALSE(Shown(Screen + "Ability/Upgrade/Exclamation"));
    EXPECT_EQ(Characters().UpgradeCost(), std::nullopt);
    // Called directly because the button is hidden by now; the method itself has to refuse when
    // there is no further price.
    Characters().UpgradeAbility();
    EXPECT_EQ(PlayerData::Inventory().coins, coins);
    EXPECT_EQ(analytics.calls.size(), costs.size());

    // Every avatar of the character was raised and both wallet and records were stored.
    const std::string stored = Engine::PlayerPrefs::GetString("CharacterData", "");
    // Level 5 after starting at 1 means the table must hold four prices. The costume's record is
    // checked too, because an upgrade applies to the character's avatars together.
    EXPECT_THAT(stored, HasSubstr("{\"name\":\"Toran\",\"abilityLevel\":5,\"isUnlocked\":false}"));
    EXPECT_THAT(stored, HasSubstr("{\"name\":\"Toran_Warrior\",\"abilityLevel\":5,\"isUnlocked\":false}"));
    // The trailing comma matters: without it, a balance such as 10 or 15 would match as well.
    EXPECT_THAT(Engine::PlayerPrefs::GetString("Inventory", ""), HasSubstr("\"coins\":1,"));
    EXPECT_THAT(log.Messages(), Contains("CurrentCharacter Toran Ability Level 5"));
}

// Covers both sides of the price. One coin short buys nothing; the exact price buys the upgrade
// but shows no exclamation, since that needs a strict surplus.
TEST_F(CharacterScreen, TheExclamationShowsOnlyWhenTheCoinsExceedThePriceAndFewerCoinsBuyNothing)
{
    Boot();
    const int cost = Characters().upgradeAbilityCost.front();
    SetCoins(cost - 1);
    Open();
    EXPECT_FALSE(Shown(Screen + "Ability/Upgrade/Exclamation"));
    Tap(Screen + "Ability/Upgrade");
    EXPECT_EQ(PlayerData::Inventory().coins, cost - 1);
    EXPECT_EQ(LevelPips(), 1);
    EXPECT_THAT(analytics.calls, IsEmpty());

    SetCoins(cost);
    // The balance changed while the screen was open, so the character is tapped again before the
    // mark is read.
    Tap(Options + "Toran");
    EXPECT_FALSE(Shown(Screen + "Ability/Upgrade/Exclamation")) << "exactly the price is no surplus";
    Tap(Screen + "Ability/Upgrade");
    EXPECT_EQ(PlayerData::Inventory().coins, 0);
    EXPECT_EQ(LevelPips(), 2);
}

// Durations grow from 5 at level 1 to 5.5 at level 2 and 7 at level 5, which fits half a second a
// level: 5 + 4 × 0.5 = 7.
TEST_F(CharacterScreen, TheAbilityInfoShowsTheNextLevelUntilTheLast)
{
    Boot();
    Open();
    Tap(Screen + "Ability/Info");
    EXPECT_TRUE(Shown(Screen + "AbilityInfo"));
    EXPECT_EQ(Label(Screen + "AbilityInfo/Title"), "Epic Charge");
    EXPECT_EQ(Label(Screen + "AbilityInfo/CurrentDuration"), "Duration : 5");
    EXPECT_EQ(Label(Screen + "AbilityInfo/UpgradeDuration"), "Duration : 5.5");
    EXPECT_EQ(Label(Screen + "AbilityInfo/NextLevel"), "Next level");
    // Opening the panel only previews the next level; the record must still be at level 1.
    EXPECT_FALSE(PlayerData::CharacterData().GetData("Toran").abilityLevel > 1);
    const Engine::GameObject* model = AssetManager::Instance()->GetShowcaseCharacter("Toran");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->activeSelf()) << "the info panel stands in front of the model";
    Tap(Screen + "AbilityInfo/Close");
    EXPECT_FALSE(Shown(Screen + "AbilityInfo"));
    EXPECT_TRUE(model->activeSelf());

    // Writes through the returned reference to reach the last level without buying. The character
    // is then tapped and the panel reopened, so its texts are filled from the new level.
    PlayerData::CharacterData().GetData("Toran").abilityLevel = 5;
    Tap(Options + "Toran");
    Tap(Screen + "Ability/Info");
    EXPECT_EQ(Label(Screen + "AbilityInfo/CurrentDuration"), "Duration : 7");
    EXPECT_EQ(Label(Screen + "AbilityInfo/UpgradeDuration"), "");
    EXPECT_EQ(Label(Screen + "AbilityInfo/NextLevel"), "");
}

// The costume is saved under its own avatar name, so it has to survive both the restart and the
// screen's selection on entry.
TEST_F(CharacterScreen, ACostumeStaysSavedAndTickedAcrossARelaunch)
{
    PlayerData::SetCompletedLevel(UnlockLevel("Toran_Warrior"));
    Boot();
    Open();
    Tap(Avatars + "Toran_Warrior");
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran_Warrior");
    EXPECT_TRUE(Shown(Avatars + "Toran_Warrior/Tick"));
    EXPECT_FALSE(Shown(Avatars + "Toran/Tick"));
    Engine::PlayerPrefs::Save();

    Relaunch();
    Boot();
    // Checked before Open as well as after it, so a failure tells whether the boot or the screen's
    // entry lost the costume.
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran_Warrior");
    Open();
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran_Warrior") << "entering the screen keeps the costume";
    EXPECT_TRUE(Shown(Avatars + "Toran_Warrior/Tick"));
    EXPECT_FALSE(Shown(Avatars + "Toran/Tick"));
    const Engine::GameObject* model = AssetManager::Instance()->GetShowcaseCharacter("Toran_Warrior");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeInHierarchy());
}

// One level below the requirement is the nearest case that must still be refused. The costume can
// be looked at, but the saved choice stays on Toran.
TEST_F(CharacterScreen, ACostumeNotYetReachedSaysSoAndIsNotSelected)
{
    PlayerData::SetCompletedLevel(UnlockLevel("Toran_Warrior") - 1);
    Boot();
    Open();
    Tap(Avatars + "Toran_Warrior");
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran");
    EXPECT_EQ(Label(Screen + "Select/Text"), "");
    EXPECT_EQ(Label(Screen + "BuyText"), "Unlocks after Lv. " + std::to_string(UnlockLevel("Toran_Warrior")));
    EXPECT_TRUE(Shown(Avatars + "Toran_Warrior/Lock"));
    EXPECT_TRUE(Shown(Screen + "Ability/Upgrade/Lock"));
    Tap(Screen + "Select");
    Frames(3);
    EXPECT_TRUE(CurrentIs(BaseScreen::CharacterSelect()));

    // Back on the character's own avatar, Select works again.
    Tap(Avatars + "Toran");
    EXPECT_EQ(Label(Screen + "Select/Text"), "Select");
    EXPECT_EQ(Label(Screen + "BuyText"), "");
}

// The fallback has to leave a working selection, not just a corrected name: the saved name becomes
// Toran, Select is offered and an upgrade reaches Toran's record.
TEST_F(CharacterScreen, ASavedNameThatNoAvatarHasFallsBackToTheFirstCharacter)
{
    Boot();
    // Past the boot's own repair of the save: a name written while the game runs.
    Engine::PlayerPrefs::SetString("CurrentCharacter", "Nobody");
    SetCoins(10000);
    Open();
    EXPECT_THAT(log.Messages(), Contains("CharacterSelect: no character has the avatar \"Nobody\"; selecting Toran"));
    EXPECT_EQ(PlayerData::CurrentCharacter(), "Toran");
    EXPECT_EQ(Label(Screen + "Select/Text"), "Select");
    Tap(Screen + "Ability/Upgrade");
    EXPECT_EQ(PlayerData::CharacterData().GetData("Toran").abilityLevel, 2);
}

// The model and its shadow are looked up once and checked again on the home screen, so the same
// instance must be carried over and recoloured, not replaced.
TEST_F(CharacterScreen, TheShowcaseStandsAtTheAnchorWithTheScreensShadow)
{
    PlayerData::SetCompletedLevel(UnlockLevel("Nessa"));
    Boot();
    Open();
    Tap(Options + "Nessa");
    const Engine::GameObject* model = AssetManager::Instance()->GetShowcaseCharacter("Nessa");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(model->transform().position(), UI::Find(Screen + "ShowcaseAnchor")->transform().position());
    const auto* shadow = model->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(shadow->color, Constants::ShadowColorCharacterSelect);
    EXPECT_FALSE(Shown(Screen + "Loading"));
    const Engine::GameObject* toran = AssetManager::Instance()->GetShowcaseCharacter("Toran");
    ASSERT_NE(toran, nullptr);
    EXPECT_FALSE(toran->activeSelf()) << "one model at a time";

    // On the home screen the model takes its idle pose and the home shadow.
    Tap(Screen + "Select");
    PlayUntil([] { return CurrentIs(BaseScreen::MainMenu()) && BaseScreen::MainMenu()->IsMainMenuSet(); }, 3.0);
    Frames(2);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(shadow->color, Constants::ShadowColorHome);
    EXPECT_TRUE(model->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("HomeScreen"));
}

// The wallet holds exactly the first price, so Nessa reaches level 2 before the run starts. The
// runner in the level must then be Nessa, and the selection screen must have given up its avatars
// and showcase model.
TEST_F(CharacterScreen, TheNextRunLoadsTheChosenRunnerWithItsAbilityDurationAndTheScreenBuildsAgainAfter)
{
    PlayerData::SetCompletedLevel(UnlockLevel("Nessa"));
    Boot();
    SetCoins(Characters().upgradeAbilityCost.front());
    Open();
    Tap(Options + "Nessa");
    Tap(Screen + "Ability/Upgrade");
    Tap(Screen + "Select");
    PlayUntil([] { return CurrentIs(BaseScreen::MainMenu()) && BaseScreen::MainMenu()->IsMainMenuSet(); }, 3.0);
    ASSERT_TRUE(UI::Press("UI/Screens/MainMenu/PrimaryButtons/Run"));
    PlayUntil([] { return LevelManager::Instance()->IsLevelPlaying(); }, 15.0);
    ASSERT_TRUE(LevelManager::Instance()->IsLevelPlaying());

    const Character* runner = Player::Instance()->GetComponentInChildren<Character>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().name(), "Nessa");
    EXPECT_EQ(runner->ability, PowerUps::EnchantedCharm);
    EXPECT_EQ(PlayerData::CharacterData().GetCurrentData().abilityLevel, 2);
    EXPECT_THAT(log.Messages(), Contains("CharacterSelect OnGroupInActive"));
    EXPECT_EQ(UI::Find(Avatars + "Nessa"), nullptr) << "the avatars go before the level loads";
    EXPECT_EQ(AssetManager::Instance()->GetShowcaseCharacter("Nessa"), nullptr);
}

} // namespace
