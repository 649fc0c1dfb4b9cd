#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class RectTransform;
}

// Fits its own UI rectangle to the screen's safe area once, before its first frame, and stretches
// the two cut-off rectangles over the unsafe strips above and below it. A later rotation does not
// refit.
class FitInSafeArea : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> UnSafeTopCutOff;
    Engine::Ref<Engine::RectTransform> UnSafeBottomCutOff;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};
