#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"

namespace Engine {
class CanvasGroup;
}

// The home screen, the first screen after start-up (Home group, both bars). So far it carries what
// the bars and the framework use: its own interactivity. Its stage, showcase, set-up routine and
// buttons come with the home screen's own work; until then entering and leaving it do nothing more
// than the framework's switch.
class MainMenu : public BaseScreen {
public:
    void Interactable(bool interactable);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
