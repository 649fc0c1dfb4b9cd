#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasScaler;
}
namespace Project::Scripts::UI {
class DialogBox;
}
class BaseScreen;
class BasePanel;
class LoadingScreen;

// The one switcher of the home scene's user interface, on the UI canvas object: exactly one current
// screen (no history), the overlay panels shown on top of it, the game's dialog and the loading
// overlay, all descendants of this object. At start-up it waits for the connection (and remote
// configuration), then finds every screen and panel, hides them and shows the main menu. Screen
// switches run one at a time; the back key reaches the current screen, then the shown panels.
class ScreenManager : public Manager<ScreenManager> {
public:
    using Action = std::function<void()>;

    enum class ScreenGroup : std::int32_t {
        None = 0,
        Home = 1,
        Game = 2,
    };

    // Backdrop shown while the Home group is active (scene data).
    Engine::Ref<Engine::GameObject> fillerImage;
    // The player dismissed the start-up "No Internet" dialog.
    bool continueWoInternet = false;
    // Colour of the highlighted words of the "No Internet" messages.
    std::string dialogBoxHighlightColor = "#E66501";
    // The game's dialog (scene data); looked up again among the descendants when the screens are
    // initialised.
    Engine::Ref<Project::Scripts::UI::DialogBox> _dialogBox;

    BaseScreen* CurrentScreen() const { return _currentScreen.get(); }
    ScreenGroup CurrentGroup() const { return _currentGroup; }
    // The panels shown, in the order they were shown.
    std::vector<BasePanel*> Panels() const;
    // The switch routine is running.
    bool IsSwitching() const;

    // Switches to `screen`: the old screen's exit, the group change, the objects swapped, the new
    // screen's enter, focus, the bars. Nothing when `screen` is current already; a switch still
    // running is stopped where it stands and this one starts from the same old screen.
    void SetScreen(BaseScreen* screen);
    // Activates the panel's object and calls its OnShow; nothing when it is shown already.
    void ShowPanel(BasePanel* panel);
    // Deactivates the panel's object (its OnHide runs) and forgets it; nothing when it is hidden.
    void HidePanel(BasePanel* panel);

    // Hands every argument unchanged to the dialog's ShowDialogBox. A null `ctaText` shows no
    // call-to-action button; an empty action only closes the dialog.
    void ShowDialogBoxMessage(const std::string& title, const std::string& message, const std::string& defaultText,
                              Action defaultAction, std::optional<std::string> ctaText, Action cta,
                              Action startUpAction);
    void HideDialogBox();
    // The dialog's loading icon instead of its message panel.
    void ShowRefreshingPopUp();

    // Before a level loads: the menus let go of what they built for the home screen.
    void CleanUp();

    // The loading overlay under this manager, found on first use (it is inactive while hidden) and
    // cached; null when the canvas has none.
    ::LoadingScreen* LoadingScreen();

    // Wipes every entry of the preferences store. Left for a debug binding: no control of the game
    // reaches it.
    void Delete();

    // The back key: the current screen's OnBack, then every shown panel's, in the order shown.
    void OnBack();
    // A completed connectivity probe during the start-up check.
    void OnInternetForceCheck(bool isConnected);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine StartRoutine();
    Engine::Routine CheckInternetConnectivity();
    void ShowNoInternetDialog();
    void InitializeScreens();
    Engine::Routine SetScreenAsync(Engine::Ref<BaseScreen> screen, std::uint64_t generation);
    void ActivateGroup(BaseScreen* screen);
    void CheckForPanel(BaseScreen* screen);
    void SubscribeBack();
    Project::Scripts::UI::DialogBox* Dialog() const;

    Engine::Ref<BaseScreen> _currentScreen;
    Engine::Ref<BaseScreen> _nextScreen;
    Engine::RoutineHandle _switchCoroutine;
    // Counts switches, so a switch started from inside another one's steps supersedes it.
    std::uint64_t _switchGeneration = 0;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    std::vector<Engine::Ref<BasePanel>> _panels;
    ScreenGroup _currentGroup = ScreenGroup::None;
    Engine::Ref<::LoadingScreen> _loadingScreen;
    Engine::Subscription _backSubscription;
    Engine::Subscription _firstCheckSubscription;
};

std::string ToString(ScreenManager::ScreenGroup group);
