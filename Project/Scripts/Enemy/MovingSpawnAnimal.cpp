/*
 * Drives a pooled animal that chases the runner from behind. Enabling it subscribes to the
 * player's events, starts the running sound and sets it off; Update then moves it until
 * LateUpdate, a contact or the portal's closing resets it. The reset deactivates the object, and
 * OnDisable undoes what OnEnable set up.
 */
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void MovingSpawnAnimal::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && runTrack) {
        audio->PlayTrack(runTrack.get());
    }
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
        _portalCloseSubscription = player->OnPortalClose.Listen([this] { ResetEnemy(); });
    }
    SetTrigger(Run);
    // Sets IsTriggered, without which neither Update nor LateUpdate acts.
    OnAttack();
}

void MovingSpawnAnimal::OnDisable()
{
    _resetOriginSubscription.Reset();
    _portalCloseSubscription.Reset();
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && runTrack) {
        audio->StopLoopTrack(runTrack.get());
    }
}

void MovingSpawnAnimal::Update()
{
    const Player* player = Player::Instance();
    const Character* runner = player != nullptr ? player->GetCharacter() : nullptr;
    if (IsTriggered && runner != nullptr && !runner->IsDead()) {
        // A runner at minForwardSpeed 10 is chased at 16, so a gap of 12 units closes in 2 s.
        const float speed = runner->minForwardSpeed + ChaseBoost;
        transform().Translate(Engine::Vector3::forward() * (speed * Engine::Time::deltaTime()));
    }
}

// Replaces the base test, which looks behind the runner, where this animal starts. With
// resetDistance 10 and the runner at z = 100, it resets beyond 110.
void MovingSpawnAnimal::LateUpdate()
{
    const Player* player = Player::Instance();
    if (IsTriggered && player != nullptr && player->HasCharacter() &&
        transform().position().z > player->Position().z + resetDistance) {
        ResetEnemy();
    }
}

void MovingSpawnAnimal::onCollisionStart(Engine::Collider& other) { ChaserContact(other); }

// With the runner at z = 500, an animal at 488 moves to -12 and stays 12 behind.
void MovingSpawnAnimal::OnResetOrigin() { ShiftZ(-Player::Instance()->Position().z); }

void MovingSpawnAnimal::ResetEnemy()
{
    // The pose and trigger state are restored before deactivation, so the next use starts from a
    // reset animal.
    Enemy::ResetEnemy();
    gameObject().SetActive(false);
}
