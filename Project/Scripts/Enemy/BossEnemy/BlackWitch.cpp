/*
 * Keeps a chaser at a fixed gap behind the runner while the inherited attack loop is replaced by
 * one without health bands. Enabling subscribes to origin resets, starts the run track, places the
 * witch and starts the routine; disabling drops the subscription and stops the track.
 */
#include "Project/Scripts/Enemy/BossEnemy/BlackWitch.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/Transform.h"

void BlackWitch::OnEnable()
{
    Player* player = Player::Instance();
    // Re-based with every other run object, so it keeps its place behind the runner.
    if (player != nullptr) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && runTrack) {
        audio->PlayTrack(runTrack.get());
    }
    const float runnerZ = player != nullptr ? player->Position().z : 0.0f;
    // With the runner at z 50 the witch starts at 30.
    transform().SetPosition({0.0f, 0.0f, runnerZ - Distance});
    StartAttack();
}

void BlackWitch::OnDisable()
{
    _resetOriginSubscription.Reset();
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && runTrack) {
        audio->StopLoopTrack(runTrack.get());
    }
}

void BlackWitch::Update() { RunForward(0.0f); }

void BlackWitch::OnResetOrigin()
{
    Engine::Vector3 position = transform().position();
    // Subtracting the runner's z keeps the gap: runner 500 and witch 480 give -20.
    position.z -= Player::Instance()->Position().z;
    transform().SetPosition(position);
}

Engine::Routine BlackWitch::AttackSequence()
{
    while (!RunnerDead()) {
        if (SpawnInterval > 0.0f) {
            co_await Engine::WaitForSeconds(SpawnInterval);
        } else {
            // A row delay of 0 must still give the frame back, or this loop would never yield.
            co_await Engine::NextFrame{};
        }
        // No row after the runner has died during the wait.
        if (RunnerDead()) {
            co_return;
        }
        const Spawnner* pools = Spawnner::Instance();
        const SpawnData* data = pools != nullptr ? pools->spawnData.get() : nullptr;
        static const std::vector<SpawnDataOnLane> none;
        // The spawned row stores its own delay in SpawnInterval, which sets the next wait.
        SpawnMovingPattern(data != nullptr ? data->movingAnimalsPattern : none);
    }
}
