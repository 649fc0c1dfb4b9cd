#pragma once

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/RateUs.h"
#include "Project/Scripts/UI/SaveMe.h"

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/QVRManager.h"

#include "Project/Scripts/Core/Character.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A rewarded unit whose ad lasts a few frames and then reports a scripted reward.
class ScriptedRewardedAd : public QVR::Core::Ads::AdDelegate {
public:
    // The answer of IsReady; false plays an ad that is not available.
    bool ready = true;
    // Handed on when the ad finishes; false plays an ad that ends without earning the reward.
    bool reward = true;
    int frames = 3;
    // Goes up when the routine's body starts, so a test can tell an ad that was shown from one
    // merely asked about.
    int shows = 0;

    // Nothing is loaded: readiness depends on the ready flag alone, whether or not this was
    // called.
    void LoadAd() override {}
    bool IsReady() override { return ready; }
    // The fields are read as the routine runs, not copied at its start. The reward flag is looked
    // at only after the last frame, so a test may still change it while the ad is on.
    Engine::Routine ShowAd() override
    {
        ++shows;
        TriggerAdStarted();
        for (int i = 0; i < frames; ++i) {
            // Gives control back for one frame. With frames at 3 the finish is reported three
            // frames after the start; with 0 both are reported in the same step.
            co_await Engine::NextFrame{};
        }
        TriggerAdFinished(reward);
    }
};

// The home scene's run managers and the UI canvas with the screen manager, the content's dialog and
// run screens (HUD, revive, pause, level complete with the rating prompt, level failed, endless
// record), as Content/Scenes builds them. The screen manager runs its real start-up (the player has
// waved the connection check away), so the screens are found, registered and hidden before a test
// begins.
class RunScreensFixture : public SaveDataFixture {
protected:
    void SetUp() override;

    // --- driving -------------------------------------------------------------------------------

    void Show(BaseScreen* screen) { screens->SetScreen(screen); }
    // Switches and steps until the switch has ended.
    void ShowAndSettle(BaseScreen* screen, int maxFrames = 600)
    {
        // The call only begins the switch, which then needs frames to run; the loop supplies them.
        // If the switch outlasts maxFrames the loop just ends, so a test that depends on it should
        // check Current.
        Show(screen);
        for (int i = 0; i < maxFrames && screens->IsSwitching(); ++i) {
            Frame();
        }
    }
    // Steps until `screen` is current and its switch has ended (a home load takes a few seconds).
    void UntilShown(BaseScreen* screen, int maxFrames = 1200)
    {
        // Both conditions are needed. While a load is still under way nothing may be switching
        // yet, and a screen that is already current may still be in the middle of its switch.
        for (int i = 0; i < maxFrames && (Current() != screen || screens->IsSwitching()); ++i) {
            Frame();
        }
    }
    BaseScreen* Current() const { return screens->CurrentScreen(); }
    // Raises the event directly, so its listeners run without any simulated key.
    void PressBack() { input->onBack.Invoke(); }
    // A missing button gives false instead of a crash, so a test can assert on the result.
    // Otherwise the press goes through the UI's own rules and not straight to onClick.
    bool Press(Engine::Button* button) { return button != nullptr && Engine::UI::Press(*button); }

    // A run in story level `index` that has just started, with the HUD current.
    void StartStoryRun(int index)
    {
        // Sets the state of a started run by hand: no level scene is loaded and no LevelClient is
        // made. The index is one of the three story levels, 0 to 2.
        PlayerData::SetCurrentLevel(index);
        PlayerData::SetIsTutorialComplete(true);
        level->currentMode = GameMode::Level;
        // Index 0 is run as the tutorial even though the player data has just been told that the
        // tutorial is complete.
        level->SetIsTutorialActive(index == 0);
        level->SetIsLevelPlaying(true);
        // Put back to 4 at each start, so a change made during an earlier run in the same test
        // does not reach this one.
        level->SaveMeGems = 4;
        // Replaces the whole inventory with a default one, so no score, coins or other counts are
        // left from an earlier run.
        player->Inventory() = ::Inventory{};
        // Raised by hand in place of a real load. It comes after the state above is set, so that
        // listeners see a run that is already on, and before the HUD is shown.
        LevelManager::OnLevelSceneLoaded.Invoke();
        ShowAndSettle(hud);
    }

