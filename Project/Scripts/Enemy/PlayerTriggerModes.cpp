/*
 * Both arming methods find the runner, do nothing if there is none or the mode is already armed,
 * and otherwise set their flag and tell the runner.
 */
#include "Project/Scripts/Enemy/PlayerTriggerModes.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Transform.h"

namespace {
Character* Runner()
{
    const Player* player = Player::Instance();
    return player != nullptr ? player->GetCharacter() : nullptr;
}
} // namespace

void PlayerTriggerModes::EnableDashMode()
{
    Character* runner = Runner();
    // The flag stays clear while there is no runner, so a later call can still arm the dash.
    if (_isDashModeTriggered || runner == nullptr) {
        return;
    }
    _isDashModeTriggered = true;
    // Lane x truncated toward zero: 1.25 is lane 1, -1.25 lane -1.
    runner->enemyLane = static_cast<int>(transform().position().x);
}

void PlayerTriggerModes::EnablePunchMode()
{
    Character* runner = Runner();
    if (_isPunchModeTriggered || runner == nullptr) {
        return;
    }
    _isPunchModeTriggered = true;
    runner->CanPunch();
}

void PlayerTriggerModes::DisableDashPunchMode()
{
    // Disarming leaves both flags set: this enemy cannot arm the runner again before ResetEnemy.
    if (Player* player = Player::Instance()) {
        player->OnDisableDashPunchMode();
    }
}

void PlayerTriggerModes::ResetEnemy()
{
    Enemy::ResetEnemy();
    _isDashModeTriggered = false;
    _isPunchModeTriggered = false;
}
