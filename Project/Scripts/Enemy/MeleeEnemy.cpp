/*
 * A contact hands this enemy's own collider to the player, whose answer picks the outcome: true
 * makes the enemy celebrate, false defeats it.
 */
#include "Project/Scripts/Enemy/MeleeEnemy.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Collider.h"

void MeleeEnemy::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
    if (player->OnEnemyTriggered(*collider, false)) {
        Celebrate();
    } else {
        Defeat();
    }
}

void MeleeEnemy::OnAttack()
{
    Enemy::OnAttack();
    SetTrigger(Attack);
}
