#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/UI/CanvasGroup.h"

void Gameplay::Awake() { _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>()); }

void Gameplay::HideHUD()
{
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

Engine::Routine Gameplay::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    co_return;
}
