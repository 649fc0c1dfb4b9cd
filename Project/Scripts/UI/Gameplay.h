#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

// The in-run HUD. So far it carries what the runner and the run manager drive directly: the whole
// HUD's visibility (the canvas group's alpha) and the speed lines of fast abilities. The labels,
// meters, indicators and the flying bonus text come with the HUD's own work.
class Gameplay : public BaseScreen {
public:
    // Speed lines during fast abilities.
    Engine::Ref<Engine::GameObject> speedEffect;
    Engine::GameObject* SpeedEffect() const { return speedEffect.get(); }

    // Hides the whole HUD; the screen stays current until the next enter shows it again.
    void HideHUD() { _canvasAlpha = 0.0f; }
    float CanvasAlpha() const { return _canvasAlpha; }

    Engine::Routine EnterAsync(BaseScreen* previous) override;

private:
    float _canvasAlpha = 1.0f;
};
