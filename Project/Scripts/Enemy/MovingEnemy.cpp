/*
 * Once OnMove sets IsTriggered, Update steps the enemy backward frame by frame until the runner
 * dies, which resets it.
 */
#include "Project/Scripts/Enemy/MovingEnemy.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void MovingEnemy::onCollisionStart(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
    if (player->OnEnemyTriggered(*collider, true)) {
        Celebrate();
    }
}

void MovingEnemy::OnAttack()
{
    Enemy::OnAttack();
    SetTrigger(Attack);
}

void MovingEnemy::OnMove()
{
    IsTriggered = true;
    SetTrigger(Run);
}

void MovingEnemy::Update()
{
    const Player* player = Player::Instance();
    const Character* runner = player != nullptr ? player->GetCharacter() : nullptr;
    if (runner == nullptr) {
        return;
    }
    // Tested before IsTriggered, so an enemy that has not started running is reset by the runner's
    // death too.
    if (runner->IsDead()) {
        ResetEnemy();
        return;
    }
    if (IsTriggered) {
        // Scaling by deltaTime makes this a speed per second: at minForwardSpeed 10, a 0.02 s
        // frame moves it 0.2 units.
        transform().Translate(Engine::Vector3::back() * (runner->minForwardSpeed * Engine::Time::deltaTime()));
    }
}
