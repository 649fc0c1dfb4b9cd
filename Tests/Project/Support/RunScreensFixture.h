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

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A rewarded unit whose ad lasts a few frames and then reports a scripted reward.
class ScriptedRewardedAd : public QVR::Core::Ads::AdDelegate {
public:
    bool ready = true;
    bool reward = true;
    int frames = 3;
    int shows = 0;

    void LoadAd() override {}
    bool IsReady() override { return ready; }
    Engine::Routine ShowAd() override
    {
        ++shows;
        TriggerAdStarted();
        for (int i = 0; i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
        TriggerAdFinished(reward);
    }
};

// The home scene's run managers and the UI canvas with the screen manager, its dialog and the run
// screens (HUD, revive, pause, level complete with the rating prompt, level failed, endless record),
// every editor field filled and every button bound as the content does. The screen manager runs its
// real start-up (the player has waved the connection check away), so the screens are found,
// registered and hidden before a test begins.
class RunScreensFixture : public SaveDataFixture {
protected:
    static constexpr int CoinIcons = 3;

    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Engine::Time::SetTimeScale(1.0f);
        Engine::SceneManager::RegisterScene("Home", [] {});
        for (const char* world :
             {"Village", "Forest", "Mountain", "Underground", "Palace", "Level1", "Level2", "Level3"}) {
            Engine::SceneManager::RegisterScene(world, [] {});
        }
        Engine::SceneManager::LoadScene("Home");
        MakeLevels();
        MakeManagers();
        MakeCanvas();
        // The start-up waits a frame, then checks the connection (waved away) and finds the screens.
        Frames(3);
        ASSERT_EQ(Current(), menu);
        ASSERT_EQ(BaseScreen::Gameplay(), hud);
        ASSERT_EQ(BaseScreen::SaveMe(), saveMe);
        ASSERT_EQ(BaseScreen::PauseMenu(), pause);
        ASSERT_EQ(BaseScreen::LevelComplete(), complete);
        ASSERT_EQ(BaseScreen::LevelFailed(), failed);
        ASSERT_EQ(BaseScreen::EndlessLevelOver(), record);
        log.Clear();
    }

    // --- driving -------------------------------------------------------------------------------

