/*
 * Checks the settings, credits and consent panels against the stored player data, the sound player
 * and the addresses the application was asked to open. Consent is stored before the start-up, so
 * tests begin without the consent panel in the way. The switch tests call the handlers directly
 * and then compare what is displayed with what is saved and, for music and sound, with the mute
 * state. The credits test depends on elapsed time and therefore steps its frames with care.
 */
#include "Content/Content.h"
#include "Project/Support/ScreensFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Core/Scripts/CoreConfig.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Engine::UI;
using testing::ElementsAre;

// The content's settings screen with its switches and version label and its credits' scroll view
// (Content/Scenes/MenuScreens.cpp), the sound player and the core configuration with its
// privacy-policy address.
class MenuPanels : public Testing::ScreensFixture {
protected:
    void AddMenuScreens() override { AddContentMenuScreens(); }

    void SetUp() override
    {
        ScreensFixture::SetUp();
        // The credits exist only after the base set-up, so their scroll view cannot be fetched
        // earlier.
        scroll = credits->scrollRect.get();
        Content::RegisterSounds();
        Content::AddCameraAndAudioManagers();
        audio = AudioManager::Instance();
        config = &Engine::Resources::AddAsset<QVR::CoreConfig>("CoreConfig");
        config->PrivacyPolicyUrl = "https://example.test/privacy";
        Engine::Application::SetVersion("2.3.4");
        Engine::Time::SetTimeScale(1.0f);
        PlayerData::SetPrivacyPoilcy(1);
        StartOnline();
    }

    // Returns once the switch is over, or after 600 frames at the latest.
    void Enter(BaseScreen* screen)
    {
        manager->SetScreen(screen);
        for (int i = 0; i < 600 && manager->IsSwitching(); ++i) {
            Frame();
        }
    }

    // "on" or "off" by which of the two objects shows; anything else is a fault.
    static std::string Switch(const Engine::Ref<Engine::GameObject>& on, const Engine::Ref<Engine::GameObject>& off)
    {
        // Both objects showing or both hidden gives a word that no expected list contains, so the
        // comparison fails instead of passing for on or off.
        if (on->activeSelf() == off->activeSelf()) {
            return "broken";
        }
        return on->activeSelf() ? "on" : "off";
    }

    // The order is music, sound, vibration; the expected lists rely on it.
    std::vector<std::string> Switches() const
    {
        return {Switch(settings->musicOn, settings->musicOff), Switch(settings->soundOn, settings->soundOff),
                Switch(settings->vibrationOn, settings->vibrationOff)};
    }

    Engine::ScrollRect* scroll = nullptr;
    AudioManager* audio = nullptr;
    QVR::CoreConfig* config = nullptr;
};

TEST_F(MenuPanels, SettingsShowTheStoredSwitchesAndTheVersionOnEveryEntry)
{
    // Sound is left alone, so its "on" below is the value without any change by the test.
    PlayerData::SetEnableMusic(false);
    PlayerData::SetEnableVibration(false);
    Enter(settings);
    EXPECT_THAT(Switches(), ElementsAre("off", "on", "off"));
    EXPECT_EQ(settings->versionInfo->text(), "2.3.4");

    Enter(mainMenu);
    // The values change while another screen is current, so the second entry has to read them
    // again. Vibration was not touched and stays off.
    PlayerData::SetEnableMusic(true);
    PlayerData::SetEnableSound(false);
    Enter(settings);
    EXPECT_THAT(Switches(), ElementsAre("on", "off", "off"));
}

