#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Sprite.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
} // namespace Engine

// One selectable entry of the character screen, on its button: a character or one of its avatars.
// `itemName` is the saved CurrentCharacter value, the name of its character record and of its
// showcase model. The entry is available once the player has completed its unlock level.
class CharacterItem : public Engine::Component {
public:
    std::string itemName;
    // Shown while the entry is not available (kept up to date every frame).
    Engine::Ref<Engine::GameObject> lockIcon;
    int unlockAtLevel = 0;
    // The select button's text while the entry is locked.
    std::string unlockText;
    std::string abilityName;
    std::string abilityDescription;
    // Ticks the selected available avatar.
    Engine::Ref<Engine::GameObject> selectionTickIcon;

    bool IsAvailable() const;
    // The saved record's ability level; setting it changes the record in memory only.
    int AbilityLevel() const;
    void SetAbilityLevel(int level);
    Engine::GameObject* ShowCase() const { return _showcase.get(); }

    // Places and shows the showcase model, loading it first (with `loading` shown) when needed.
    void ShowShowcase(Engine::Vector3 position, Engine::Ref<Engine::GameObject> loading);
    void HideShowcase();
    // Drops every click listener and the showcase model.
    virtual void CleanUp();
    // Replaces every click listener of the button with `action`.
    void AddListener(std::function<void()> action);
    void ChangeFrame(Engine::SpriteRef sprite);
    void ActivateSelectionTick();
    void DeactivateSelectionTick();

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeParts();
    Engine::Routine LoadShowcase(Engine::Vector3 position, Engine::Ref<Engine::GameObject> loading);
    void PlaceShowcase(Engine::Vector3 position, const Engine::Ref<Engine::GameObject>& loading);
    void SetLockIcon();

    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _showcase;
    Engine::RoutineHandle _showcaseLoad;
};
