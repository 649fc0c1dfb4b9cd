#pragma once

#include "Core/Networking/NetworkingFixture.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/Settings.h"
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// Opens the remote-configuration flag to tests.
struct RemoteConfigFlag : QVR::Core::Modules::RemoteConfig_Core {
    using RemoteConfig_Core::SetIsInitialized;
};

// A screen that writes what the switcher does with it into a shared journal; its enter and exit
// take as many frames as a test asks.
class RecordingScreen : public BaseScreen {
public:
    std::vector<std::string>* journal = nullptr;
    int enterFrames = 0;
    int exitFrames = 0;
    // Run inside the enter's first step (a screen that switches away at once).
    std::function<void()> onEnter;

    Engine::Routine EnterAsync(BaseScreen* previous) override
    {
        Write(name() + " enter from " + NameOf(previous));
        if (onEnter) {
            onEnter();
        }
        for (int i = 0; i < enterFrames; ++i) {
            co_await Engine::NextFrame{};
        }
        Write(name() + " entered");
    }

    Engine::Routine ExitAsync(BaseScreen* next) override
    {
        Write(name() + " exit to " + NameOf(next));
        for (int i = 0; i < exitFrames; ++i) {
            co_await Engine::NextFrame{};
        }
        Write(name() + " exited");
    }

    void OnBack() override { Write(name() + " back"); }

private:
    static std::string NameOf(const BaseScreen* screen) { return screen != nullptr ? screen->name() : "none"; }
    void Write(const std::string& line)
    {
        if (journal != nullptr) {
            journal->push_back(line);
        }
    }
};

class RecordingPanel : public BasePanel {
public:
    std::vector<std::string>* journal = nullptr;
    void OnShow() override { journal->push_back(name() + " show"); }
    void OnHide() override
    {
        if (journal != nullptr) {
            journal->push_back(name() + " hide");
        }
    }
    void OnBack() override { journal->push_back(name() + " back"); }
};

