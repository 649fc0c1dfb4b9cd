/*
 * Shows a progress bar that glides toward a target set from outside. Show resets target, bar and
 * label before the overlay appears, and from then on Update moves the bar and writes the label
 * from the bar's own value, not from the target.
 */
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <cmath>

namespace {

// A jump from 0 to 1 takes two seconds to show, and the bar stands still while the time scale is
// 0.
constexpr float FillRate = 0.5f; // of the bar per second of scaled time

} // namespace

void LoadingScreen::Show()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->HidePanel(BasePanel::Footer());
        screens->HidePanel(BasePanel::Header());
    }
    _targetProgress = 0.0f;
    if (Engine::Slider* slider = sliderFill.get()) {
        slider->SetValue(0.0f);
    }
    if (Engine::Text* label = loadingText.get()) {
        label->SetText("LOADING...");
    }
    gameObject().SetActive(true);
}

void LoadingScreen::Hide() { gameObject().SetActive(false); }

void LoadingScreen::SetProgress(float progress) { _targetProgress = progress; }

void LoadingScreen::Update()
{
    Engine::Slider* slider = sliderFill.get();
    // Without a slider the label keeps the text that Show gave it.
    if (slider == nullptr) {
        return;
    }
    slider->SetValue(
        Engine::Mathf::MoveTowards(slider->value(), _targetProgress, FillRate * Engine::Time::deltaTime()));
    if (Engine::Text* label = loadingText.get()) {
        // Rounds to the nearest whole percent, so 0.126 reads "13%".
        label->SetText(Engine::TextForm::Int(std::lround(slider->value() * 100.0f)) + "%");
    }
}
