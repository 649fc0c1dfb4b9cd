#include "Project/Scripts/UI/MainMenu.h"

#include "Platform/Engine/UI/CanvasGroup.h"

void MainMenu::Awake() { _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>()); }

void MainMenu::Interactable(bool interactable)
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(interactable);
    }
}
