#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Project::Scripts::UI {
class DialogBox;
}

// The first scene's component: the splash picture for 2 s, the loading bar for 1 s, then "Home"
// loads with its activation held while the bar climbs for at least 3 s; "Home" replaces the splash
// once that time has passed and the load is ready. A "Home" that cannot load is logged and shown in
// the error dialog, whose Ok tries again.
class SplashLoading : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> splashImage;
    Engine::Ref<Engine::GameObject> loadingBar;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Project::Scripts::UI::DialogBox> errorDialog;

    // The bar at `progress` (0..1) and its label, "38%" for 0.375.
    void UpdateProgress(float progress);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadingRoutine();
    Engine::Routine LoadHome();
    // False when there is no dialog to say it in.
    bool ShowLoadError();

    bool _retry = false;
};
