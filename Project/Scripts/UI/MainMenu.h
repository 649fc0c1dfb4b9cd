#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"

#include <string>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

// The home screen, the first screen after start-up (Home group, both bars). Behind its buttons a 3D
// world stage and the current character's showcase model follow a UI anchor. It gates the first
// run: the consent panel until consent is given, the menu tutorial's overlay while that runs, and
// its Run button starts the intro story on the very first play and the next story level after.
class MainMenu : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::GameObject> foreground;
    Engine::Prefab worldStage;
    Engine::Ref<Engine::RectTransform> worldStageAnchor;
    Engine::Ref<Engine::GameObject> privacyPolicy;
    Engine::Ref<Engine::Transform> waterFallLocation;
    Engine::Ref<Engine::GameObject> characterSelectBtnImage;
    Engine::Ref<Engine::RectTransform> primaryButtons;

    // The stage copy, made on the first set-up and kept for the process.
    Engine::Ref<Engine::Transform> worldStageTransform;
    // The current character's showcase model, owned by the asset manager.
    Engine::Ref<Engine::Transform> showcaseTransform;
    Engine::Ref<Engine::RectTransform> characterSelectImageRect;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    // The Run button (and the tutorial's highlighted copy of it). Ignored until the menu has been
    // current for a frame.
    void Play();
    // The intro comic in place of a level, while the menu tutorial runs.
    void Tutorial();
    // The endless button: endless rush is offered from the footer's tab; this one only tells.
    void PlayEndless();
    void TurnOnMenuObjects();
    // Runs the set-up again (after a level download failed and the player came back).
    void SetMainMenuObjects();
    void Interactable(bool interactable);
    void ExclamationBtn();
    // Scene-bound only.
    void endlessscreen();
    // Fits the character button image to the current character's art.
    void CharacterIdentifier();

    bool IsMainMenuSet() const { return _isMainMenuSet; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine MainMenuAnimation();
    void SetMenuObjectsActive(bool active);
    static bool ConsentGiven();

    Engine::RoutineHandle _animation;
    bool _isMainMenuSet = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
