/*
 * Lets the boss run ahead like the standard one until its critical band, then drop behind the
 * runner and chase from there. AttackRow starts the change by setting _stopMoving and waits;
 * Update moves the boss back and turns the camera on the way. ReachBehind ends the change by
 * marking the witch segment and clearing the flag, which releases the waiting row. Later rows then
 * come from the moving enemies pattern.
 */
#include "Project/Scripts/Enemy/BossEnemy/Helvok.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

#include <cmath>

void Helvok::PrepareFight()
{
    BossEnemy::PrepareFight();
    // A fight left during the drop would otherwise start the next one moving backwards.
    _stopMoving = false;
}

void Helvok::OnEnable()
{
    BossEnemy::OnEnable();
    // A revive turned the camera forward again (the runner's death ends the witch segment).
    _cameraTurned = false;
    StartAttack();
}

bool Helvok::IsReachedDestination() const
{
    const Player* player = Player::Instance();
    const float runnerZ = player != nullptr ? player->Position().z : 0.0f;
    // True while the boss has yet to drop 20 behind: with the runner at 100, a boss at 85 gives
    // true and one at 80 gives false.
    return transform().position().z > runnerZ - BehindDistance;
}

void Helvok::Update()
{
    const Player* player = Player::Instance();
    if (player == nullptr || player->IsDead()) {
        return;
    }
    if (!_stopMoving) {
        RunForward(0.0f);
        return;
    }
    if (!IsReachedDestination()) {
        ReachBehind();
        return;
    }
    Engine::Vector3 position = transform().position();
    position.z -= player->Speed() * Engine::Time::deltaTime();
    transform().SetPosition(position);
    const LevelManager* level = LevelManager::Instance();
    // The rotating flag keeps the turn from being started again on each frame spent within
    // TurnDistance.
    if (std::abs(position.z - player->Position().z) <= TurnDistance && level != nullptr && !level->IsCameraRotating()) {
        MoveBehindPlayer();
    }
}

void Helvok::ReachBehind()
{
    // The camera looks back whenever the controls are mirrored, also after a revive that found the
    // boss behind the runner already.
    if (!_cameraTurned) {
        MoveBehindPlayer();
    }
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetIsCameraRotating(false);
        // Makes the next AttackRow throw rows instead of starting another drop.
        level->SetIsWitchSegment(true);
    }
    // Sends Update back to running forward and ends the wait in AttackRow.
    _stopMoving = false;
    transform().SetRotation(Engine::Quaternion::identity());
}

void Helvok::MoveBehindPlayer()
{
    _cameraTurned = true;
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetIsCameraRotating(true);
    }
    Player* player = Player::Instance();
    if (player != nullptr && player->followTarget) {
        Engine::Transform& target = player->followTarget->transform();
        // An older turn still running would fight the new one over the same rotation.
        Engine::Tweens::Kill(target);
        Engine::Tweens::Rotate(target, Constants::FollowTargetBackRotation, TurnSeconds);
    }
}

Engine::Routine Helvok::AttackRow()
{
    SetTrigger(Attack);
    if (UpperBandOrEnd()) {
        co_return;
    }
    EnterCriticalStage();
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->IsWitchSegment()) {
        _stopMoving = true;
        const Engine::Ref<Helvok> self(this);
        // Also ends when the boss is gone, since nothing would clear the flag then.
        co_await Engine::WaitUntil([self] { return !self || !self->_stopMoving; });
        // Later origin resets put the boss 20 behind the runner.
        CurrentPosition = {0.0f, 0.0f, -BehindDistance};
        CurrentRotation = Engine::Quaternion::identity();
        // Returns with _rowThrown false, so the loop comes straight back for the first chasing
        // row.
        co_return;
    }
    const Spawnner* pools = Spawnner::Instance();
    const SpawnData* data = pools != nullptr ? pools->spawnData.get() : nullptr;
    static const std::vector<SpawnDataOnLane> none;
    SpawnMovingPattern(data != nullptr ? data->movingEnemiesPattern : none);
    _rowThrown = true;
}
