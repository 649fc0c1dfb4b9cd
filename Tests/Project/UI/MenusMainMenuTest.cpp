/*
 * Drives the main menu through entries and exits and checks what consent, tutorial and loading do
 * to its stage, bars, music, showcase and scene location. The fixture wires the content's menu to
 * a level manager, the sound player and an asset manager, but leaves the start-up to each test.
 * This order matters: the start-up already enters the menu, so consent, unlocked level, character
 * and tutorial step have to be stored before it. After that, tests change screens through the
 * manager and wait for the switch, then for the menu's own set-up where they depend on it.
 */
#include "Content/Content.h"
#include "Project/Support/ScreensFixture.h"
#include "Support/ComponentAt.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/AssetData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

namespace {

using Engine::UI;
using testing::Contains;
using testing::Not;

// The content's home screen and menus (Content/Scenes/MenuScreens.cpp) with the consent panel; a level
// manager with three story levels and the sound player.
class MainMenuScreen : public Testing::ScreensFixture {
protected:
    // Looks up the menu's children as soon as the content has built them. The paths are relative
    // to the menu's transform and must match the names used by the content.
    void AddMenuScreens() override
    {
        AddContentMenuScreens();
        Engine::Transform& t = mainMenu->transform();
        foreground = Testing::ObjectAt(t, "Foreground");
        anchor = Testing::ObjectAt(t, "WorldStageAnchor");
        characterImage = Testing::ObjectAt(t, "CharacterImage");
        imageRect = &Engine::RectTransform::Of(*characterImage);
        buttons = Testing::ObjectAt(t, "PrimaryButtons");
        run = Testing::ComponentAt<Engine::Button>(t, "PrimaryButtons/Run");
        endless = Testing::ComponentAt<Engine::Button>(t, "PrimaryButtons/Endless");
    }

    void SetUp() override
    {
        ScreensFixture::SetUp();
        // The scenes get empty builders, so a load can be started by name without bringing in any
        // content.
        for (const char* scene : {"Home", "Level1", "Level2", "Level3"}) {
            Engine::SceneManager::RegisterScene(scene, [] {});
        }
        // The menu keeps its own reference to the consent panel's object, which is connected here
        // by hand.
        mainMenu->privacyPolicy.Reset(&privacyPolicy->gameObject());

        Engine::GameObject& levelObject = Engine::GameObject::Create("LevelManager");
        // Kept inactive until the three levels are in the list, so that activation finds it
        // complete.
        levelObject.SetActive(false);
        levels = &levelObject.AddComponent<LevelManager>();
        for (int i = 1; i <= 3; ++i) {
            Level& level = Engine::Resources::AddAsset<Level>("Level" + std::to_string(i));
            level.sceneName = "Level" + std::to_string(i);
            levels->levels.emplace_back(&level);
        }
        levelObject.SetActive(true);

        // The sounds are registered before the manager that plays them is created; its instance
        // and menu clip can be read only after that.
        Content::RegisterSounds();
        Content::AddCameraAndAudioManagers();
        audio = AudioManager::Instance();
        menuMusic = audio->menuMusic.get();

        // Nessa's showcase model comes through the asset system.
        Engine::Resources::RegisterTemplate(
            "NessaModel", []() -> Engine::GameObject& { return Engine::GameObject::Create("NessaModel"); });
        // The showcase is reached in steps: the asset named Nessa refers to the address
        // NessaShowcase, the catalog maps that address to the template NessaModel, and the
        // template creates the object.
        Engine::AddressableAssets::AssetCatalog::RegisterTemplate("NessaShowcase", "NessaModel");
        AssetData& nessa = Engine::Resources::AddAsset<AssetData>("Nessa");
        nessa.assetName = "Nessa";
        nessa.assetReferenceShowcasePrefab = Engine::AddressableAssets::AssetReference("NessaShowcase");
        assets = &Engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
        assets->characters.emplace_back(&nessa);
    }

