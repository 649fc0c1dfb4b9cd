/*
 * Places the object behind the player when enabled, then advances it by the player's speed each
 * frame instead of recomputing its position. An origin reset therefore has to be applied
 * separately, through a subscription held from OnEnable to OnDisable.
 */
#include "Project/Scripts/Core/Portal.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void Portal::OnEnable()
{
    Player* player = Player::Instance();
    // Without a player the portal is placed relative to z 0 and gets no subscription.
    const float runnerZ = player != nullptr ? player->Position().z : 0.0f;
    transform().SetPosition(Engine::Vector3(0.0f, 0.0f, runnerZ - distance));
    if (player != nullptr) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { ResetOrigin(); });
    }
}

void Portal::OnDisable() { _resetOriginSubscription.Reset(); }

void Portal::Update()
{
    const Player* player = Player::Instance();
    if (player == nullptr || player->IsDead()) {
        return;
    }
    transform().Translate(Engine::Vector3(0.0f, 0.0f, player->Speed() * Engine::Time::deltaTime()));
}

// The runner is about to move back to z 0 and still stands at its old z.
void Portal::ResetOrigin()
{
    const Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    Engine::Vector3 position = transform().position();
    // Subtracting the runner's old z keeps the gap: a portal at 990 behind a runner at 1000 moves
    // to -10 as the runner goes to 0.
    position.z -= player->Position().z;
    transform().SetPosition(position);
}
