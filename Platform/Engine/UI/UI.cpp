/*
 * Finds UI objects by path, presses and drags controls as a player would, and answers what is
 * visible, pressable or covered. Presses by path go through Find to the object, then to its button
 * or toggle, which decides whether the press counts. Two pieces of state outlast a call: a table
 * of path answers, renewed when the hierarchy epoch moves on, and the list of modal overlays that
 * BlockerOf consults.
 */
#include "Platform/Engine/UI/UI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/World.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace Engine {

namespace {

// Answers of Find by path, good while the hierarchy stays as it was when they were found.
struct Found {
    // A Ref, so that an entry doesn't keep a dangling pointer once its object is destroyed.
    Ref<GameObject> object;
    std::uint64_t epoch = 0;
};

std::unordered_map<std::string, Found>& FoundByPath()
{
    // Allocated once and not destroyed at exit, so the table is still there for static destructors
    // that look up a path.
    static auto* found = new std::unordered_map<std::string, Found>();
    return *found;
}

GameObject* Search(const std::string& path)
{
    struct Query {
        std::string_view root;
        std::string_view rest;
        bool hasRest = false;
        GameObject* found = nullptr;
    } search;
    // The views point into `path` and last as long as this call. "/Canvas/Footer/map" and
    // "Canvas/Footer/map" both split into root "Canvas" and rest "Footer/map".
    const std::string_view whole = std::string_view(path).substr(path.starts_with('/') ? 1 : 0);
    const std::size_t slash = whole.find('/');
    search.root = whole.substr(0, slash);
    if (slash != std::string_view::npos) {
        search.hasRest = true;
        search.rest = whole.substr(slash + 1);
    }
    World::FindRoot(
        [](GameObject& root, void* context) {
            auto& s = *static_cast<Query*>(context);
            if (root.name() != s.root) {
                return false;
            }
            if (!s.hasRest) {
                s.found = &root;
                return true;
            }
            if (Transform* found = root.transform().Find(s.rest)) {
                s.found = &found->gameObject();
                return true;
            }
            // Going on here lets a second root of the same name be tried when the first lacks the
            // rest of the path.
            return false;
        },
        &search);
    return search.found;
}

} // namespace

GameObject* UI::Find(const std::string& path)
{
    auto& byPath = FoundByPath();
    if (byPath.size() > 4096) {
        byPath.clear(); // paths made up on the fly: keep the table small
    }
    Found& found = byPath[path];
    if (found.epoch != World::HierarchyEpoch()) {
        // A miss is remembered too: a null answer stands until the epoch changes, so polling for
        // an absent object doesn't walk the roots each time.
        found.object.Reset(Search(path));
        found.epoch = World::HierarchyEpoch();
    }
    return found.object.get();
}

std::string UI::PathOf(const GameObject& gameObject)
{
    std::string path = gameObject.name();
    for (const Transform* t = gameObject.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

bool UI::Press(Button& button) { return button.Press(); }

bool UI::Press(GameObject& gameObject)
{
    // The button decides alone: if it refuses the press, a toggle on the same object isn't tried.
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
    // With no event system or no focus there is nothing to press, and the answer is false.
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

namespace {

std::vector<Ref<GameObject>>& ModalBlockers()
{
    static std::vector<Ref<GameObject>> blockers;
    return blockers;
}

int SortingOrderOf(const GameObject& gameObject)
{
    const Canvas* canvas = gameObject.GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

// An object counts as under itself, so an overlay doesn't block its own object.
bool Under(const GameObject& target, const GameObject& root)
{
    for (const Transform* t = &target.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

void UI::AddModalBlocker(GameObject& overlay)
{
    auto& blockers = ModalBlockers();
    // Overlays destroyed since the last call are dropped here, which keeps the list from growing
    // with each dialog shown.
    std::erase_if(blockers, [](const Ref<GameObject>& blocker) { return !blocker; });
    blockers.emplace_back(&overlay);
}

void UI::ResetStatics() { ModalBlockers().clear(); }

const GameObject* UI::BlockerOf(const GameObject& target)
{
    for (const Ref<GameObject>& blocker : ModalBlockers()) {
        const GameObject* overlay = blocker.get();
        if (overlay == nullptr || !overlay->activeInHierarchy() || Under(target, *overlay)) {
            continue;
        }
        const Image* image = overlay->GetComponent<Image>();
        // The order must be strictly higher: an overlay at 10 blocks a target at 0 but not one at
        // 10. An object without a canvas above it counts as 0.
        if (image != nullptr && image->raycastTarget() && SortingOrderOf(*overlay) > SortingOrderOf(target)) {
            return overlay;
        }
    }
    return nullptr;
}

} // namespace Engine