    // Gives null until the showcase has been loaded, which lets a test check that a load is still
    // pending.
    Engine::GameObject* Showcase() const
    {
        Engine::Transform* showcase = mainMenu->showcaseTransform.get();
        return showcase != nullptr ? &showcase->gameObject() : nullptr;
    }

    void GiveConsent() { PlayerData::SetPrivacyPoilcy(1); }

    // The start-up enters the menu; its set-up scales the foreground in over a second.
    void StartAndSetUp()
    {
        StartOnline();
        // The extra 0.2 seconds put the tests safely past the end of the one-second scaling.
        Seconds(1.2);
    }

    // Waits only for the screen switch, at most 600 frames. The menu's set-up runs on after it, so
    // tests that need the finished menu add another 1.2 seconds.
    void Settle()
    {
        for (int i = 0; i < 600 && manager->IsSwitching(); ++i) {
            Frame();
        }
    }

    // Gives null while the menu has no stage copy; a hidden copy is still returned, so tests check
    // existence and activity separately.
    Engine::GameObject* Stage() const
    {
        Engine::Transform* stage = mainMenu->worldStageTransform.get();
        return stage != nullptr ? &stage->gameObject() : nullptr;
    }

    // Both conditions are needed, because a source playing some other clip does not count as menu
    // music.
    bool MusicPlaying() const { return audio->musicSource->isPlaying() && audio->musicSource->clip() == menuMusic; }
    bool Loading() const { return levels->IsLoadingLevel(); }

    Engine::GameObject* foreground = nullptr;
    Engine::GameObject* anchor = nullptr;
    Engine::GameObject* characterImage = nullptr;
    Engine::RectTransform* imageRect = nullptr;
    Engine::GameObject* buttons = nullptr;
    Engine::Button* run = nullptr;
    Engine::Button* endless = nullptr;
    LevelManager* levels = nullptr;
    AudioManager* audio = nullptr;
    Engine::AudioClip* menuMusic = nullptr;
    AssetManager* assets = nullptr;
};

TEST_F(MainMenuScreen, OnceTheTutorialIsOverRunLoadsTheUnlockedLevelAndClearsTheSceneLocation)
{
    GiveConsent();
    // Stored before the start-up and different from the first level, so the current level of 2
    // below can only come from the unlocked one.
    PlayerData::SetUnlockedLevel(2);
    StartAndSetUp();
    ASSERT_TRUE(UI::IsVisible(*buttons));
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::optional<std::string>("MainMenu"));
    EXPECT_FALSE(Loading());

    ASSERT_TRUE(UI::Press(*run));

    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(levels->currentMode, GameMode::Level);
    EXPECT_TRUE(Loading());
    // The stage is hidden and the scene location dropped within the press itself; no frame runs in
    // between.
    EXPECT_FALSE(Stage()->activeSelf());
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::nullopt);
    EXPECT_TRUE(log.Contains("Loading Game : "));
}

TEST_F(MainMenuScreen, RunPressedInTheFrameTheMenuIsEnteredIsIgnoredAndCountsFromTheNextFrame)
{
    GiveConsent();
    PlayerData::SetUnlockedLevel(1);
    StartAndSetUp();
    // A second entry is needed here, because the buttons are already up from the first one and can
    // be pressed before the new set-up is done.
    manager->SetScreen(dailyTask);
    Settle();

    manager->SetScreen(mainMenu);
    // Stops at the first frame in which the menu is both current and active. Waiting for the whole
    // switch could run past the moment under test.
    while (manager->CurrentScreen() != mainMenu || !mainMenu->gameObject().activeSelf()) {
        Frame();
    }
    ASSERT_FALSE(mainMenu->IsMainMenuSet());
    // The button accepts the press, but the menu does not act on it: nothing loads and the current
    // level keeps its value of 0.
    EXPECT_TRUE(UI::Press(*run)) << "the buttons stay up from the first set-up";
    EXPECT_FALSE(Loading());
    EXPECT_EQ(PlayerData::CurrentLevel(), 0);

    // One more frame completes the set-up, and the same press now starts level 1.
    Frame();
    ASSERT_TRUE(mainMenu->IsMainMenuSet());
    UI::Press(*run);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
}

