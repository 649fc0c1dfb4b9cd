#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class CanvasGroup;
}

// The in-run HUD. So far it carries what the runner and the run manager drive directly: the whole
// HUD's visibility (its own canvas group's alpha) and the speed lines of fast abilities. The
// labels, meters, indicators and the flying bonus text come with the HUD's own work.
class Gameplay : public BaseScreen {
public:
    // Speed lines during fast abilities.
    Engine::Ref<Engine::GameObject> speedEffect;
    Engine::GameObject* SpeedEffect() const { return speedEffect.get(); }

    // Alpha 0: the screen stays current, invisible, until its next enter shows it again.
    void HideHUD();

    Engine::Routine EnterAsync(BaseScreen* previous) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
