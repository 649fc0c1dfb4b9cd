#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

#include <functional>
#include <string>

namespace Project::Scripts::UI {
class DialogBox;
}

namespace Content::Ui {

inline Engine::GameObject& Child(const std::string& name, Engine::Transform& parent)
{
    return Engine::GameObject::Create(name, &parent);
}

template <typename T>
T& Add(const std::string& name, Engine::Transform& parent)
{
    return Child(name, parent).AddComponent<T>();
}

inline Engine::Text& Label(const std::string& name, Engine::Transform& parent, const std::string& text = {})
{
    auto& label = Add<Engine::Text>(name, parent);
    label.SetText(text);
    return label;
}

// A screen's or panel's object, inactive until the screen manager wakes it, so that its fields are
// filled before it wakes, as a scene file would have them.
inline Engine::GameObject& Inactive(const std::string& name, Engine::Transform& parent)
{
    Engine::GameObject& go = Child(name, parent);
    go.SetActive(false);
    return go;
}

// A screen's or panel's component on its own inactive object.
template <typename T>
T& Screen(const std::string& name, Engine::Transform& container)
{
    return Inactive(name, container).template AddComponent<T>();
}

// A button bound to an operation of `target`, as scene data binds it; the binding reads nothing
// once the target is gone.
template <typename T>
Engine::Button& Bound(const std::string& name, Engine::Transform& parent, T& target, std::function<void(T&)> action)
{
    auto& button = Add<Engine::Button>(name, parent);
    Engine::Ref<T> ref(target);
    button.onClick.Subscribe([ref, action = std::move(action)] {
        if (T* live = ref.get()) {
            action(*live);
        }
    });
    return button;
}

// The game's dialog under `canvas`, active with its spinner showing.
Project::Scripts::UI::DialogBox& AddDialog(Engine::Transform& canvas);
// The loading overlay under `canvas`, hidden.
void AddLoadingScreen(Engine::Transform& canvas);

// The home scene's bars under the screen container: the header with the wallet, the record and the
// settings button, and the footer with its five tabs on the animation controller "FooterTab", which
// RegisterFooterTabController registers once per world.
void RegisterFooterTabController();
void AddHeader(Engine::Transform& container);
void AddFooter(Engine::Transform& container);

// The scene data of the run screens (HUD, revive, pause, results, endless record) under the screen
// container of the home scene's canvas.
void AddRunScreens(Engine::Transform& container);

// The menu screens (main menu, settings, credits, daily task, character select, endless-world
// selector) and the consent panel.
void AddMenuScreens(Engine::Transform& container);
void AddMenuPanels(Engine::Transform& container);

// The character screen with an entry per character and avatar of the roster.
void AddCharacterSelect(Engine::Transform& container);

// The level map, the story comics and the menu tutorial overlay, with the transition and release
// panels.
void AddStoryAndMapScreens(Engine::Transform& container);
void AddStoryAndMapPanels(Engine::Transform& container);

} // namespace Content::Ui
