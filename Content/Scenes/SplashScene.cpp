/*
 * Registers the splash scene under its name together with a function that builds it. That function
 * creates the camera and event system, then a canvas with the picture, the loading bar and the
 * error dialog, and finally connects these parts to a SplashLoading component on the canvas
 * object.
 */
#include "Content/Content.h"
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/SplashLoading.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Slider.h"

namespace Content {

// The first scene of a boot: the splash picture, the loading bar with its percentage, and a dialog
// for a game that cannot load.
void RegisterSplashScene()
{
    // The lambda captures nothing, so it can be kept and run after this function has returned.
    Engine::SceneManager::RegisterScene("Splash", [] {
        Engine::GameObject::Create("Main Camera").SetTag("MainCamera");
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvas = Engine::GameObject::Create("Splash");
        canvas.AddComponent<Engine::Canvas>();
        Engine::Transform& t = canvas.transform();
        Engine::GameObject& picture = Ui::Child("SplashImage", t);
        picture.AddComponent<Engine::Image>();
        Engine::GameObject& bar = Ui::Child("LoadingBar", t);
        auto& slider = Ui::Add<Engine::Slider>("Slider", bar.transform());
        Engine::Text& progress = Ui::Label("Progress", bar.transform(), "0%");
        Project::Scripts::UI::DialogBox& dialog = Ui::AddDialog(t);
        // The dialog is built up front but hidden, so showing an error later takes no more than
        // activating it through errorDialog.
        dialog.gameObject().SetActive(false);

        // The component shares an object with the canvas, so deactivating that object would stop
        // the loading logic as well as hide the picture.
        auto& splash = canvas.AddComponent<SplashLoading>();
        splash.splashImage.Reset(&picture);
        splash.loadingBar.Reset(&bar);
        splash.slider.Reset(&slider);
        splash.progressText.Reset(&progress);
        splash.errorDialog.Reset(&dialog);
    });
}

} // namespace Content
