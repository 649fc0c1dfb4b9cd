#pragma once

#include "Project/Scripts/Core/AsyncOp.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QVR::RemoteContent {
class ContentGroupHandle;
}

// Loads one scene behind the loading screen, stepped once per frame by its owner until IsComplete
// (or IsFailed). When remote content is on and the scene belongs to a content group, the group is
// downloaded first and fills the first 60 % of the bar; the scene load fills the rest. The bar is
// smoothed, so it fills at a steady rate whatever the loads do; the scene is let in once the bar
// shows 0.9, and the load counts as complete only when the bar has reached 0.99.
//
// While the download runs offline, or shows no progress for 10 s of real time, the game's error
// dialog is up; its "OK" takes the player back to the main menu and the download goes on, so the
// run still starts once it is done. One loader serves one load.
class LoadSceneAsync {
public:
    static constexpr const char* ErrorTitle = "Error";
    static constexpr const char* ErrorMessage =
        "Failed to download level. Please check your internet connection and try again.";
    static constexpr const char* ErrorButton = "OK";
    // Real seconds without download progress before the error shows.
    static constexpr double StallSeconds = 10.0;
    // The share of the bar that the content download fills.
    static constexpr float DownloadShare = 0.6f;

    explicit LoadSceneAsync(std::optional<std::string> sceneName);
    ~LoadSceneAsync();
    LoadSceneAsync(const LoadSceneAsync&) = delete;
    LoadSceneAsync& operator=(const LoadSceneAsync&) = delete;

    // The smoothed progress the loading screen shows, 0..1.
    float Progress() const;
    // The scene load exists, is done, and the shown progress has reached 0.99.
    bool IsComplete() const;
    // The load can never complete (no scene name, a scene that cannot load, a content download that
    // failed): the error is logged and its dialog shown, and the owner stops stepping.
    bool IsFailed() const;
    // The player has dismissed this loader's error dialog; it does not show it again.
    bool hideDialog() const;
    // The content phase is over (at once for a scene without a content group).
    bool IsDownloaded() const { return _isDownloaded; }

    // One step of the load. True while the step waits for the next frame (the completion step
    // takes one frame more); the owner steps again in the next frame either way.
    bool MoveNext();
    // Forgets the scene load, so the next step starts it again.
    void Reset();

    // The game's error dialog: "Error", the download message and "OK", which runs `onOk`.
    static void ShowErrorDialog(std::function<void()> onOk);
    // The player is back on the main menu: the dialog closed, the loading overlay hidden.
    static void ReturnToMainMenu();

private:
    // What the dialog's "OK" may still reach after this loader is gone.
    struct DialogState {
        bool hideDialog = false;
        bool shown = false;
    };

    void StepContent();
    bool StepScene();
    void ShowOwnDialog();
    void CloseOwnDialog();
    void Fail(const std::string& error);
    void SmoothToward(float target);
    // The completion step: waits for the end of one frame, then ends.
    bool StepOnComplete();

    std::optional<std::string> _sceneName;
    std::shared_ptr<QVR::RemoteContent::ContentGroupHandle> _remoteHandle;
    bool _isDownloaded = true;
    bool _downloadRequested = false;
    std::unique_ptr<AsyncOp> _asyncOperation;
    float _progress = 0.0f;
    // Real seconds since the download last moved: a download that stops part-way stalls too, not
    // only one that never starts, so the player is never left on a bar that cannot fill.
    double _elapsedTime = 0.0;
    float _lastDownloadProgress = 0.0f;
    std::shared_ptr<DialogState> _dialog = std::make_shared<DialogState>();
    bool _failed = false;
    bool _onCompleteWaiting = false;
    bool _onCompleteDone = false;
    Engine::Subscription _sceneLoadedSubscription;
};