    // The content's runner, loaded and running.
    Character& LoadRunner();
    // The runner hits a plain obstacle while running: the death sequence starts.
    void KillRunner();

    // May be called again in the same test: the host object is made the first time only, and the
    // ad is simply put in place once more.
    void UseRewardedAd()
    {
        if (host == nullptr) {
            host = &Engine::GameObject::Create("QVRManager").AddComponent<QVR::QVRManager>();
        }
        // Installs the very object that the ad member points to, so a test can still change ready,
        // reward or frames afterwards and read shows.
        QVR::Core::Modules::Ads_Core::RewardedAd = ad;
    }
    // The connection state is static, so it holds for all the code in the test and not for one
    // screen alone.
    static void SetOnline(bool online) { QVR::Core::Utils::InternetConnectivity::SetIsConnected(online); }

    // Names the clip set on the music source, or gives an empty string without one. It does not
    // tell whether the clip is playing.
    std::string Music() const
    {
        const Engine::AudioClip* clip = audio->musicSource->clip();
        return clip != nullptr ? clip->name() : "";
    }
    float MusicVolume() const { return audio->musicSource->volume(); }

    bool DialogShown() const { return dialog->gameObject().activeSelf(); }
    std::string DialogTitle() const { return dialog->title->text(); }
    std::string DialogMessage() const { return dialog->message->text(); }
    std::string DialogButton() const { return dialog->defaultBtnText->text(); }
    // Reads the button's own flag, which can be on while the dialog itself is hidden, so check
    // DialogShown as well.
    bool DialogHasSecondButton() const { return dialog->ctaButton->gameObject().activeSelf(); }

    // --- the world -----------------------------------------------------------------------------

    Level* story[3] = {};
    // The raw pointers from here on are filled in SetUp, except host, and own nothing: the objects
    // belong to the scene.
    LevelManager* level = nullptr;
    Player* player = nullptr;
    InputManager* input = nullptr;
    AudioManager* audio = nullptr;
    ScreenManager* screens = nullptr;
    // Null until UseRewardedAd is first called.
    QVR::QVRManager* host = nullptr;
    Project::Scripts::UI::DialogBox* dialog = nullptr;
    // Exists from the start so a test can script it early, but the game sees it only after
    // UseRewardedAd.
    std::shared_ptr<ScriptedRewardedAd> ad = std::make_shared<ScriptedRewardedAd>();

    ::MainMenu* menu = nullptr;
    ::LevelSelect* map = nullptr;

    Gameplay* hud = nullptr;
    Engine::CanvasGroup* hudCanvas = nullptr;
    Engine::Button* pauseButton = nullptr;

    SaveMe* saveMe = nullptr;
    Engine::Button* useGemsButton = nullptr;
    Engine::Button* watchAdButton = nullptr;

    PauseMenu* pause = nullptr;
    Engine::Button* resumeButton = nullptr;
    Engine::Button* exitButton = nullptr;

    LevelComplete* complete = nullptr;
    RateUs* rateUs = nullptr;
    // The touch buttons of the rating prompt in star order: pressing stars[2] reports index 2, the
    // third star.
    std::vector<Engine::Button*> stars;
    Engine::Button* rateButton = nullptr;

    LevelFailed* failed = nullptr;
    Engine::SpriteRef storyMapSprite;
    Engine::SpriteRef endlessMapSprite;

    EndlessLevelOver* record = nullptr;

private:
    void MakeLevels();
    void MakeManagers();
    void MakeCanvas();
    void FindScreens(Engine::Transform& container);
};

} // namespace Testing
