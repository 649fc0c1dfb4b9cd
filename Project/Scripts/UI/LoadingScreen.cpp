#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"

#include <cmath>

namespace {

constexpr float FillRate = 0.5f; // of the bar per second of scaled time

} // namespace

void LoadingScreen::Show()
{
    _targetProgress = 0.0f;
    sliderFill = 0.0f;
    loadingText = "LOADING...";
    gameObject().SetActive(true);
}

void LoadingScreen::Hide() { gameObject().SetActive(false); }

void LoadingScreen::SetProgress(float progress) { _targetProgress = progress; }

void LoadingScreen::Update()
{
    sliderFill = Engine::Mathf::MoveTowards(sliderFill, _targetProgress, FillRate * Engine::Time::deltaTime());
    loadingText = Engine::TextForm::Int(std::lround(sliderFill * 100.0f)) + "%";
}
