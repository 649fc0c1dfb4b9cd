/*
 * A contact is reported with the player's own collider, and the answer is not used here.
 */
#include "Project/Scripts/Obstacles/Dodgeable.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Collider.h"

void Dodgeable::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (other.CompareTag("Player") && player != nullptr) {
        player->OnObstacleTriggered(other);
    }
}
