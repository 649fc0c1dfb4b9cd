#include "Project/Scripts/Core/Player.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Resources.h"

float Player::Speed() const
{
    const Character* character = _character.get();
    return character != nullptr ? character->minForwardSpeed : 0.0f;
}

Engine::Routine Player::Initialize()
{
    _inventory = ::Inventory{};
    LoadCharacter();
    co_return;
}

void Player::LoadCharacter()
{
    UnloadCharacter();
    Engine::GameObject* copy = Engine::Resources::Instantiate(PlayerData::CurrentCharacter(), &transform());
    if (copy != nullptr) {
        _character.Reset(copy->GetComponent<Character>());
    }
}

void Player::UnloadCharacter()
{
    if (Character* character = _character.get()) {
        Engine::Object::Destroy(&character->gameObject());
    }
    _character.Reset();
}
