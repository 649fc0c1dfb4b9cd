/*
 * Builds a character's avatar entries from templates and keeps track of the chosen one.
 * InitializeAvatars fills the list that the other methods read through GetAvatars, which leaves
 * out destroyed entries. SelectAvatar records the choice and swaps the showcase model. CleanUp
 * destroys the entries and re-arms the build.
 */
#include "Project/Scripts/UI/Character Selection/CharacterOption.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Transform.h"

// The two fallbacks are not stored, so until an avatar is chosen the answer follows the saved
// name.
CharacterItem* CharacterOption::CurrentAvatar() const
{
    if (CharacterItem* chosen = _currentAvatar.get()) {
        return chosen;
    }
    if (CharacterItem* saved = FindAvatar(PlayerData::CurrentCharacter())) {
        return saved;
    }
    const std::vector<CharacterItem*> avatars = GetAvatars();
    return avatars.empty() ? nullptr : avatars.front();
}

CharacterItem* CharacterOption::FindAvatar(const std::string& name) const
{
    for (CharacterItem* avatar : GetAvatars()) {
        if (avatar->itemName == name) {
            return avatar;
        }
    }
    return nullptr;
}

// Returns a fresh list in template order, so callers may destroy avatars while looping over it.
std::vector<CharacterItem*> CharacterOption::GetAvatars() const
{
    std::vector<CharacterItem*> avatars;
    for (const Engine::Ref<CharacterItem>& avatar : _avatars) {
        if (CharacterItem* live = avatar.get()) {
            avatars.push_back(live);
        }
    }
    return avatars;
}

void CharacterOption::InitializeAvatars(Engine::Transform& parent)
{
    if (_avatarsBuilt) {
        return;
    }
    // Set before the loop: a template that yields no copy is skipped and not tried again until
    // CleanUp clears the flag.
    _avatarsBuilt = true;
    _avatars.clear();
    for (const Engine::Prefab& avatarTemplate : avatarOptions) {
        Engine::GameObject* copy = Engine::Resources::Instantiate(avatarTemplate, &parent);
        if (copy == nullptr) {
            continue;
        }
        Engine::Transform& placed = copy->transform();
        placed.SetLocalScale(Engine::Vector3::one());
        const Engine::Vector3 at = placed.localPosition();
        // Keeps x and y but flattens the depth: (3, 4, 7) becomes (3, 4, 0).
        placed.SetLocalPosition({at.x, at.y, 0.0f});
        if (auto* item = copy->GetComponent<CharacterItem>()) {
            _avatars.emplace_back(item);
        }
    }
}

void CharacterOption::ShowAvatarPanel()
{
    for (CharacterItem* avatar : GetAvatars()) {
        // The lock icon is set before the entry is activated, so it is right from the start
        // instead of waiting for the entry's first Update.
        if (Engine::GameObject* icon = avatar->lockIcon.get()) {
            icon->SetActive(!avatar->IsAvailable());
        }
        avatar->gameObject().SetActive(true);
    }
}

void CharacterOption::HideAvatarPanel()
{
    for (CharacterItem* avatar : GetAvatars()) {
        avatar->HideShowcase();
        avatar->gameObject().SetActive(false);
    }
}

void CharacterOption::SelectAvatar(CharacterItem& avatar, Engine::Vector3 position,
                                   Engine::Ref<Engine::GameObject> loading)
{
    // Hiding also stops pending loads, so a slow model of an avatar picked earlier cannot appear
    // over the new one. The chosen avatar is hidden too, and shown again below.
    for (CharacterItem* each : GetAvatars()) {
        each->HideShowcase();
    }
    _currentAvatar.Reset(&avatar);
    avatar.ShowShowcase(position, std::move(loading));
}

void CharacterOption::CleanUp()
{
    CharacterItem::CleanUp();
    for (CharacterItem* avatar : GetAvatars()) {
        // Must come before Destroy: this call drops the avatar's listeners and destroys its
        // showcase model.
        avatar->CleanUp();
        Engine::Object::Destroy(&avatar->gameObject());
    }
    _avatars.clear();
    _avatarsBuilt = false;
    _currentAvatar.Reset();
}
