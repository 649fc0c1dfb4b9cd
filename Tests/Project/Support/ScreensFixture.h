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
    // Points at the fixture's list and is not owned. While it is null, the screen works as usual
    // and its lines are dropped.
    std::vector<std::string>* journal = nullptr;
    // At 0 the enter or exit runs through without waiting. A higher number keeps the switch open
    // for that many frames, which lets a test act in the middle of it.
    int enterFrames = 0;
    int exitFrames = 0;
    // Run inside the enter's first step (a screen that switches away at once).
    std::function<void()> onEnter;

    // With enterFrames at 2, screen A entered first writes "A enter from none", waits two frames
    // and then writes "A entered". A switch that is cut off during the wait leaves the second line
    // out, so its absence shows the enter did not finish.
    Engine::Routine EnterAsync(BaseScreen* previous) override
    {
        Write(name() + " enter from " + NameOf(previous));
        // The hook runs after the first line is written and before any wait, so whatever it sets
        // off is journalled after this screen's own "enter" line.
        if (onEnter) {
            onEnter();
        }
        for (int i = 0; i < enterFrames; ++i) {
            co_await Engine::NextFrame{};
        }
        Write(name() + " entered");
    }

    // Works as the enter does, with the next screen in the first line. Together the pairs of lines
    // show whether one screen's exit finished before another's enter began.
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
    // A null screen becomes the word "none", so the first enter, with nothing before it, still
    // gives a full line to compare.
    static std::string NameOf(const BaseScreen* screen) { return screen != nullptr ? screen->name() : "none"; }
    void Write(const std::string& line)
    {
        if (journal != nullptr) {
            journal->push_back(line);
        }
    }
};

// Writes a panel's calls into the same journal as the screens, which shows where a bar's show or
// hide falls within a switch.
class RecordingPanel : public BasePanel {
public:
    std::vector<std::string>* journal = nullptr;
    // Show and back write through the journal without a check, so it has to be set before the
    // panel is first shown. Build does this straight after creating the panel.
    void OnShow() override { journal->push_back(name() + " show"); }
    void OnHide() override
    {
        // A hide is accepted from a panel that has no journal yet, and leaves no line.
        if (journal != nullptr) {
            journal->push_back(name() + " hide");
        }
    }
    void OnBack() override { journal->push_back(name() + " back"); }
};

// The home scene's user interface in small: the canvas with the screen manager, the screen
// container holding every registered screen and panel (inactive until the start-up wakes them), a
// few recording screens, the filler, and the content's header, footer, dialog (active, showing its
// spinner, as at launch) and hidden loading overlay; an input manager and an event system beside
// it. The screens are bare: these tests see how the manager switches them, and each screen's
// content has tests of its own.
class ScreensFixture : public NetworkingFixture {
protected:
    // The networking base comes first, since Build creates objects and assets in the engine that
    // it prepares.
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        Build();
    }

    // Builds the canvas afresh (a test that resets the world builds again).
    void Build();

    // The device is online and remote configuration is in: the start-up finds the screens and
    // enters the main menu within a few frames.
    void StartOnline()
    {
        // Both conditions are set before time moves on, so the frames below are spent on the
        // start-up itself and not on waiting for them.
        QVR::Core::Utils::InternetConnectivity::SetIsConnected(true);
        RemoteConfigFlag::SetIsInitialized(true);
        Frames(4);
    }

    // The object is switched off before the component is added, so the screen does not become
    // active while it is being built. The returned pointer is not owned: the component lives as
    // long as its object.
    template <typename T>
    T* Screen(const std::string& screenName, bool withGroup = false)
    {
        Engine::GameObject& go = Engine::GameObject::Create(screenName, container);
        go.SetActive(false);
        // The group goes on before the screen component, so it is already on the object when the
        // screen is created.
        if (withGroup) {
            go.AddComponent<Engine::CanvasGroup>();
        }
        return &go.AddComponent<T>();
    }

    // Creates the screen like any other and ties it to this fixture's journal. The journal is a
    // member, so its address holds for the whole test.
    RecordingScreen* Recording(const std::string& screenName)
    {
        RecordingScreen* screen = Screen<RecordingScreen>(screenName);
        screen->journal = &journal;
        return screen;
    }

    // Does for panels what Screen does for screens, without the optional group. Header and Footer
    // are built by hand instead, because they need children and references wired up.
    template <typename T>
    T* Panel(const std::string& panelName)
    {
        Engine::GameObject& go = Engine::GameObject::Create(panelName, container);
        go.SetActive(false);
        return &go.AddComponent<T>();
    }

    // Gives each text its own child object, since the parent may already carry other components.
    // The caller passes the result on to a reference field.
    static Engine::Text* Label(const std::string& labelName, Engine::Transform& parent)
    {
        return &Engine::GameObject::Create(labelName, &parent).AddComponent<Engine::Text>();
    }

    // The menu screens (home, character select, daily task, settings, credits, endless selector),
    // the map and story screens and the transition, tutorial and release panels; bare here (the home
    // screen with its foreground only).
    virtual void AddMenuScreens();
    virtual void AddStoryAndMapScreens();
    // The content's menu screens (Content::Ui::AddMenuScreens), for a test of what they show.
    void AddContentMenuScreens();
    virtual void AddStoryAndMapPanels();
    void AddBars();
    void AddDialogAndLoading(Engine::Transform& canvas);

    // Looks at the whole chain of parents, so a component whose own object is on still counts as
    // hidden when an object above it is off. The pointer must not be null.
    bool Shown(const Engine::Component* component) const { return component->gameObject().activeInHierarchy(); }
    // Returns what the manager itself has registered, so the list depends on its start-up having
    // found the panels.
    std::vector<BasePanel*> Bars() const { return manager->Panels(); }

    // Build fills these pointers, and the objects they lead to belong to the engine's world. They
    // are good for one test and must not be used after that world is reset.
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
    // Kept apart from the header so a test can check the score's visibility on its own.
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
    // The pop-up and the icon are held separately because the dialog's root being active does not
    // tell which of the two is showing.
    Engine::GameObject* popUp = nullptr;
    Engine::GameObject* loadingIcon = nullptr;
    Engine::Button* okButton = nullptr;
    Engine::Button* ctaButton = nullptr;
    LoadingScreen* loading = nullptr;

    // The recording screens and the panel hold this vector's address. Empty it with clear between
    // steps, so that later lines can be compared from the start.
    std::vector<std::string> journal;
};

} // namespace Testing
