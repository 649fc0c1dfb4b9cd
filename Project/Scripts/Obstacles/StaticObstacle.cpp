/*
 * Start prepares the trigger collider, and a contact then passes that collider to the player,
 * whose answer decides whether the hit sound and effect play.
 */
#include "Project/Scripts/Obstacles/StaticObstacle.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Player.h"

void StaticObstacle::Start()
{
    if (collider) {
        collider->SetIsTrigger(true);
    }
    collisionSettings.allowedTags.push_back("Player");
}

void StaticObstacle::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
    // On false the runner has passed the obstacle, so it stays silent and shows no effect.
    if (!player->OnObstacleTriggered(*collider)) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && hitSfx) {
        audio->PlaySound(hitSfx.get());
    }
    if (hitVfx) {
        hitVfx->SetActive(true);
    }
}
