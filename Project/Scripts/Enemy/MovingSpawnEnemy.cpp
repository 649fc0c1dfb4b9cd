/*
 * Drives a pooled minion that chases the runner from behind. Enabling it subscribes to the origin
 * reset and starts the run, which Update carries on while the runner lives. LateUpdate or a
 * contact that kills the runner ends it by deactivating the object, and that drops the
 * subscription.
 */
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void MovingSpawnEnemy::OnEnable()
{
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
    OnMove();
}

void MovingSpawnEnemy::OnDisable() { _resetOriginSubscription.Reset(); }

// Called on each enable, since a reset leaves the minion idle and untriggered.
void MovingSpawnEnemy::OnMove()
{
    IsTriggered = true;
    SetTrigger(Run);
}

void MovingSpawnEnemy::Update()
{
    const Player* player = Player::Instance();
    const Character* runner = player != nullptr ? player->GetCharacter() : nullptr;
    if (IsTriggered && runner != nullptr && !runner->IsDead()) {
        // Read every frame, so the minion stays 3 units/s above minForwardSpeed as that changes:
        // 10 gives 13, 14 gives 17.
        const float speed = runner->minForwardSpeed + ChaseBoost;
        transform().Translate(Engine::Vector3::forward() * (speed * Engine::Time::deltaTime()));
    }
}

void MovingSpawnEnemy::LateUpdate()
{
    const Player* player = Player::Instance();
    if (player == nullptr || !player->HasCharacter()) {
        return;
    }
    // Tested before the distance and regardless of IsTriggered. The object is only switched off
    // here, without the pose reset; OnEnable triggers it again on its next use.
    if (player->IsDead()) {
        gameObject().SetActive(false);
        return;
    }
    if (IsTriggered && transform().position().z > player->Position().z + resetDistance) {
        ResetEnemy();
    }
}

void MovingSpawnEnemy::onCollisionStart(Engine::Collider& other) { ChaserContact(other); }

// Relative to the runner with its sign: one that has overtaken the runner stays ahead of it.
void MovingSpawnEnemy::OnResetOrigin() { ShiftZ(-Player::Instance()->Position().z); }

// Deactivation comes last, after the base has ended running routines and restored pose and
// collider.
void MovingSpawnEnemy::ResetEnemy()
{
    Enemy::ResetEnemy();
    gameObject().SetActive(false);
}