    void Show(BaseScreen* screen) { screens->SetScreen(screen); }
    // Switches and steps until the switch has ended.
    void ShowAndSettle(BaseScreen* screen, int maxFrames = 600)
    {
        Show(screen);
        for (int i = 0; i < maxFrames && screens->IsSwitching(); ++i) {
            Frame();
        }
    }
    // Steps until `screen` is current and its switch has ended (a home load takes a few seconds).
    void UntilShown(BaseScreen* screen, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames && (Current() != screen || screens->IsSwitching()); ++i) {
            Frame();
        }
    }
    BaseScreen* Current() const { return screens->CurrentScreen(); }
    void PressBack() { input->onBack.Invoke(); }
    bool Press(Engine::Button* button) { return button != nullptr && Engine::UI::Press(*button); }

    // A run in story level `index` that has just started, with the HUD current.
    void StartStoryRun(int index)
    {
        PlayerData::SetCurrentLevel(index);
        PlayerData::SetIsTutorialComplete(true);
        level->currentMode = GameMode::Level;
        level->SetIsTutorialActive(index == 0);
        level->SetIsLevelPlaying(true);
        level->SaveMeGems = 4;
        player->Inventory() = ::Inventory{};
        LevelManager::OnLevelSceneLoaded.Invoke();
        ShowAndSettle(hud);
    }

    // A runner that runs from its first frame, as far as the contact rules can tell.
    Character& LoadRunner()
    {
        using Type = Engine::AnimatorControllerParameterType;
        auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("ScreensRunner");
        controller.AddParameter("run", Type::Trigger);
        controller.AddParameter("death", Type::Trigger);
        controller.AddParameter("deathBool", Type::Bool);
        controller.AddParameter("horizontal", Type::Int);
        Engine::AnimatorControllerLayer& base = controller.AddLayer("Base Layer");
        base.AddState("Running", 0.7f, true);
        base.AddState("Death", 1.2f).tag = "Death";
        base.defaultState = "Running";
        base.AddAnyStateTransition("Death")
            .AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "death")
            .SetCanTransitionToSelf(false);
        base.AddAnyStateTransition("Running").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "run");
        Engine::Resources::RegisterTemplate("Toran", []() -> Engine::GameObject& {
            Engine::GameObject& go = Engine::GameObject::Create("Toran");
            go.SetTag("Player");
            go.AddComponent<Engine::CharacterController>();
            go.AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
                Engine::Resources::Load<Engine::RuntimeAnimatorController>("ScreensRunner"));
            auto& character = go.AddComponent<Character>();
            character.minForwardSpeed = 12.0f;
            character.currentForwardSpeed = 12.0f;
            return go;
        });
        player->LoadCharacter();
        Frames(2);
        return *player->GetCharacter();
    }

    // The runner hits a plain obstacle while running: the death sequence starts.
    void KillRunner()
    {
        Engine::GameObject& go = Engine::GameObject::Create("Obstacle");
        go.SetTag("Obstacle");
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        go.transform().SetPosition({0.0f, 50.0f, -500.0f});
        ASSERT_TRUE(player->OnObstacleTriggered(box));
    }

    void UseRewardedAd()
    {
        if (host == nullptr) {
            host = &Engine::GameObject::Create("QVRManager").AddComponent<QVR::QVRManager>();
        }
        QVR::Core::Modules::Ads_Core::RewardedAd = ad;
    }
    static void SetOnline(bool online) { QVR::Core::Utils::InternetConnectivity::SetIsConnected(online); }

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
    bool DialogHasSecondButton() const { return dialog->ctaButton->gameObject().activeSelf(); }

    // --- the world -----------------------------------------------------------------------------

    Level* story[3] = {};
    LevelManager* level = nullptr;
    Player* player = nullptr;
    InputManager* input = nullptr;
    AudioManager* audio = nullptr;
    ScreenManager* screens = nullptr;
    QVR::QVRManager* host = nullptr;
    Project::Scripts::UI::DialogBox* dialog = nullptr;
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
    std::vector<Engine::Button*> stars;
    Engine::Button* rateButton = nullptr;

    LevelFailed* failed = nullptr;
    Engine::SpriteRef storyMapSprite = std::make_shared<const Engine::Sprite>("MapButton");
    Engine::SpriteRef endlessMapSprite = std::make_shared<const Engine::Sprite>("HomeButton");

    EndlessLevelOver* record = nullptr;

