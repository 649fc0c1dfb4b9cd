/*
 * Controls which screen, panels and dialog are visible. At start a coroutine waits for a
 * connection and remote configuration, or for the flag that lets the game go on without them, then
 * initialises screens and panels and opens the main menu. SetScreen runs each switch as a
 * coroutine stamped with a generation number; after each wait the coroutine compares its stamp
 * with the current one and gives up if a newer switch has begun. Entering a screen also selects
 * its group and, outside the first tutorial step, its header and footer. Back input goes to the
 * current screen, then to the shown panels.
 */
#include "Project/Scripts/Core/ScreenManager.h"

#include "Platform/Engine/TextForm.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/Settings.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioListener.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cctype>

using Project::Scripts::UI::DialogBox;
using QVR::Core::Utils::InternetConnectivity;

namespace {

// Screens narrower than 9:16 match the width, wider ones mostly the height.
constexpr float PortraitAspect = 0.5625f;
constexpr float WideMatch = 0.8f;

// The null test matters because a screen accessor can itself give null, which would otherwise
// match a null argument.
bool IsHomeScreen(const BaseScreen* screen)
{
    return screen != nullptr && (screen == BaseScreen::MainMenu() || screen == BaseScreen::LevelSelect() ||
                                 screen == BaseScreen::CharacterSelect());
}

std::string Lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // char values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

namespace {
constexpr auto ScreenManagerScreenGroupNames =
    Engine::NamesOf<ScreenManager::ScreenGroup>({{ScreenManager::ScreenGroup::None, "None"},
                                                 {ScreenManager::ScreenGroup::Home, "Home"},
                                                 {ScreenManager::ScreenGroup::Game, "Game"}});
} // namespace

std::string ToString(ScreenManager::ScreenGroup group)
{
    return Engine::TextForm::Enum(ScreenManagerScreenGroupNames, group);
}

std::vector<BasePanel*> ScreenManager::Panels() const
{
    std::vector<BasePanel*> shown;
    for (const Engine::Ref<BasePanel>& panel : _panels) {
        // A panel destroyed while listed gives null here and is left out.
        if (BasePanel* live = panel.get()) {
            shown.push_back(live);
        }
    }
    return shown;
}

// The routine is asked as well as the handle, so a handle whose routine has ended does not count
// as a switch.
bool ScreenManager::IsSwitching() const { return _switchCoroutine && IsRoutineRunning(_switchCoroutine); }

void ScreenManager::Awake()
{
    Manager<ScreenManager>::Awake();
    // An object that is not the registered instance stops here; OnEnable and Start repeat the
    // test.
    if (Instance() != this) {
        return;
    }
    _canvasScaler.Reset(GetComponent<Engine::CanvasScaler>());
    _panels.clear();
    if (Engine::CanvasScaler* scaler = _canvasScaler.get()) {
        const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
        // Match 0 scales by width alone and 1 by height alone. A 1080x1920 screen has aspect
        // 0.5625, which is not above the limit, and gets 0; 1536x2048 has 0.75 and gets 0.8.
        scaler->SetMatchWidthOrHeight(aspect > PortraitAspect ? WideMatch : 0.0f);
    }
}

void ScreenManager::OnEnable()
{
    if (Instance() != this) {
        return;
    }
    // The InputManager may not exist yet at this point, in which case StartRoutine subscribes
    // later. On a re-enable this restores the subscription that OnDisable dropped.
    if (InputManager::Instance() != nullptr) {
        SubscribeBack();
    }
}

void ScreenManager::Start()
{
    if (Instance() != this) {
        return;
    }
    StartCoroutine(StartRoutine());
}

void ScreenManager::OnDisable() { _backSubscription.Reset(); }

Engine::Routine ScreenManager::StartRoutine()
{
    Engine::Ref<ScreenManager> self(this);
    // Subscribed before the waits below, so a first result that arrives during them is handled.
    // The Ref gives null once the manager is gone, which a captured raw pointer would not.
    _firstCheckSubscription = InternetConnectivity::OnFirstCheckDone.Listen([self](bool isConnected) {
        if (ScreenManager* manager = self.get()) {
            manager->OnInternetForceCheck(isConnected);
        }
    });
    co_await Engine::NextFrame{};
    co_await CheckInternetConnectivity();

    // Everything under the screen container wakes, so that every screen and panel can be found.
    if (transform().childCount() > 0) {
        Engine::Transform& container = transform().GetChild(0);
        for (int i = 0; i < container.childCount(); ++i) {
            container.GetChild(i).gameObject().SetActive(true);
        }
    }
    if (Engine::GameObject* filler = fillerImage.get()) {
        filler->SetActive(true);
    }
    InitializeScreens();
    SubscribeBack();
}

Engine::Routine ScreenManager::CheckInternetConnectivity()
{
    if (!InternetConnectivity::IsConnected()) {
        // Being offline is reported only once a check has finished; until then the state is
        // unknown and the loading icon shows.
        if (InternetConnectivity::IsFirstCheckDone) {
            ShowNoInternetDialog();
        } else if (DialogBox* dialog = Dialog()) {
            dialog->ShowLoadingIcon();
        }
    }
    // Each test re-arms the first-check event, so every probe while we wait reports to
    // OnInternetForceCheck and refreshes the dialog.
    co_await Engine::WaitUntil(
        [this] { return InternetConnectivity::ForceCheckInternetConnectivity(true) || continueWoInternet; });
    InternetConnectivity::ForceCheckInternetConnectivity(false);
    // Remote configuration is awaited only when the wait ended with a connection. Going on offline
    // skips it, as that wait might not end without a network.
    if (!continueWoInternet) {
        if (DialogBox* dialog = Dialog()) {
            dialog->ShowLoadingIcon();
        }
        co_await Engine::WaitUntil([] { return QVR::Core::Modules::RemoteConfig_Core::IsInitialized(); });
    }
    // Reset after use, so that a later run of this routine waits for a new answer.
    continueWoInternet = false;
    HideDialogBox();
}

void ScreenManager::OnInternetForceCheck(bool isConnected)
{
    if (isConnected) {
        HideDialogBox();
    } else {
        ShowNoInternetDialog();
    }
}

void ScreenManager::ShowNoInternetDialog()
{
    const std::string color = Lowered(dialogBoxHighlightColor);
    const std::string message = "Please \n <color=" + color + ">turn on the internet</color> \nfor <color=" + color +
                                ">better experience</color> \nand <color=" + color + ">latest content</color>.";
    Engine::Ref<ScreenManager> self(this);
    ShowDialogBoxMessage(
        "No Internet", message, "Ok",
        [self] {
            if (ScreenManager* manager = self.get()) {
                manager->continueWoInternet = true;
            }
        },
        std::nullopt, nullptr, nullptr);
}

void ScreenManager::InitializeScreens()
{
    const std::vector<BaseScreen*> screens = GetComponentsInChildren<BaseScreen>();
    // Screens are initialised before panels, and both before anything is hidden, so Initialize
    // runs while the objects are still active.
    for (BaseScreen* screen : screens) {
        screen->Initialize();
    }
    for (BasePanel* panel : GetComponentsInChildren<BasePanel>()) {
        panel->Initialize();
    }
    _dialogBox.Reset(GetComponentInChildren<DialogBox>(true));

    for (BaseScreen* screen : screens) {
        screen->gameObject().SetActive(false);
    }
    if (::LoadingScreen* loading = LoadingScreen()) {
        loading->gameObject().SetActive(false);
    }
    for (BasePanel* panel : GetComponentsInChildren<BasePanel>()) {
        panel->gameObject().SetActive(false);
    }
    HideDialogBox();
    SetScreen(BaseScreen::MainMenu());
}

void ScreenManager::SetScreen(BaseScreen* screen)
{
    if (screen == _currentScreen.get()) {
        return;
    }
    if (screen == nullptr) {
        // A screen missing from the scene would leave no screen current and nothing to show.
        Engine::Debug::LogWarning("SetScreen without a screen is ignored");
        return;
    }
    if (_switchCoroutine) {
        StopCoroutine(_switchCoroutine);
        _switchCoroutine = {};
    }
    // A switch still in its first segment has no stored handle to stop, so the raised generation
    // is what makes it give up at its next check.
    const std::uint64_t generation = ++_switchGeneration;
    _nextScreen.Reset(screen);
    Engine::Routine routine = SetScreenAsync(_nextScreen, generation);
    // The coroutine took its Ref by value and keeps it in its own frame, so clearing the member
    // does not affect it.
    _nextScreen.Reset();
    const Engine::RoutineHandle handle = StartCoroutine(std::move(routine));
    // The first segment may have ended the switch, or started a newer one (a screen switching away
    // from inside its own exit or enter); only a switch still current keeps the handle.
    if (generation == _switchGeneration && IsRoutineRunning(handle)) {
        _switchCoroutine = handle;
    }
}

Engine::Routine ScreenManager::SetScreenAsync(Engine::Ref<BaseScreen> screen, std::uint64_t generation)
{
    const auto superseded = [this, generation] { return generation != _switchGeneration; };
    // Copied before _currentScreen changes, because the old screen still has to be hidden and
    // handed to EnterAsync.
    Engine::Ref<BaseScreen> previous = _currentScreen;
    if (BaseScreen* leaving = previous.get()) {
        co_await leaving->ExitAsync(screen.get());
        // Leaves _switchCoroutine alone on purpose: by now it may hold the handle of the newer
        // switch, and clearing it would make IsSwitching report false.
        if (superseded()) {
            co_return;
        }
    }
    // Read after the wait, since the target may have been destroyed while the old screen was
    // leaving. In that case the old screen stays current.
    BaseScreen* entering = screen.get();
    if (entering == nullptr) {
        _switchCoroutine = {};
        co_return;
    }
    _currentScreen = screen;
    ActivateGroup(entering);

    // The new screen is activated before the old one is hidden, so there is no moment with both
    // inactive.
    entering->gameObject().SetActive(true);
    if (BaseScreen* left = previous.get()) {
        left->gameObject().SetActive(false);
    }
    co_await entering->EnterAsync(previous.get());
    if (superseded()) {
        co_return;
    }

    if (Engine::Button* button = entering->defaultButton.get()) {
        if (InputManager* input = InputManager::Instance()) {
            input->SelectObject(&button->gameObject());
        }
    }
    if (entering == BaseScreen::MainMenu()) {
        Engine::Debug::Log("Closing dialog box at set screen async for main menu");
        HideDialogBox();
    }
    // While the menu tutorial is unfinished and at step 0, the panel update is skipped for every
    // screen, and header and footer stay as they were.
    if (PlayerData::IsUiTutorialComplete() || PlayerData::UiTotorialState() != 0) {
        CheckForPanel(entering);
    }
    if (::Header* header = BasePanel::Header()) {
        header->ShowHighScore();
    }
    _switchCoroutine = {};
}

void ScreenManager::ActivateGroup(BaseScreen* screen)
{
    // Whatever is not a home screen, null included, counts as Game. Going from the main menu to
    // level selection stays within Home and does none of the work below.
    const ScreenGroup group = IsHomeScreen(screen) ? ScreenGroup::Home : ScreenGroup::Game;
    if (group == _currentGroup) {
        return;
    }
    _currentGroup = group;
    if (group == ScreenGroup::Home) {
        if (::LoadingScreen* loading = LoadingScreen()) {
            loading->Hide();
        }
        if (Engine::GameObject* filler = fillerImage.get()) {
            filler->SetActive(true);
        }
        if (::CharacterSelect* characters = BaseScreen::CharacterSelect()) {
            characters->OnGroupActive();
        }
        return;
    }
    if (Engine::GameObject* filler = fillerImage.get()) {
        filler->SetActive(false);
    }
}

void ScreenManager::CheckForPanel(BaseScreen* screen)
{
    BasePanel* header = BasePanel::Header();
    BasePanel* footer = BasePanel::Footer();
    // Both start false, so a screen not named below, such as Gameplay, hides both panels. Level
    // selection ends with the footer alone, character selection with both.
    bool showHeader = false;
    bool showFooter = false;
    if (screen != nullptr && screen == BaseScreen::MainMenu()) {
        if (!PlayerData::IsUiTutorialComplete() && PlayerData::UiTotorialState() == 0) {
            return;
        }
        showHeader = showFooter = true;
    } else if (screen != nullptr &&
               (screen == BaseScreen::DailyTask() || screen == BaseScreen::EndLessLevelSelector() ||
                screen == BaseScreen::CharacterSelect())) {
        showHeader = showFooter = true;
    } else if (screen != nullptr && (screen == BaseScreen::LevelSelect() || screen == BaseScreen::Settings() ||
                                     screen == BaseScreen::Credits())) {
        showFooter = true;
    }
    if (showHeader) {
        ShowPanel(header);
    } else {
        HidePanel(header);
    }
    if (showFooter) {
        ShowPanel(footer);
    } else {
        HidePanel(footer);
    }
}

void ScreenManager::ShowPanel(BasePanel* panel)
{
    if (panel == nullptr) {
        return;
    }
    // Entries of destroyed panels are cleared here, so the list does not fill up with dead
    // references.
    std::erase_if(_panels, [](const Engine::Ref<BasePanel>& shown) { return !shown; });
    // A panel already listed is left alone, so OnShow runs once per showing and the list holds no
    // duplicates.
    if (std::find(_panels.begin(), _panels.end(), panel) != _panels.end()) {
        return;
    }
    panel->gameObject().SetActive(true);
    panel->OnShow();
    _panels.emplace_back(panel);
}

void ScreenManager::HidePanel(BasePanel* panel)
{
    // Only panels listed by ShowPanel are hidden here; for any other the call does nothing, even
    // if its object is active.
    if (panel == nullptr || std::find(_panels.begin(), _panels.end(), panel) == _panels.end()) {
        return;
    }
    // Its OnHide may hide it again through here; the second call finds the object inactive and
    // runs nothing more, and the removal below tolerates the entry being gone already.
    panel->gameObject().SetActive(false);
    std::erase_if(_panels, [panel](const Engine::Ref<BasePanel>& shown) { return !shown || shown == panel; });
}

void ScreenManager::ShowDialogBoxMessage(const std::string& title, const std::string& message,
                                         const std::string& defaultText, Action defaultAction,
                                         std::optional<std::string> ctaText, Action cta, Action startUpAction)
{
    if (DialogBox* dialog = Dialog()) {
        dialog->ShowDialogBox(title, message, defaultText, std::move(defaultAction), std::move(ctaText), std::move(cta),
                              std::move(startUpAction));
    }
}

void ScreenManager::HideDialogBox()
{
    if (DialogBox* dialog = Dialog()) {
        dialog->Close();
    }
}

void ScreenManager::ShowRefreshingPopUp()
{
    if (DialogBox* dialog = Dialog()) {
        dialog->ShowLoadingIcon();
    }
}

// Each part is optional and skipped when absent, so this may be called whichever of these objects
// exist.
void ScreenManager::CleanUp()
{
    if (::StorySequence* story = BaseScreen::StorySequence()) {
        story->DestroyStorySequence();
    }
    if (::CharacterSelect* characters = BaseScreen::CharacterSelect()) {
        characters->CleanUp();
    }
    if (AssetManager* assets = AssetManager::Instance()) {
        assets->DestroyShowcaseCharacter();
    }
}

::LoadingScreen* ScreenManager::LoadingScreen()
{
    // Looked up on first use and again if the cached object is gone. The search includes inactive
    // objects, because InitializeScreens leaves the loading screen inactive.
    if (!_loadingScreen) {
        _loadingScreen.Reset(GetComponentInChildren<::LoadingScreen>(true));
    }
    return _loadingScreen.get();
}

// Wipes every key of the preferences store, settings and consent included. The records cached by
// PlayerData are a separate copy in memory, dropped by PlayerData::ResetCache.
void ScreenManager::Delete() { Engine::PlayerPrefs::DeleteAll(); }

void ScreenManager::OnBack()
{
    if (BaseScreen* screen = _currentScreen.get()) {
        screen->OnBack();
    }
    // The panels are collected after the screen has handled back, so changes it made at once are
    // seen. Panels() returns a copy, which lets a panel show or hide others during the loop.
    for (BasePanel* panel : Panels()) {
        panel->OnBack();
    }
}

void ScreenManager::OnApplicationPause(bool paused)
{
    // Audio follows the application's pause state on every screen. Only a pause during Gameplay
    // opens the pause menu, and coming back does not close it.
    Engine::AudioListener::SetPause(paused);
    if (paused && _currentScreen.get() != nullptr && _currentScreen.get() == BaseScreen::Gameplay()) {
        SetScreen(BaseScreen::PauseMenu());
    }
}

void ScreenManager::SubscribeBack()
{
    InputManager* input = InputManager::Instance();
    // Both OnEnable and StartRoutine may come here; keeping an active subscription stops one press
    // of back from being handled twice.
    if (_backSubscription.Active() || input == nullptr) {
        return;
    }
    Engine::Ref<ScreenManager> self(this);
    _backSubscription = input->onBack.Listen([self] {
        if (ScreenManager* manager = self.get()) {
            manager->OnBack();
        }
    });
}

DialogBox* ScreenManager::Dialog() const { return _dialogBox.get(); }
