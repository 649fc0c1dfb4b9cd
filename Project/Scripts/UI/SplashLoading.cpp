/*
 * Shows the splash picture, then a loading bar, and loads the home scene behind it with its
 * activation held back. Start launches LoadingRoutine, which handles the timed pictures and then
 * hands over to LoadHome. The bar follows the clock at first and the load's own progress only once
 * the scene may activate. When a load cannot start, LoadHome waits on _retry, which the error
 * dialog's button sets. With the fixed waits, home appears after 6 scaled seconds at the earliest.
 */
#include "Project/Scripts/UI/SplashLoading.h"

#include "Project/Scripts/UI/DialogBox.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int TargetFrameRate = 60;
constexpr float SplashSeconds = 2.0f;
constexpr float BarSeconds = 1.0f;
constexpr double LeastLoadingSeconds = 3.0;
// A held load reports this much when all but the activation is done.
constexpr float HeldProgress = 0.9f;
constexpr const char* HomeScene = "Home";

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

} // namespace

void SplashLoading::Awake() { Engine::Application::SetTargetFrameRate(TargetFrameRate); }

void SplashLoading::Start()
{
    SetActive(loadingBar, false);
    SetActive(splashImage, true);
    StartCoroutine(LoadingRoutine());
}

void SplashLoading::UpdateProgress(float progress)
{
    if (Engine::Slider* bar = slider.get()) {
        bar->SetValue(progress);
    }
    if (Engine::Text* label = progressText.get()) {
        // Halves go to the even neighbour, as the platform's rounding does.
        const float percent = std::nearbyint(progress * 100.0f);
        // The percentage is already whole here, so the cast drops nothing: 0.125 gives 12.5 and
        // shows 12%, 0.375 gives 37.5 and shows 38%.
        label->SetText(Engine::TextForm::Int(static_cast<long long>(percent)) + "%");
    }
}

Engine::Routine SplashLoading::LoadingRoutine()
{
    co_await Engine::WaitForSeconds(SplashSeconds);
    SetActive(loadingBar, true);
    SetActive(splashImage, false);
    co_await Engine::WaitForSeconds(BarSeconds);
    co_await LoadHome();
}

Engine::Routine SplashLoading::LoadHome()
{
    for (;;) {
        const std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(HomeScene);
        if (!load) {
            // Without a dialog there is no button to set _retry, so the routine ends here instead
            // of waiting forever.
            if (!ShowLoadError()) {
                co_return;
            }
            _retry = false;
            while (!_retry) {
                co_await Engine::NextFrame{};
            }
            continue;
        }
        // Held from the start, so a quick load cannot replace the splash before the bar has had
        // its 3 seconds.
        load->SetAllowSceneActivation(false);
        const double startTime = Engine::Time::time();
        double timeElapsed = 0.0;
        do {
            timeElapsed = Engine::Time::time() - startTime;
            // The bar tracks time, not the load: 1.5 s gives 0.5, and from 2.7 s on it rests at
            // 0.9 until the scene is released.
            UpdateProgress(std::min(static_cast<float>(timeElapsed / LeastLoadingSeconds), HeldProgress));
            co_await Engine::NextFrame{};
        } while (timeElapsed < LeastLoadingSeconds);
        for (;;) {
            // A held load goes no further than HeldProgress, so waiting for 1.0 or for isDone
            // before releasing it would never end. A slow load simply keeps the bar at 0.9 while
            // this loop polls once a frame.
            if (load->progress() >= HeldProgress) {
                load->SetAllowSceneActivation(true);
                UpdateProgress(load->progress());
            }
            co_await Engine::NextFrame{};
            if (load->isDone()) {
                co_return;
            }
        }
    }
}

// Without "Home" there is no game to go on to: the player is told, and Ok tries once more.
bool SplashLoading::ShowLoadError()
{
    // Logged before the dialog is looked up, so the failure is on record even when there is no
    // dialog to show.
    Engine::Debug::LogError("SplashLoading: the scene \"Home\" did not load");
    Project::Scripts::UI::DialogBox* dialog = errorDialog.get();
    if (dialog == nullptr) {
        return false;
    }
    dialog->gameObject().SetActive(true);
    const Engine::Ref<SplashLoading> self(this);
    dialog->ShowDialogBox("Error", "The game could not be loaded. Please try again.", "Ok",
                          [self] {
                              // The button may be pressed many frames later, so the component is
                              // looked up again and skipped if it is gone. Setting the flag is
                              // enough: LoadHome polls it each frame and starts a fresh load.
                              if (SplashLoading* splash = self.get()) {
                                  splash->_retry = true;
                              }
                          },
                          std::nullopt, {}, {});
    return true;
}
