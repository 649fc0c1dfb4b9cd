/*
 * Swaps a renderer between its own material, kept at Start, and a transparent one whose colour is
 * tweened. FadeNow and ResetFade do nothing without a renderer, and both stop the running tween
 * first, so one fade at most writes the colour.
 */
#include "Project/Scripts/Core/FadeObject.h"

#include "Project/Scripts/Core/Constants.h"

#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Tweens.h"

void FadeObject::Start()
{
    _renderer.Reset(GetComponent<Engine::Renderer>());
    if (_renderer) {
        _currentMat = _renderer->material();
    }
}

void FadeObject::OnDestroy() { _fade.Kill(); }

void FadeObject::FadeNow()
{
    Engine::Renderer* renderer = _renderer.get();
    if (renderer == nullptr) {
        return;
    }
    _fade.Kill();
    renderer->SetMaterial(transparentMat);
    const Engine::Color from = transparentMat.color();
    // The tween holds a reference it checks at each step, so a renderer destroyed during the fade
    // is skipped.
    Engine::Ref<Engine::Renderer> target(renderer);
    _fade = Engine::Tweens::To(
        *renderer, [] { return 0.0f; },
        [target, from](float t) {
            if (Engine::Renderer* r = target.get()) {
                r->material().SetColor(Engine::Color::Lerp(from, Constants::Fade, t));
            }
        },
        1.0f, fadeAmount);
}

void FadeObject::ResetFade()
{
    Engine::Renderer* renderer = _renderer.get();
    if (renderer == nullptr) {
        return;
    }
    // The fade works on the transparent material; once that is off the renderer it must stop.
    _fade.Kill();
    // Coloured before the swap, because material() refers to whichever material the renderer has
    // at that moment.
    renderer->material().SetColor(Constants::ResetFade);
    renderer->SetMaterial(_currentMat);
}