TEST_F(MenuPanels, TheMusicSwitchPressedTwiceReturnsDisplayStoredValueAndMuteToWhereTheyStarted)
{
    Enter(settings);
    settings->MusicSettings();
    EXPECT_THAT(Switches(), ElementsAre("off", "on", "on"));
    // A stored 0 means off, while -1 would mean that nothing was saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EnableMusic", -1), 0);
    EXPECT_TRUE(audio->musicSource->mute());

    settings->MusicSettings();
    EXPECT_THAT(Switches(), ElementsAre("on", "on", "on"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EnableMusic", -1), 1);
    EXPECT_FALSE(audio->musicSource->mute());
}

TEST_F(MenuPanels, TheSoundAndVibrationSwitchesSaveAtOnce)
{
    Enter(settings);
    settings->SoundSettings();
    settings->VibrationSettings();
    EXPECT_THAT(Switches(), ElementsAre("on", "off", "off"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EnableSound", -1), 0);
    // Effects have a source of their own, so muting them is checked apart from the music.
    // Vibration has no source and is checked by its stored value.
    EXPECT_TRUE(audio->soundSource->mute());
    EXPECT_FALSE(PlayerData::EnableVibration());
}

TEST_F(MenuPanels, SettingsLeadToTheCreditsAndThePrivacyPolicyAndTheConsentLinkToo)
{
    Enter(settings);
    // The settings button and the consent link open the same configured address, so it is recorded
    // twice.
    settings->OnPrivacyPolicy();
    privacyPolicy->PrivacyPolicyLink();
    EXPECT_THAT(Engine::Application::OpenedUrls(),
                ElementsAre("https://example.test/privacy", "https://example.test/privacy"));

    settings->CreditBtn();
    for (int i = 0; i < 10 && manager->IsSwitching(); ++i) {
        Frame();
    }
    EXPECT_EQ(manager->CurrentScreen(), credits);
    EXPECT_THAT(Bars(), ElementsAre(footer));
}

TEST_F(MenuPanels, TheCreditsScrollFromTheTopToTheEndInAboutSevenSecondsAndStayThere)
{
    // Moves the view away from the start on both axes, so that the reset on entry can be seen.
    scroll->SetNormalizedPosition({0.3f, 0.2f});
    manager->SetScreen(credits);
    // Ends as soon as the credits are current and shown, because the scroll begins there and extra
    // frames would already move it.
    for (int i = 0; i < 10 && !(manager->CurrentScreen() == credits && Shown(credits)); ++i) {
        Frame();
    }
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the first frame starts at the top";
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    Seconds(3.0);
    // After 3 seconds 0.45 of the way is done, which is 0.15 per second and about 6.7 seconds in
    // all. At 6.5 seconds some 0.025 is left, and at 6.8 the end is reached. The tolerance of 0.01
    // allows for a few frames of offset.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 0.45f, 0.01f);
    Seconds(3.5);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // Two more seconds show that the position neither runs below 0 nor starts again.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    Enter(settings);
    Enter(credits);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "every entry starts from the top";
}

TEST_F(MenuPanels, TheBackKeyDoesNothingOnTheMenuScreensAndPanels)
{
    // The main menu comes last, so each pass is a real change of screen.
    for (BaseScreen* screen : std::vector<BaseScreen*>{settings, credits, dailyTask, endLessLevelSelector, mainMenu}) {
        Enter(screen);
        manager->OnBack();
        Frames(2);
        EXPECT_EQ(manager->CurrentScreen(), screen) << screen->name();
    }
}

TEST_F(MenuPanels, AgreeingSavesTheConsentStartsTheMenuTutorialAtRunAndHidesThePanel)
{
    // Starts from a later step, so the saved 0 proves that agreeing resets the tutorial.
    PlayerData::SetUiTotorialState(3);
    manager->ShowPanel(privacyPolicy);
    privacyPolicy->AgreeBtn();

    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PrivacyPoilcy", -1), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UiTotorialState", -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UiTutorialComplete", -1), 0);
    EXPECT_FALSE(Shown(privacyPolicy));
    EXPECT_TRUE(Shown(uiTutorial));
    // Being shown and being listed among the bars are checked separately; the tutorial must be
    // listed once, not twice.
    std::vector<BasePanel*> panels = Bars();
    EXPECT_EQ(std::count(panels.begin(), panels.end(), privacyPolicy), 0);
    EXPECT_EQ(std::count(panels.begin(), panels.end(), uiTutorial), 1);
}

} // namespace
