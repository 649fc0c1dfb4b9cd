/*
 * Acts on controls as a player would, by forwarding to each control's own Press or Drag so that
 * its checks apply here too. Pressing by path and Submit both find an object first and then share
 * the object form of Press, which answers false when there is nothing to press. No state is kept
 * between calls.
 */
#include "Platform/Engine/UI/UI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/World.h"

namespace Engine {

GameObject* UI::Find(const std::string& path)
{
    // The leading slash is optional: "/Canvas/map" and "Canvas/map" both give the root name
    // "Canvas".
    const std::size_t start = path.starts_with('/') ? 1 : 0;
    const std::size_t slash = path.find('/', start);
    const std::string rootName = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    for (GameObject* go : World::AllGameObjects(true)) {
        // The list holds descendants as well as roots, so anything with a parent is passed over.
        if (go->transform().parent() != nullptr || go->name() != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return go;
        }
        if (Transform* found = go->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

std::string UI::PathOf(const GameObject& gameObject)
{
    std::string path = gameObject.name();
    for (const Transform* t = gameObject.transform().parent(); t != nullptr; t = t->parent()) {
        // Walks upwards, so each ancestor goes in front: "map", "Footer/map", "Canvas/Footer/map".
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

bool UI::Press(Button& button) { return button.Press(); }

bool UI::Press(GameObject& gameObject)
{
    // A button settles the answer even when it refuses the press; the toggle is tried only when
    // there is no button at all.
    if (auto* button = gameObject.GetComponent<Button>()) {
        return button->Press();
    }
    if (auto* toggle = gameObject.GetComponent<Toggle>()) {
        return toggle->Press();
    }
    return false;
}

bool UI::Press(const std::string& path)
{
    GameObject* go = Find(path);
    return go != nullptr && Press(*go);
}

bool UI::Click(Toggle& toggle) { return toggle.Press(); }

bool UI::SetSliderValue(Slider& slider, float value) { return slider.Drag(value); }

bool UI::ScrollTo(ScrollRect& scroll, Vector2 normalizedPosition) { return scroll.Drag(normalizedPosition); }

bool UI::Submit()
{
    EventSystem* system = EventSystem::current();
    GameObject* focused = system != nullptr ? system->currentSelectedGameObject() : nullptr;
    return focused != nullptr && Press(*focused);
}

bool UI::IsVisible(const GameObject& gameObject)
{
    return gameObject.activeInHierarchy() && CanvasGroup::EffectiveAlpha(gameObject) > 0.0f;
}

std::vector<Button*> UI::PressableButtons(const GameObject& root)
{
    std::vector<Button*> out;
    for (Button* button : root.GetComponentsInChildren<Button>()) {
        if (button->IsPressable()) {
            out.push_back(button);
        }
    }
    return out;
}

} // namespace Engine
