/*
 * Loads one scene in small steps, driven by a caller that runs MoveNext once per frame until
 * IsComplete or IsFailed answers true. A step first works on the scene's remote content group, if
 * it has one, and turns to the scene operation only when that is downloaded. Both phases feed one
 * smoothed progress value, which also decides when the scene is activated and when the load counts
 * as complete. Fail ends the load for good, while a lost connection or stalled download only shows
 * the error dialog and keeps trying.
 */
#include "Project/Scripts/Core/LoadSceneAsync.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"

using QVR::RemoteContent::ContentGroupHandle;

namespace {

constexpr float SmoothingRate = 0.5f; // of the bar per second of scaled time
// At 0.5 per second the bar needs at least 1.8 s to get here from 0, so even an instant load isn't
// activated sooner.
constexpr float ActivationProgress = 0.9f;
constexpr float CompleteProgress = 0.99f;

} // namespace

LoadSceneAsync::LoadSceneAsync(std::optional<std::string> sceneName) : _sceneName(std::move(sceneName))
{
    if (QVR::Core::Modules::RemoteContent_Core::IsEnabled() && _sceneName) {
        // No handle means there is nothing to download, and the first step goes straight to the
        // scene.
        _remoteHandle = AssetManager::GetLevelHandle(*_sceneName);
    }
    _isDownloaded = _remoteHandle == nullptr;
    const std::string name = _sceneName.value_or("");
    _sceneLoadedSubscription =
        Engine::SceneManager::sceneLoaded.Listen([name](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.name() == name) {
                Engine::Debug::Log("LoadSceneAsync : OnSceneLoaded Scene Load Complete " + name);
            }
        });
}

LoadSceneAsync::~LoadSceneAsync() = default;

float LoadSceneAsync::Progress() const { return _progress; }

bool LoadSceneAsync::IsComplete() const
{
    // A loaded scene alone is not enough: the smoothed bar must have caught up too.
    return _asyncOperation && _asyncOperation->IsComplete() && _progress >= CompleteProgress;
}

bool LoadSceneAsync::IsFailed() const { return _failed; }

// True once the player has pressed OK on the loader's dialog; from then on the loader opens no
// other.
bool LoadSceneAsync::hideDialog() const { return _dialog->hideDialog; }

bool LoadSceneAsync::MoveNext()
{
    if (_failed) {
        return false;
    }
    if (!_isDownloaded) {
        StepContent();
        // When the content turns out to be ready, the same call goes on to the scene without
        // losing a frame.
        if (!_isDownloaded) {
            return false;
        }
    }
    return StepScene();
}

void LoadSceneAsync::Reset()
{
    // Progress, failure and download state are kept; only the scene operation and the completion
    // steps start over.
    _asyncOperation.reset();
    _onCompleteWaiting = false;
    _onCompleteDone = false;
}

void LoadSceneAsync::StepContent()
{
    ContentGroupHandle& group = *_remoteHandle;
    _isDownloaded = group.state() == ContentGroupHandle::State::Downloaded;
    if (_isDownloaded) {
        CloseOwnDialog();
        return;
    }
    // The first step only requests the download. From the next one on, a group that is neither
    // downloaded nor downloading counts as failed.
    if (!_downloadRequested) {
        // Once per loader: the handle runs one download at a time.
        _downloadRequested = true;
        group.Download();
    } else if (!group.IsDownloadRunning()) {
        Fail("Failed to download content group " + group.Key() + " for scene " + _sceneName.value_or(""));
        return;
    }
    const float downloaded = group.downloadProgress();
    Engine::Debug::Log("Downlaod progress : " + Engine::TextForm::Float(downloaded));

    if (downloaded == _lastDownloadProgress) {
        // Unscaled time lets a stall be noticed even while the game's time scale is zero. Any
        // change in progress restarts the count.
        _elapsedTime += Engine::Time::unscaledDeltaTime();
    } else {
        _elapsedTime = 0.0;
        _lastDownloadProgress = downloaded;
    }
    const bool stalled = _elapsedTime >= StallSeconds;
    // The dialog closes by itself when the connection is back and data moves again. Otherwise it
    // is shown, unless the player has already dismissed it.
    if (QVR::Core::Utils::InternetConnectivity::IsConnected() && !stalled) {
        CloseOwnDialog();
    } else if (!_dialog->hideDialog) {
        ShowOwnDialog();
    }
    SmoothToward(DownloadShare * downloaded);
}

