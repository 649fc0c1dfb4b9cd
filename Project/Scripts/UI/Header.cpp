/*
 * Shows the saved wallet and high score by reading them from the player data each frame, so a
 * purchase or reward appears without anyone notifying the header. OnShow refreshes the labels
 * before it slides the bar in. The high-score panel is decided separately, by whichever screen is
 * current when ShowHighScore is called.
 */
#include "Project/Scripts/UI/Header.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/Settings.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

#include <cstdio>

namespace {

constexpr int PlainCounterLimit = 10000;

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* shown = label.get()) {
        shown->SetText(text);
    }
}

} // namespace

// Values below 10000 are written in full, larger ones in thousands with up to three decimals: 9999
// stays "9999", 10000 becomes "10 K", 12500 "12.5 K" and 12345 "12.345 K". Negative values count
// as small.
std::string Header::CounterText(int value)
{
    if (value < PlainCounterLimit) {
        return Engine::TextForm::Int(value);
    }
    const float thousands = static_cast<float>(value) / 1000.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(thousands));
    std::string text(buffer);
    // Optional decimals: trailing zeros and a bare decimal point go.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text + " K";
}

void Header::Awake()
{
    _rectTransform.Reset(GetComponent<Engine::RectTransform>());
    _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
}

void Header::Update() { UpdateTexts(); }

void Header::UpdateTexts()
{
    const Inventory& wallet = PlayerData::Inventory();
    SetLabel(coins, CounterText(wallet.coins));
    SetLabel(gems, CounterText(wallet.gems));
    // The high score is written in full, without the shortening used for coins and gems.
    SetLabel(highScoreText, Engine::TextForm::Int(PlayerData::HighScore()));
}

void Header::OnShow()
{
    // Done before the rect test, so the labels are fresh even when there is nothing to slide.
    UpdateTexts();
    Engine::RectTransform* rect = _rectTransform.get();
    if (rect == nullptr) {
        return;
    }
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tweens::To(
        *rect, [target] { return target ? target->anchoredPosition().y : 0.0f; },
        [target](float y) {
            // The reference is tested on each step because the rect may be gone before the slide
            // ends. The current x is passed back, so only the height changes.
            if (target) {
                target->SetAnchoredPosition({target->anchoredPosition().x, y});
            }
        },
        ShownY, SlideSeconds);
}

void Header::ShowHighScore()
{
    Engine::GameObject* panel = highScorePanel.get();
    if (panel == nullptr) {
        return;
    }
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
    // Hides the panel as well as showing it, so it has to be called after the screen has changed.
    // The null test keeps a missing current screen from matching a missing endless selector.
    panel->SetActive(current != nullptr && current == BaseScreen::EndLessLevelSelector());
}

void Header::Interactable(bool interactable)
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(interactable);
    }
}

void Header::SettingsBtn()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::Settings());
    }
}
