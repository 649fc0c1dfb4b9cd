/*
 * Moves a thrown weapon down the track each frame and hides it once it falls far enough behind the
 * runner or a hit on the runner counts. It listens for origin resets only while enabled, so a
 * hidden weapon is not shifted.
 */
#include "Project/Scripts/Obstacles/Weapon.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void Weapon::Start()
{
    if (collider) {
        collider->SetIsTrigger(true);
    }
    collisionSettings.allowedTags.push_back("Player");
}

void Weapon::OnEnable()
{
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
}

void Weapon::OnDisable() { _resetOriginSubscription.Reset(); }

void Weapon::LateUpdate()
{
    const Player* player = Player::Instance();
    if (player == nullptr || !player->HasCharacter()) {
        return;
    }
    Engine::Vector3 position = transform().position();
    // With resetDistance 10 and the runner at z 50, the weapon flies on while its z is above 40.
    if (position.z > player->Position().z - resetDistance) {
        position.z -= speed * Engine::Time::deltaTime();
        transform().SetPosition(position);
        return;
    }
    gameObject().SetActive(false);
}

void Weapon::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr) {
        return;
    }
    if (player->OnObstacleTriggered(other)) {
        gameObject().SetActive(false);
    }
}

void Weapon::OnResetOrigin()
{
    const Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    Engine::Vector3 position = transform().position();
    // This needs the runner's z from before the reset: with the runner at 1000, a weapon at 1030
    // goes to 30.
    position.z -= player->Position().z;
    transform().SetPosition(position);
}