TEST_F(MainMenuScreen, FirstLaunchWithoutConsentPlaysNoMusicShowsTheConsentAndTheBarsAndKeepsTheStageHidden)
{
    PlayerData::SetPrivacyPoilcy(0);
    StartAndSetUp();

    EXPECT_FALSE(MusicPlaying());
    EXPECT_THAT(Bars(), Contains(privacyPolicy));
    EXPECT_THAT(Bars(), Contains(header));
    EXPECT_THAT(Bars(), Contains(footer));
    // The stage copy is made even without consent; it exists but stays inactive.
    ASSERT_NE(Stage(), nullptr);
    EXPECT_FALSE(Stage()->activeSelf());
    EXPECT_TRUE(UI::IsVisible(*buttons)) << "the tutorial counts as over until consent starts it";
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::nullopt) << "the set-up waits for the consent";
}

TEST_F(MainMenuScreen, AfterConsentNoSceneLocationIsRegisteredAndTheFirstRunStartsTheIntroComic)
{
    PlayerData::SetPrivacyPoilcy(0);
    StartAndSetUp();
    // Agreeing resets the tutorial to its first step, so from here on it no longer counts as
    // complete.
    privacyPolicy->AgreeBtn();
    Frames(3);

    EXPECT_EQ(PlayerData::PrivacyPoilcy(), 1);
    EXPECT_FALSE(PlayerData::IsUiTutorialComplete());
    EXPECT_EQ(PlayerData::UiTotorialState(), 0);
    EXPECT_THAT(Bars(), Not(Contains(privacyPolicy)));
    EXPECT_THAT(Bars(), Contains(uiTutorial));
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::nullopt);
    EXPECT_FALSE(MusicPlaying()) << "the music waits for the next entry";

    // Preset to a different story, so that finding Intro afterwards proves that Play chose it.
    storySequence->story = StorySequence::Story::FinalFight;
    mainMenu->Play();
    Settle();
    EXPECT_EQ(manager->CurrentScreen(), storySequence);
    EXPECT_EQ(storySequence->story, StorySequence::Story::Intro);
    EXPECT_THAT(Bars(), Not(Contains(uiTutorial)));
    // The first run leads to the comic, so no level may be loading yet.
    EXPECT_FALSE(Loading());
}

TEST_F(MainMenuScreen, WithConsentTheMenuMusicFadesInToSixTenthsOverTwoSeconds)
{
    GiveConsent();
    StartOnline();
    // The clip plays from the start; only its volume rises, and 2.1 seconds are just enough to
    // pass the two-second fade.
    EXPECT_TRUE(MusicPlaying());
    Seconds(2.1);
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 0.6f);
    EXPECT_TRUE(Stage()->activeSelf());
}

TEST_F(MainMenuScreen, ReturningToTheMenuReusesTheStageCopyWhichHidesWhileAnotherScreenIsCurrent)
{
    GiveConsent();
    StartAndSetUp();
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    // Together with the pointer comparison below it proves that the copy survived.
    const Engine::Ref<Engine::GameObject> stage(Stage());
    ASSERT_TRUE(stage);
    manager->SetScreen(dailyTask);
    Settle();
    EXPECT_FALSE(Stage()->activeSelf());
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::nullopt);

    manager->SetScreen(mainMenu);
    Settle();
    // The scene location is registered by the set-up, so the end of the switch alone is not enough
    // to find it again.
    Seconds(1.2);
    EXPECT_TRUE(stage) << "the same copy, never destroyed";
    EXPECT_EQ(Stage(), stage.get());
    EXPECT_TRUE(Stage()->activeSelf());
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::optional<std::string>("MainMenu"));
}

