#include "Project/Scripts/Core/OriginFollower.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Transform.h"

void OriginFollower::Follow(Player& player)
{
    // A fresh listener goes last, after the ones that joined while this object was hidden.
    _resetOriginSubscription.Reset();
    _resetOriginSubscription = player.OnResetOrigin.Listen([this] { OnResetOrigin(); });
}

void OriginFollower::OnResetOrigin()
{
    const Player* owner = Player::Instance();
    if (owner == nullptr) {
        return;
    }
    if (!gameObject().activeSelf()) {
        _resetOriginSubscription.Reset();
        return;
    }
    // Listeners run before the runner moves back, so its z is still the old one.
    Engine::Vector3 position = transform().position();
    position.z -= owner->Position().z;
    transform().SetPosition(position);
}
