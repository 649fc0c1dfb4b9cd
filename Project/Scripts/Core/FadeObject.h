#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Tween.h"

namespace Engine {
class Renderer;
}

// An object that fades out when the runner comes close (bound to a trigger) and comes back when
// its piece returns to the ring.
class FadeObject : public Engine::Component {
public:
    // Seconds the fade takes.
    float fadeAmount = 0.0f;
    Engine::Material transparentMat;

    // The renderer takes the transparent material and its colour fades to clear white.
    void FadeNow();
    // The half-transparent colour on the material in use, then the original material back.
    void ResetFade();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Material _currentMat;
    Engine::Tween _fade;
};