TEST_F(MainMenuScreen, TheStageAndTheCharacterImageFollowTheAnchorAndTheWaterFallItsSpot)
{
    GiveConsent();
    StartAndSetUp();
    // The anchor moves after the set-up is finished, so the menu has to keep following it; a
    // single frame must be enough.
    anchor->transform().SetPosition({3.0f, -2.0f, -90.0f});
    Frame();
    EXPECT_EQ(Stage()->transform().position(), Engine::Vector3(3.0f, -2.0f, -90.0f));
    EXPECT_EQ(characterImage->transform().position(), Engine::Vector3(3.0f, -2.0f, -90.0f));
    // The stage's child at index 1 does not sit on the anchor: with the anchor at (3, -2, -90) it
    // ends up at (0, 2, -106).
    EXPECT_EQ(Stage()->transform().GetChild(1).position(), Engine::Vector3(0.0f, 2.0f, -106.0f));
    EXPECT_EQ(foreground->transform().localScale(), Engine::Vector3::one());
}

TEST_F(MainMenuScreen, TheCharacterButtonImageTakesTheSizeOfTheFirstNameItContains)
{
    GiveConsent();
    StartAndSetUp();
    // The menu's order of checks decides, not the position in the name: GrubAsToran begins with
    // Grub but takes Toran's 350 by 560, and PipAndKoko takes Pip's height of 380 instead of
    // Koko's 400. A name without any match, such as Nobody, gets 170 by 380.
    const std::tuple<const char*, float, float> cases[] = {
        {"Toran", 350.0f, 560.0f},  {"NessaNinja", 220.0f, 420.0f},  {"Grub", 381.0f, 530.0f},
        {"ZepZap", 570.0f, 430.0f}, {"PipKungFu", 170.0f, 380.0f},   {"Oriel", 240.0f, 500.0f},
        {"Koko", 170.0f, 400.0f},   {"GrubAsToran", 350.0f, 560.0f}, {"PipAndKoko", 170.0f, 380.0f},
        {"Nobody", 170.0f, 380.0f},
    };
    for (const auto& [character, width, height] : cases) {
        PlayerData::SetCurrentCharacter(character);
        // Called directly, so each name is applied without leaving and entering the menu again.
        mainMenu->CharacterIdentifier();
        EXPECT_EQ(imageRect->sizeDelta(), Engine::Vector2(width, height)) << character;
    }
}

TEST_F(MainMenuScreen, TheEndlessButtonTellsRushModeIsLockedAndOkBringsTheStageBack)
{
    GiveConsent();
    StartAndSetUp();
    ASSERT_TRUE(UI::Press(*endless));

    EXPECT_FALSE(Stage()->activeSelf());
    EXPECT_TRUE(UI::IsVisible(dialog->gameObject()));
    EXPECT_EQ(dialog->title->text(), "RUSH MODE");
    // The text is compared character by character, including the three spaces before the line
    // break and the 62 after it.
    EXPECT_EQ(dialog->message->text(),
              "Unlock ENDLESS RUSH MODE after <color=#FF5E00>Level 5! </color>   \n" + std::string(62, ' ') +
                  "Enjoy this <color=#FF5E00> endless runner </color> with non-stop running, jumping, and dodging");
    EXPECT_EQ(dialog->defaultBtnText->text(), "ok");
    // This dialog offers only the ok button, so the second one must be hidden.
    EXPECT_FALSE(ctaButton->gameObject().activeSelf());

    ASSERT_TRUE(UI::Press(*okButton));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(Stage()->activeSelf());
    EXPECT_FALSE(Loading());
}

TEST_F(MainMenuScreen, ExitLeavesTheBarsAndTheMenuInteractable)
{
    GiveConsent();
    StartAndSetUp();
    // Both are switched off by hand first, so the exit has something to restore.
    mainMenu->Interactable(false);
    footer->Interactable(false);
    manager->SetScreen(dailyTask);
    Settle();
    EXPECT_TRUE(footerGroup->interactable());
    EXPECT_TRUE(mainMenu->GetComponent<Engine::CanvasGroup>()->interactable());
}

