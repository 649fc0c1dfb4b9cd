#pragma once

#include "Project/Scripts/UI/Character Selection/CharacterItem.h"

#include "Platform/Engine/Resources.h"

#include <vector>

namespace Engine {
class Transform;
}

// One character of the character screen, with its avatars (costumes) built from templates. Its own
// `itemName` is the name of one of its avatars: the screen finds the current character through its
// avatars and reads the ability level from the character's name.
class CharacterOption : public CharacterItem {
public:
    // One template per avatar entry.
    std::vector<Engine::Prefab> avatarOptions;
    Engine::SpriteRef abilityIcon;

    // The chosen avatar, else the one the save names, else the first; none without avatars.
    CharacterItem* CurrentAvatar() const;
    void SetCurrentAvatar(CharacterItem* avatar) { _currentAvatar.Reset(avatar); }
    // The avatar whose name is `name`; none when no avatar has it.
    CharacterItem* FindAvatar(const std::string& name) const;
    std::vector<CharacterItem*> GetAvatars() const;

    // Builds the avatar entries under `parent`, once until the next clean-up.
    void InitializeAvatars(Engine::Transform& parent);
    void ShowAvatarPanel();
    void HideAvatarPanel();
    void SelectAvatar(CharacterItem& avatar, Engine::Vector3 position, Engine::Ref<Engine::GameObject> loading);
    // Its own entry's clean-up, and the avatars destroyed, to be built again.
    void CleanUp() override;

private:
    std::vector<Engine::Ref<CharacterItem>> _avatars;
    bool _avatarsBuilt = false;
    Engine::Ref<CharacterItem> _currentAvatar;
};