private:
    template <typename T>
    static T& Add(const std::string& name, Engine::Transform& parent)
    {
        return Engine::GameObject::Create(name, &parent).AddComponent<T>();
    }
    static Engine::GameObject& Child(const std::string& name, Engine::Transform& parent)
    {
        return Engine::GameObject::Create(name, &parent);
    }
    static Engine::Button& BoundButton(const std::string& name, Engine::Transform& parent, std::function<void()> action)
    {
        auto& button = Add<Engine::Button>(name, parent);
        button.onClick.Subscribe(std::move(action));
        return button;
    }
    // A screen's object, inactive until the screen manager wakes it, so its fields are set first.
    static Engine::GameObject& ScreenObject(const std::string& name, Engine::Transform& container)
    {
        Engine::GameObject& go = Engine::GameObject::Create(name, &container);
        go.SetActive(false);
        return go;
    }

    void MakeLevels()
    {
        const char* objectives[] = {"Learn to run", "Score 600", "Score 1200"};
        for (int i = 0; i < 3; ++i) {
            story[i] = &Engine::Resources::AddAsset<Level>("Level" + std::to_string(i + 1));
            story[i]->sceneName = "Level" + std::to_string(i + 1);
            story[i]->missionObjective = objectives[i];
            story[i]->targetScore = 600 * i;
        }
    }

    void MakeManagers()
    {
        Engine::GameObject& levelObject = Engine::GameObject::Create("LevelManager");
        levelObject.SetActive(false);
        level = &levelObject.AddComponent<LevelManager>();
        for (Level* l : story) {
            level->levels.emplace_back(l);
        }
        levelObject.SetActive(true);
        input = &Engine::GameObject::Create("InputManager").AddComponent<InputManager>();
        player = &Engine::GameObject::Create("Player").AddComponent<Player>();
        Engine::GameObject& sound = Engine::GameObject::Create("AudioManager");
        sound.AddComponent<Engine::AudioSource>();
        sound.AddComponent<Engine::AudioSource>();
        audio = &sound.AddComponent<AudioManager>();
        audio->gameplayMusic.Reset(&Engine::AudioClip::Create("RunMusic", 120.0f));
        audio->bossLevelMusic.Reset(&Engine::AudioClip::Create("BossMusic", 120.0f));
        audio->witchMusic.Reset(&Engine::AudioClip::Create("WitchMusic", 120.0f));
    }

    void MakeCanvas()
    {
        Engine::GameObject& canvas = Engine::GameObject::Create("UI");
        canvas.SetActive(false);
        Engine::Transform& container = Child("Screens", canvas.transform()).transform();
        menu = &ScreenObject("MainMenu", container).AddComponent<::MainMenu>();
        map = &ScreenObject("LevelSelect", container).AddComponent<::LevelSelect>();
        MakeHud(container);
        MakeSaveMe(container);
        MakePause(container);
        MakeLevelComplete(container);
        MakeLevelFailed(container);
        MakeRecord(container);
        MakeDialog(canvas.transform());
        screens = &canvas.AddComponent<ScreenManager>();
        screens->continueWoInternet = true;
        canvas.SetActive(true);
    }

    void MakeHud(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("Gameplay", container);
        Engine::Transform& t = go.transform();
        hudCanvas = &go.AddComponent<Engine::CanvasGroup>();
        hud = &go.AddComponent<Gameplay>();
        hud->scoreText.Reset(&Add<Engine::Text>("Score", t));
        hud->scoreText->transform().SetPosition({0.0f, 10.0f, 0.0f});
        hud->coinsText.Reset(&Add<Engine::Text>("Coins", t));
        hud->gemText.Reset(&Add<Engine::Text>("Gems", Child("GemsHolder", t).transform()));
        hud->levelText.Reset(&Add<Engine::Text>("Level", Child("LevelBadge", t).transform()));
        Engine::GameObject& toast = Child("MilestoneToast", t);
        auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("MilestoneToast");
        controller.AddParameter("progressComplete", Engine::AnimatorControllerParameterType::Trigger);
        controller.AddLayer("Base Layer").AddState("Idle", 1.0f, true);
        controller.layer(0)->defaultState = "Idle";
        auto& toastAnimator = toast.AddComponent<Engine::Animator>();
        toastAnimator.SetRuntimeAnimatorController(&controller);
        hud->milestoneToastAnimator.Reset(&toastAnimator);
        hud->milestoneToastText.Reset(&Add<Engine::Text>("Objective", toast.transform()));
        hud->milestoneToastPercent.Reset(&Add<Engine::Text>("Percent", toast.transform()));
        hud->milestoneToastIndicator.Reset(
            &Add<Engine::Image>("Fill", Child("Progress", toast.transform()).transform()));
        hud->milestoneToastIndicator->SetFillAmount(0.0f);
        pauseButton = &BoundButton("PauseButton", t, [this] { hud->Pause(); });
        hud->pauseBtn.Reset(&pauseButton->gameObject());
        Engine::Transform& bar = Child("PowerUpBar", t).transform();
        hud->powerUpBar.Reset(&bar.gameObject());
        hud->sweetorbIndicator.Reset(&Add<Engine::Image>("Meter", bar));
        hud->magnetIndicator.Reset(&Add<Engine::Image>("Magnet", Child("MagnetHolder", bar).transform()));
        hud->doubleCoinsIndicator.Reset(
            &Add<Engine::Image>("DoubleCoins", Child("DoubleCoinsHolder", bar).transform()));
        hud->shieldIndicator.Reset(&Add<Engine::Image>("Shield", Child("ShieldHolder", bar).transform()));
        hud->sweetorbFillVfx.Reset(&Child("FillVfx", bar));
        hud->sweetorbFillCompleteVfx.Reset(&Child("FillCompleteVfx", bar));
        hud->slider.Reset(&Add<Engine::Slider>("Slider", bar));
        hud->milestoneAchieved.Reset(&Child("MilestoneAchieved", t));
        hud->coin.Reset(&Child("CoinIcon", t));
        hud->speedEffect.Reset(&Child("SpeedEffect", t));
        Engine::Transform& boss = Child("BossHealthBar", t).transform();
        hud->bossHealthBar.Reset(&boss.gameObject());
        hud->bossHealthIndicator.Reset(&Add<Engine::Image>("BossHealth", boss));
        hud->icon.Reset(&Add<Engine::Image>("BossIcon", boss));
        hud->x2icon.Reset(&Add<Engine::Image>("X2", t));
        hud->hitText.Reset(&Add<Engine::Text>("HitText", t));
        hud->hitText->transform().SetPosition({0.0f, 2.0f, 0.0f});
    }

    void MakeSaveMe(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("SaveMe", container);
        Engine::Transform& t = go.transform();
        saveMe = &go.AddComponent<SaveMe>();
        saveMe->timerText.Reset(&Add<Engine::Text>("Timer", t));
        saveMe->timeIndicator.Reset(&Add<Engine::Image>("TimeIndicator", t));
        saveMe->gemText.Reset(&Add<Engine::Text>("Price", t));
        saveMe->totalGemText.Reset(&Add<Engine::Text>("TotalGems", t));
        saveMe->timeTick.Reset(&Engine::AudioClip::Create("TimeTick", 5.0f));
        useGemsButton = &BoundButton("UseGems", t, [this] { saveMe->UseGems(); });
        watchAdButton = &BoundButton("WatchAd", t, [this] { saveMe->WatchAd(); });
        saveMe->adButton.Reset(&watchAdButton->transform());
    }

    void MakePause(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("PauseMenu", container);
        Engine::Transform& t = go.transform();
        pause = &go.AddComponent<PauseMenu>();
        Engine::Transform& panel = Child("MileStonePanel", t).transform();
        pause->mileStonePanel.Reset(&panel.gameObject());
        pause->missionText.Reset(&Add<Engine::Text>("Mission", panel));
        pause->missionProgress.Reset(&Add<Engine::Image>("Progress", panel));
        resumeButton = &BoundButton("Resume", t, [this] { pause->Resume(); });
        exitButton = &BoundButton("Exit", t, [this] { pause->Exit(); });
        pause->endButtonObject.Reset(&exitButton->gameObject());
    }

    // The panels, labels, coin icons and buttons the two result screens share.
    void MakeResultParts(ResultScreen& screen, Engine::Transform& t, std::function<void()> next,
                         std::function<void()> map)
    {
        Engine::Transform& main = Child("MainPanel", t).transform();
        screen.mainPanel.Reset(&main.gameObject());
        screen._scoreText.Reset(&Add<Engine::Text>("Score", main));
        screen._gemsText.Reset(&Add<Engine::Text>("Gems", main));
        screen._coinsText.Reset(&Add<Engine::Text>("Coins", main));
        screen.inventory.Reset(&Child("Inventory", main));
        screen.bonus.Reset(&Child("Bonus", main));
        screen.sparkleVfx.Reset(&Child("Sparkle", t));
        screen.highscoreText.Reset(&Add<Engine::Text>("Highscore", main));
        auto& label = Add<Engine::RectTransform>("CoinLabel", main);
        label.transform().SetPosition({0.0f, 300.0f, 0.0f});
        screen.coinLabelImage.Reset(&label);
        Engine::Transform& group = Child("CoinsGroup", t).transform();
        screen.coinsGroup.Reset(&group.gameObject());
        for (int i = 0; i < CoinIcons; ++i) {
            Engine::Transform& coin = Child("Coin" + std::to_string(i), group).transform();
            coin.SetPosition({static_cast<float>(i) * 10.0f, 0.0f, 0.0f});
            coin.SetEulerAngles({0.0f, 0.0f, 30.0f});
        }
        screen.scoreSfx.Reset(&Engine::AudioClip::Create(t.name() + "ScoreSfx", 0.2f));
        screen.coinsSfx.Reset(&Engine::AudioClip::Create(t.name() + "CoinsSfx", 0.2f));
        screen.updateInterval = 0.01f;
        Engine::Button& bonusButton = BoundButton("Bonus", main, [&screen] { screen.DoubleReward(); });
        screen.bonusButton.Reset(&bonusButton);
        screen.bonusBtn.Reset(&bonusButton.gameObject());
        screen.mapBtn.Reset(&BoundButton("Map", main, std::move(map)));
        screen.nextBtn.Reset(&BoundButton("Next", main, std::move(next)));
    }

    void MakeLevelComplete(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("LevelComplete", container);
        Engine::Transform& t = go.transform();
        complete = &go.AddComponent<LevelComplete>();
        MakeResultParts(
            *complete, t, [this] { complete->NextLevel(); }, [this] { complete->LevelSelect(); });
        Engine::GameObject& prompt = Child("RateUs", t);
        rateUs = &prompt.AddComponent<RateUs>();
        for (int i = 0; i < 5; ++i) {
            Engine::Transform& slot = Child("Slot" + std::to_string(i), prompt.transform()).transform();
            stars.push_back(&BoundButton("Touch", slot, [this, i] { rateUs->OnMouseOverStars(i); }));
            rateUs->stars.emplace_back(&Child("Star", slot));
        }
        rateButton = &BoundButton("Rate", prompt.transform(), [this] { rateUs->OnRateUs(); });
        rateUs->storePageUrl = "market://details?id=com.quorvel.runner";
        prompt.SetActive(false);
        complete->rateUs.Reset(rateUs);
    }

    void MakeLevelFailed(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("LevelFailed", container);
        Engine::Transform& t = go.transform();
        failed = &go.AddComponent<LevelFailed>();
        MakeResultParts(
            *failed, t, [this] { failed->Run(); }, [this] { failed->LevelSelect(); });
        failed->buttonImage.Reset(&failed->mapBtn->gameObject().AddComponent<Engine::Image>());
        failed->replacementImages = {storyMapSprite, endlessMapSprite};
    }

    void MakeRecord(Engine::Transform& container)
    {
        Engine::GameObject& go = ScreenObject("EndlessLevelOver", container);
        Engine::Transform& t = go.transform();
        record = &go.AddComponent<EndlessLevelOver>();
        record->highScore.Reset(&Add<Engine::Text>("HighScore", t));
        Engine::Transform& spot = Child("RunLocation", t).transform();
        spot.SetPosition({0.0f, -1.0f, 6.0f});
        record->characterRunLocationTransform.Reset(&spot);
        record->tapText.Reset(&Add<Engine::Text>("TapText", t));
        record->tapButton.Reset(&BoundButton("Tap", t, [this] { record->ExitBtn(); }));
    }

    void MakeDialog(Engine::Transform& canvas)
    {
        Engine::GameObject& go = Engine::GameObject::Create("DialogBox", &canvas);
        Engine::Transform& t = go.transform();
        dialog = &go.AddComponent<Project::Scripts::UI::DialogBox>();
        Engine::Transform& popUp = Child("PopUp", t).transform();
        dialog->popUp.Reset(&popUp.gameObject());
        dialog->loadingIcon.Reset(&Child("Loading", t));
        dialog->title.Reset(&Add<Engine::Text>("Title", popUp));
        dialog->message.Reset(&Add<Engine::Text>("Message", popUp));
        auto& ok = Add<Engine::Button>("Default", popUp);
        dialog->defaultButton.Reset(&ok);
        dialog->defaultBtnText.Reset(&Add<Engine::Text>("Caption", ok.transform()));
        auto& cta = Add<Engine::Button>("Cta", popUp);
        dialog->ctaButton.Reset(&cta);
        dialog->ctaText.Reset(&Add<Engine::Text>("Caption", cta.transform()));
        go.SetActive(false);
    }
};

} // namespace Testing
