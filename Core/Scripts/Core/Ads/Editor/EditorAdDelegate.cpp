/*
 * Shows a fake full-screen ad built from engine UI objects and reports its start and end. ShowAd
 * is one coroutine: it waits, builds the panel, signals the start, polls a shared integer that the
 * button handlers set, then destroys the panel and reports whether the reward was granted. That
 * integer is the only link between the buttons and the coroutine.
 */
#include "Core/Scripts/Core/Ads/Editor/EditorAdDelegate.h"

#include "Core/Scripts/Core/Ads/Editor/AdNetwork_Editor.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

#include <memory>

namespace EditorAds {

namespace {

Engine::Text& AddLabel(Engine::GameObject& object, const std::string& text)
{
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFont("");
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetFontSize(50.0f);
    return label;
}

// A 300 x 300 button in the middle of the panel, `offsetY` above it.
Engine::Button& AddButton(Engine::Transform& panel, const char* name, Engine::Color color, float offsetY,
                          std::shared_ptr<int> pressed, int value)
{
    auto& object = Engine::GameObject::Create(name, &panel);
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, offsetY});
    rect.SetSizeDelta({300.0f, 300.0f});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    // The handler holds its own share of the integer, so it stays valid even if a press comes
    // after the coroutine has ended. The OR keeps an earlier press of the other button.
    button.onClick.Subscribe([pressed, value] { *pressed |= value; });
    auto& label = Engine::GameObject::Create("Text", &object.transform());
    Engine::RectTransform::Of(label).Stretch();
    AddLabel(label, name);
    return button;
}

} // namespace

EditorAdDelegate::EditorAdDelegate(std::function<bool()> ready, bool rewarded)
    : isReady(std::move(ready)), isRewarded(rewarded)
{
    network = AdNetwork_Editor::AD_NETWORK;
    // Its own kind, so analytics and the gates tell a rewarded test ad from an interstitial.
    adType = rewarded ? AdType::rewarded : AdType::interstitial;
}

Engine::Routine EditorAdDelegate::ShowAd()
{
    // Keeps the unit alive across the suspensions below. The unit must already be owned by a
    // shared_ptr, as AdNetwork_Editor::Create arranges, or shared_from_this throws.
    const std::shared_ptr<EditorAdDelegate> self = shared_from_this();
    co_await Engine::WaitForSecondsRealtime(Engine::Random::Range(1.0f, 3.0f));
    QVR::QVRManager* host = QVR::QVRManager::Instance();
    auto& panel = Engine::GameObject::Create(PanelName, host != nullptr ? &host->transform() : nullptr);
    // The panel can be gone by the time the coroutine resumes, so it is looked up through this Ref
    // again before it is destroyed.
    const Engine::Ref<Engine::GameObject> panelRef(panel);
    Engine::RectTransform::Of(panel).Stretch();
    panel.AddComponent<Engine::Image>().SetColor(Engine::Color::black());

    auto& title = Engine::GameObject::Create("Text", &panel.transform());
    auto& titleRect = Engine::RectTransform::Of(title);
    // Anchors at both top corners and a zero width delta make the title span the panel as a strip
    // 300 high.
    titleRect.SetAnchorMin({0.0f, 1.0f});
    titleRect.SetAnchorMax({1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({0.0f, 300.0f});
    AddLabel(title, "Showing " + placement + " " + (isRewarded ? "Rewarded" : "Interstitial") + " Ad");

    // Bit 1: closed, bit 2: the reward granted.
    const auto pressed = std::make_shared<int>(0);
    AddButton(panel.transform(), "Close", Engine::Color(0.99f, 0.4f, 0.4f, 1.0f), 0.0f, pressed, 1);
    if (isRewarded) {
        // With buttons 300 high, Close covers -150 to 150 and this one 250 to 550, which leaves a
        // gap of 100.
        AddButton(panel.transform(), "Grant Reward", Engine::Color(0.03f, 0.54f, 0.15f, 1.0f), 400.0f, pressed, 2);
    }

    TriggerAdStarted();
    while (*pressed == 0) {
        co_await Engine::NextFrame{};
    }
    // One more frame before the result is read, so a second press right after the first still
    // counts: Close then Grant Reward gives 1 | 2 = 3, and 3 & 2 is non-zero, so the reward is
    // granted. Close alone gives 1 & 2 = 0.
    co_await Engine::NextFrame{};
    if (Engine::GameObject* shown = panelRef.get()) {
        Engine::Object::Destroy(shown);
    }
    TriggerAdFinished((*pressed & 2) != 0);
}

} // namespace EditorAds
