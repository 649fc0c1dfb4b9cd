#pragma once

#include "Project/Scripts/Core/BasePanel.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

// The top bar over the menu screens: the wallet's coins and gems, the endless high score (on the
// endless-world selector only) and the settings button. It slides into place when shown and keeps
// its counters current every frame, so a wallet change made anywhere shows at once.
class Header : public BasePanel {
public:
    static constexpr float ShownY = 5.0f;
    static constexpr float SlideSeconds = 1.0f;

    Engine::Ref<Engine::Text> coins;
    Engine::Ref<Engine::Text> gems;
    Engine::Ref<Engine::GameObject> highScorePanel;
    Engine::Ref<Engine::Text> highScoreText;

    // A wallet counter: the plain integer below 10000, from there thousands with up to three
    // decimals ("10 K", "12.345 K", "15.5 K").
    static std::string CounterText(int value);

    void OnShow() override;
    // The high-score panel shows exactly while the endless-world selector is current.
    void ShowHighScore();
    void Interactable(bool interactable);
    void SettingsBtn();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateTexts();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
