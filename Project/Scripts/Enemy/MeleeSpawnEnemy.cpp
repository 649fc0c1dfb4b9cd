#include "Project/Scripts/Enemy/MeleeSpawnEnemy.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"

void MeleeSpawnEnemy::Init() {}

void MeleeSpawnEnemy::OnEnable()
{
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
    if (spawnFeedback) {
        spawnFeedback->PlayFeedbacks();
    }
}

void MeleeSpawnEnemy::OnDisable() { _resetOriginSubscription.Reset(); }

// The death sends it back to its pool through its reset: one still in its defeat flight or
// waiting after it would come back from the pool shrunk to nothing and with its collider off.
void MeleeSpawnEnemy::LateUpdate()
{
    MeleeEnemy::LateUpdate();
    const Player* player = Player::Instance();
    if (gameObject().activeSelf() && player != nullptr && player->IsDead()) {
        ResetEnemy();
    }
}

// Relative to the runner with its sign: a minion the runner has passed stays behind it.
void MeleeSpawnEnemy::OnResetOrigin() { ShiftZ(-Player::Instance()->Position().z); }

void MeleeSpawnEnemy::ResetEnemy()
{
    PlayerTriggerModes::ResetEnemy();
    gameObject().SetActive(false);
}