bool LoadSceneAsync::StepScene()
{
    if (!_asyncOperation) {
        if (!_sceneName || _sceneName->empty()) {
            Fail("Scene name is null or empty.");
            return false;
        }
        // Created on the first scene step, so the scene load can't begin before its content is
        // downloaded.
        _asyncOperation = std::make_unique<AsyncOp>(*_sceneName);
    }
    if (_asyncOperation->IsFailed()) {
        Fail("Failed to load scene " + *_sceneName);
        return false;
    }
    float target = _asyncOperation->Progress();
    if (_remoteHandle) {
        // The scene phase starts where the download phase ends, so the bar doesn't fall back. With
        // a share of 0.5, for instance, a half-loaded scene would aim for 0.75.
        target = DownloadShare + (1.0f - DownloadShare) * target;
    }
    SmoothToward(target);
    if (_progress >= ActivationProgress) {
        // This runs on every step from the threshold on, so Activate must tolerate repeated calls.
        _asyncOperation->Activate();
    }
    if (_asyncOperation->IsComplete() && _progress >= CompleteProgress) {
        _sceneLoadedSubscription.Reset();
        return StepOnComplete();
    }
    return false;
}

void LoadSceneAsync::ShowOwnDialog()
{
    _dialog->shown = true;
    // The button callback may outlive the loader, so it holds the state weakly. If the loader is
    // gone, it still returns to the menu.
    std::weak_ptr<DialogState> state = _dialog;
    ShowErrorDialog([state] {
        if (auto dialog = state.lock()) {
            dialog->hideDialog = true;
            dialog->shown = false;
        }
        ReturnToMainMenu();
    });
}

void LoadSceneAsync::CloseOwnDialog()
{
    // Only the loader's own error: once the player is back on the menus, their dialogs are not ours.
    if (!_dialog->shown) {
        return;
    }
    _dialog->shown = false;
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->HideDialogBox();
    }
}

void LoadSceneAsync::Fail(const std::string& error)
{
    Engine::Debug::LogError(error);
    // Set before the dialog is shown; MoveNext does nothing more from here, and the driving loop
    // stops.
    _failed = true;
    _sceneLoadedSubscription.Reset();
    if (!_dialog->hideDialog) {
        ShowOwnDialog();
    }
}

void LoadSceneAsync::ShowErrorDialog(std::function<void()> onOk)
{
    // Without a screen manager no dialog appears and onOk is not called.
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->ShowDialogBoxMessage(ErrorTitle, ErrorMessage, ErrorButton, std::move(onOk), std::nullopt, nullptr,
                                      nullptr);
    }
}

void LoadSceneAsync::ReturnToMainMenu()
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return;
    }
    screens->HideDialogBox();
    if (LoadingScreen* loading = screens->LoadingScreen()) {
        loading->Hide();
    }
    ::MainMenu* menu = BaseScreen::MainMenu();
    // SetScreen is used only for a real change of screen; a menu that is already current is
    // restored by hand below.
    if (screens->CurrentScreen() != menu) {
        screens->SetScreen(menu);
        return;
    }
    // Still on the menu that started the run: its stage went with Run and its showcase with the
    // clean-up, so it sets them up again.
    if (menu != nullptr) {
        menu->SetMainMenuObjects();
        menu->TurnOnMenuObjects();
    }
}

void LoadSceneAsync::SmoothToward(float target)
{
    // Moves at a fixed rate without passing the target: a 0.02 s frame adds at most 0.01.
    _progress = Engine::Mathf::MoveTowards(_progress, target, SmoothingRate * Engine::Time::deltaTime());
}

bool LoadSceneAsync::StepOnComplete()
{
    if (_onCompleteDone) {
        return false;
    }
    // The first call answers true to ask for one more step, the second marks completion as done,
    // and later calls change nothing.
    if (!_onCompleteWaiting) {
        _onCompleteWaiting = true;
        return true;
    }
    _onCompleteDone = true;
    return false;
}
