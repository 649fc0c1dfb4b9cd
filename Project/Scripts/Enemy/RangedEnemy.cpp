/*
 * An attack sets its animation trigger at once and starts a coroutine that brings out a pooled
 * weapon ThrowDelay seconds later.
 */
#include "Project/Scripts/Enemy/RangedEnemy.h"

#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"

void RangedEnemy::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
    if (player->OnEnemyTriggered(*collider, false)) {
        Celebrate();
        ResetEnemy();
    } else {
        Defeat();
    }
}

void RangedEnemy::OnAttack()
{
    Enemy::OnAttack();
    SetTrigger(Attack);
    StartCoroutine(ThrowWeapon());
}

Engine::Routine RangedEnemy::ThrowWeapon()
{
    co_await Engine::WaitForSeconds(ThrowDelay);
    Spawnner* pools = Spawnner::Instance();
    Engine::GameObject* weapon = pools != nullptr ? pools->GetPoolPrefab(weaponPrefab.name, weaponPrefab) : nullptr;
    // Without the pools or an object from them the attack ends here, with no weapon thrown.
    if (weapon == nullptr) {
        co_return;
    }
    // Placed before it is activated, so the weapon does not appear at its old position first;
    // without a spawnPoint it starts from the enemy itself.
    weapon->transform().SetPosition(spawnPoint ? spawnPoint->position() : transform().position());
    weapon->SetActive(true);
}