TEST_F(MainMenuScreen, TheCurrentCharactersShowcaseStandsAtTheAnchorAndGoesAwayWithTheMenu)
{
    GiveConsent();
    PlayerData::SetCurrentCharacter("Nessa");
    StartAndSetUp();
    ASSERT_NE(Showcase(), nullptr);
    // The menu shows the very object the asset manager hands out, not a copy of it.
    EXPECT_EQ(Showcase(), assets->GetShowcaseCharacter("Nessa"));
    EXPECT_TRUE(Showcase()->activeSelf());
    EXPECT_EQ(Showcase()->transform().position(), anchor->transform().position());
    // Nessa matches the same entry as NessaNinja in the size test, hence 220 by 420.
    EXPECT_EQ(imageRect->sizeDelta(), Engine::Vector2(220.0f, 420.0f));

    manager->SetScreen(dailyTask);
    Settle();
    EXPECT_FALSE(Showcase()->activeSelf());
}

TEST_F(MainMenuScreen, LeavingTheMenuWhileTheShowcaseLoadsStillShowsItOnTheNextEntry)
{
    GiveConsent();
    PlayerData::SetCurrentCharacter("Nessa");
    // Thirty frames make the load outlast the switch to the other screen.
    Engine::AddressableAssets::AssetCatalog::SetLoadFrames("NessaShowcase", 30);
    StartOnline();
    manager->SetScreen(dailyTask);
    Settle();
    // Confirms that the load was still pending when the menu was left; otherwise the test would
    // not cover its case.
    ASSERT_EQ(Showcase(), nullptr);

    // Lets the load finish while another screen is current. The result must be kept for the next
    // entry.
    Seconds(1.0);
    manager->SetScreen(mainMenu);
    Settle();
    Seconds(1.2);
    ASSERT_NE(Showcase(), nullptr);
    EXPECT_TRUE(Showcase()->activeSelf());
}

// A step of the menu tutorial on entering the menu (consent given, tutorial under way).
struct TutorialStepCase {
    // The value stored as tutorial state before the start-up.
    int step;
    // Covers header and footer together, since both appear or stay away in the same step.
    bool barsShown;
    // Separate from being shown: at step 1 the footer is visible but still locked.
    bool footerInteractable;
};

// The step's name is the button the tutorial points at.
std::string StepName(const TutorialStepCase& c) { return c.step == 0 ? "Run" : "Map"; }
// GoogleTest finds this function through the type's namespace and prints the step's name instead
// of raw bytes when a case fails.
void PrintTo(const TutorialStepCase& c, std::ostream* os) { *os << StepName(c); }

// Adds the parameter to the whole menu fixture, so every step runs with a freshly set up menu.
class MainMenuTutorialStep : public MainMenuScreen, public testing::WithParamInterface<TutorialStepCase> {};

TEST_P(MainMenuTutorialStep, HidesTheStageShowsTheOverlayAndRegistersNoSceneLocation)
{
    GiveConsent();
    PlayerData::SetIsUiTutorialComplete(false);
    // Consent and tutorial state are in place before the start-up, because the first entry already
    // acts on them.
    PlayerData::SetUiTotorialState(GetParam().step);
    StartAndSetUp();

    EXPECT_FALSE(Stage()->activeSelf());
    const std::vector<BasePanel*> bars = Bars();
    EXPECT_THAT(bars, Contains(uiTutorial));
    // A bar counts as shown when it is listed exactly once; the comparison then turns into the
    // flag of the case.
    EXPECT_EQ(std::count(bars.begin(), bars.end(), header) == 1, GetParam().barsShown);
    EXPECT_EQ(std::count(bars.begin(), bars.end(), footer) == 1, GetParam().barsShown);
    EXPECT_EQ(footerGroup->interactable(), GetParam().footerInteractable);
    EXPECT_FALSE(UI::IsVisible(*buttons));
    EXPECT_EQ(QVR::QVRManager::CurrentSceneLocation(), std::nullopt);
}

// Step 0 hides both bars, step 1 shows them with the footer locked. GoogleTest needs unique names
// made of letters, digits or underscores, which Run and Map satisfy.
INSTANTIATE_TEST_SUITE_P(Steps, MainMenuTutorialStep,
                         testing::Values(TutorialStepCase{0, false, false}, TutorialStepCase{1, true, false}),
                         [](const testing::TestParamInfo<TutorialStepCase>& info) { return StepName(info.param); });

} // namespace
