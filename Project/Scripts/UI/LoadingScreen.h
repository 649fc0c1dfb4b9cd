#pragma once

#include "Platform/Engine/Component.h"

#include <string>

// The loading overlay under the UI root, shown while a level or the home scene loads. It is not a
// screen: the loaders show it, write the progress they reach into `_targetProgress` every frame,
// and the level start or the home screens hide it again. The label and the slider are held as
// their shown values.
class LoadingScreen : public Engine::Component {
public:
    // The label: "LOADING..." right after Show, then the shown percentage.
    std::string loadingText;
    // The slider's value, 0..1.
    float sliderFill = 0.0f;
    // Where the slider is heading; written directly by the loaders.
    float _targetProgress = 0.0f;

    // Starts from an empty bar and activates the overlay.
    void Show();
    void Hide();
    void SetProgress(float progress);

protected:
    // The slider follows the target at a steady rate, so a jump in progress still reads as a fill.
    void Update() override;
};