// The home scene's user interface in small: the canvas with the screen manager, the screen
// container holding every registered screen and panel (inactive until the start-up wakes them), a
// few recording screens, the filler, the dialog (active, showing its spinner, as at launch) and the
// hidden loading overlay; an input manager and an event system beside it.
class ScreensFixture : public NetworkingFixture {
protected:
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        Build();
    }

    void Build()
    {
        journal.clear();
        // A returning player who gave consent: the main menu sets up without the consent panel.
        PlayerData::SetPrivacyPoilcy(1);
        Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            go.AddComponent<QVR::QVRManager>();
            return go;
        });
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        input = &Engine::GameObject::Create("InputManager").AddComponent<InputManager>();

        Engine::GameObject& ui = Engine::GameObject::Create("UI");
        ui.AddComponent<Engine::Canvas>();
        scaler = &ui.AddComponent<Engine::CanvasScaler>();
        container = &Engine::GameObject::Create("Screens", &ui.transform()).transform();

        mainMenu = Screen<MainMenu>("MainMenu", true);
        // As in the scene: the menu's set-up scales its foreground in for a second before it shows
        // its own buttons and bars.
        mainMenu->foreground.Reset(&Engine::GameObject::Create("Foreground", &mainMenu->transform()));
        gameplay = Screen<Gameplay>("Gameplay", true);
        pauseMenu = Screen<PauseMenu>("PauseMenu");
        levelSelect = Screen<LevelSelect>("LevelSelect");
        characterSelect = Screen<CharacterSelect>("CharacterSelect");
        storySequence = Screen<StorySequence>("StorySequence");
        dailyTask = Screen<DailyTask>("DailyTask");
        settings = Screen<Settings>("Settings");
        credits = Screen<Credits>("Credits");
        endLessLevelSelector = Screen<EndLessLevelSelector>("EndLessLevelSelector");
        screenA = Recording("A");
        screenB = Recording("B");
        screenC = Recording("C");

        BuildHeader();
        BuildFooter();
        transition = Panel<Transition>("Transition");
        privacyPolicy = Panel<PrivacyPolicy>("PrivacyPolicy");
        uiTutorial = Panel<UiTutorial>("UiTutorial");
        characterRelease = Panel<CharacterRelease>("CharacterRelease");
        panelP = Panel<RecordingPanel>("P");
        panelP->journal = &journal;

        filler = &Engine::GameObject::Create("FillerImage", &ui.transform());
        filler->SetActive(false);
        BuildDialog(ui.transform());
        BuildLoadingScreen(ui.transform());

        manager = &ui.AddComponent<ScreenManager>();
        manager->fillerImage.Reset(filler);
        manager->_dialogBox.Reset(dialog);
    }

    // The device is online and remote configuration is in: the start-up finds the screens and
    // enters the main menu within a few frames.
    void StartOnline()
    {
        QVR::Core::Utils::InternetConnectivity::SetIsConnected(true);
        RemoteConfigFlag::SetIsInitialized(true);
        Frames(4);
    }

    template <typename T>
    T* Screen(const std::string& screenName, bool withGroup = false)
    {
        Engine::GameObject& go = Engine::GameObject::Create(screenName, container);
        go.SetActive(false);
        if (withGroup) {
            go.AddComponent<Engine::CanvasGroup>();
        }
        return &go.AddComponent<T>();
    }

    RecordingScreen* Recording(const std::string& screenName)
    {
        RecordingScreen* screen = Screen<RecordingScreen>(screenName);
        screen->journal = &journal;
        return screen;
    }

    template <typename T>
    T* Panel(const std::string& panelName)
    {
        Engine::GameObject& go = Engine::GameObject::Create(panelName, container);
        go.SetActive(false);
        return &go.AddComponent<T>();
    }

    static Engine::Text* Label(const std::string& labelName, Engine::Transform& parent)
    {
        return &Engine::GameObject::Create(labelName, &parent).AddComponent<Engine::Text>();
    }

    void BuildHeader()
    {
        Engine::GameObject& go = Engine::GameObject::Create("Header", container);
        go.SetActive(false);
        headerRect = &Engine::RectTransform::Of(go);
        headerRect->SetAnchoredPosition({0.0f, 300.0f});
        headerGroup = &go.AddComponent<Engine::CanvasGroup>();
        header = &go.AddComponent<Header>();
        header->coins.Reset(Label("Coins", go.transform()));
        header->gems.Reset(Label("Gems", go.transform()));
        highScorePanel = &Engine::GameObject::Create("HighScorePanel", &go.transform());
        header->highScorePanel.Reset(highScorePanel);
        header->highScoreText.Reset(Label("HighScore", highScorePanel->transform()));
    }

    void BuildFooter()
    {
        tabController = &Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("FooterTab");
        using Type = Engine::AnimatorControllerParameterType;
        for (const char* trigger : {"Selected", "Normal", "Pressed"}) {
            tabController->AddParameter(trigger, Type::Trigger);
        }
        Engine::AnimatorControllerLayer& layer = tabController->AddLayer("Base Layer");
        layer.AddState("Normal", 1.0f, true);
        layer.AddState("Selected", 1.0f, true);
        layer.AddAnyStateTransition("Normal").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "Normal");
        layer.AddAnyStateTransition("Selected").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "Selected");

        Engine::GameObject& go = Engine::GameObject::Create("Footer", container);
        go.SetActive(false);
        footerGroup = &go.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& bar = Engine::GameObject::Create("Bar", &go.transform());
        footerRect = &Engine::RectTransform::Of(bar);
        footerRect->SetAnchoredPosition({0.0f, -300.0f});
        footer = &go.AddComponent<Footer>();
        const auto tab = [&](const char* tabName, Engine::Ref<Engine::Image>& image,
                             Engine::Ref<Engine::Animator>& animator) {
            Engine::GameObject& tabObject = Engine::GameObject::Create(tabName, &bar.transform());
            image.Reset(&tabObject.AddComponent<Engine::Image>());
            auto& tabAnimator = tabObject.AddComponent<Engine::Animator>();
            tabAnimator.SetRuntimeAnimatorController(tabController);
            animator.Reset(&tabAnimator);
        };
        tab("Task", footer->task, footer->taskAnimator);
        tab("Map", footer->map, footer->mapAnimator);
        tab("Home", footer->home, footer->homeAnimator);
        tab("Characters", footer->characters, footer->charactersAnimator);
        tab("EndLess", footer->endLess, footer->endLessAnimator);
    }

    void BuildDialog(Engine::Transform& parent)
    {
        Engine::GameObject& go = Engine::GameObject::Create("DialogBox", &parent);
        dialog = &go.AddComponent<Project::Scripts::UI::DialogBox>();
        popUp = &Engine::GameObject::Create("PopUp", &go.transform());
        loadingIcon = &Engine::GameObject::Create("LoadingIcon", &go.transform());
        dialog->popUp.Reset(popUp);
        dialog->loadingIcon.Reset(loadingIcon);
        dialog->title.Reset(Label("Title", popUp->transform()));
        dialog->message.Reset(Label("Message", popUp->transform()));
        okButton = &Engine::GameObject::Create("Default", &popUp->transform()).AddComponent<Engine::Button>();
        dialog->defaultButton.Reset(okButton);
        dialog->defaultBtnText.Reset(Label("Text", okButton->transform()));
        ctaButton = &Engine::GameObject::Create("Cta", &popUp->transform()).AddComponent<Engine::Button>();
        dialog->ctaButton.Reset(ctaButton);
        dialog->ctaText.Reset(Label("Text", ctaButton->transform()));
        popUp->SetActive(false);
    }

    void BuildLoadingScreen(Engine::Transform& parent)
    {
        Engine::GameObject& go = Engine::GameObject::Create("LoadingScreen", &parent);
        loading = &go.AddComponent<LoadingScreen>();
        loading->sliderFill.Reset(
            &Engine::GameObject::Create("Slider", &go.transform()).AddComponent<Engine::Slider>());
        loading->loadingText.Reset(Label("LoadingText", go.transform()));
        go.SetActive(false);
    }

    bool Shown(const Engine::Component* component) const { return component->gameObject().activeInHierarchy(); }
    std::vector<BasePanel*> Bars() const { return manager->Panels(); }

    InputManager* input = nullptr;
    Engine::CanvasScaler* scaler = nullptr;
    Engine::Transform* container = nullptr;
    ScreenManager* manager = nullptr;

    MainMenu* mainMenu = nullptr;
    Gameplay* gameplay = nullptr;
    PauseMenu* pauseMenu = nullptr;
    LevelSelect* levelSelect = nullptr;
    CharacterSelect* characterSelect = nullptr;
    StorySequence* storySequence = nullptr;
    DailyTask* dailyTask = nullptr;
    Settings* settings = nullptr;
    Credits* credits = nullptr;
    EndLessLevelSelector* endLessLevelSelector = nullptr;
    RecordingScreen* screenA = nullptr;
    RecordingScreen* screenB = nullptr;
    RecordingScreen* screenC = nullptr;

    Header* header = nullptr;
    Engine::RectTransform* headerRect = nullptr;
    Engine::CanvasGroup* headerGroup = nullptr;
    Engine::GameObject* highScorePanel = nullptr;
    Footer* footer = nullptr;
    Engine::RectTransform* footerRect = nullptr;
    Engine::CanvasGroup* footerGroup = nullptr;
    Engine::RuntimeAnimatorController* tabController = nullptr;
    Transition* transition = nullptr;
    PrivacyPolicy* privacyPolicy = nullptr;
    UiTutorial* uiTutorial = nullptr;
    CharacterRelease* characterRelease = nullptr;
    RecordingPanel* panelP = nullptr;

    Engine::GameObject* filler = nullptr;
    Project::Scripts::UI::DialogBox* dialog = nullptr;
    Engine::GameObject* popUp = nullptr;
    Engine::GameObject* loadingIcon = nullptr;
    Engine::Button* okButton = nullptr;
    Engine::Button* ctaButton = nullptr;
    LoadingScreen* loading = nullptr;

    std::vector<std::string> journal;
};

} // namespace Testing
