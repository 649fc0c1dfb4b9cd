/*
 * Awake records the pose and prepares the trigger collider, LateUpdate returns a moved obstacle to
 * that pose once it is left behind, and a contact plays its sound and effect if the player reports
 * a hit.
 */
#include "Project/Scripts/Obstacles/Obstacle.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Transform.h"

#include <algorithm>

void Obstacle::Awake()
{
    DynamicColliderObject::Awake();
    // Kept in local space, so the pose stays valid when the parent has moved.
    CurrentPosition = transform().localPosition();
    CurrentRotation = transform().localRotation();
    collisionSettings.allowedTags.push_back("Player");
    if (collider) {
        collider->SetIsTrigger(true);
    }
}

void Obstacle::LateUpdate()
{
    const Player* player = Player::Instance();
    // With resetDistance 10 and the runner at z 100, a triggered obstacle resets below z 90.
    if (IsTriggered && player != nullptr && player->HasCharacter() &&
        transform().position().z < player->Position().z - resetDistance) {
        ResetObstacle();
    }
}

void Obstacle::ResetObstacle()
{
    IsTriggered = false;
    transform().SetLocalPosition(CurrentPosition);
    transform().SetLocalRotation(CurrentRotation);
}

void Obstacle::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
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
