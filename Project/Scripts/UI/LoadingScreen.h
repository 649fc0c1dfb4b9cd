#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

// The loading overlay under the UI root, shown while a level or the home scene loads. It is not a
// screen: the loaders show it, write the progress they reach into `_targetProgress` every frame,
// and the level start or the home screens hide it again.
class LoadingScreen : public Engine::Component {
public:
    // "LOADING..." right after Show, then the shown percentage (scene data).
    Engine::Ref<Engine::Text> loadingText;
    // The bar, 0..1 (scene data).
    Engine::Ref<Engine::Slider> sliderFill;
    // Where the bar is heading; written directly by the loaders.
    float _targetProgress = 0.0f;

    // Hides the footer and the header bars, and starts from an empty bar.
    void Show();
    void Hide();
    void SetProgress(float progress);

protected:
    // The bar follows the target at a steady rate, so a jump in progress still reads as a fill.
    void Update() override;
};
