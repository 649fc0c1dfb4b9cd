/*
 * Adds a collected coin's value to the inventory and flies the coin to the runner once a magnet
 * has caught it. Both effects depend on which abilities are listed in Player::activeAbility at
 * that moment.
 */
#include "Project/Scripts/Collectables/Coin.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace {
// Being listed is the whole test; IsRunning is not asked, and empty references are skipped.
bool Listed(const Player& player, PowerUps kind)
{
    return std::any_of(player.activeAbility.begin(), player.activeAbility.end(),
                       [kind](const Engine::Ref<Ability>& a) { return a && a->PowerUp == kind; });
}
} // namespace

void Coin::OnEnable()
{
    Collectable::OnEnable();
    _isMagnetized = false;
}

void Coin::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On Coin Collected");
    Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    player->PlayCollectEffect("CollectEffect", 0.25f);
    // Both doublers together still count double, not four times.
    const bool doubled = Listed(*player, PowerUps::CoinMultiplier) || Listed(*player, PowerUps::EnchantedCharm);
    // A pouch with a Value of 10 adds 20 when doubled.
    player->Inventory().coins += doubled ? 2 * Value() : Value();
}

void Coin::LateUpdate()
{
    const Player* player = Player::Instance();
    if (player == nullptr || !player->HasCharacter()) {
        return;
    }
    const Engine::Vector3 runner = player->Position();
    // Only the distance along z counts, not side or height. Once set, the flag stays until the
    // coin is enabled again.
    if (!_isMagnetized && Listed(*player, PowerUps::Magneto) &&
        Engine::Mathf::Abs(transform().position().z - runner.z) < collectDistance) {
        _isMagnetized = true;
    }
    // The pull stops at pickup, when the base OnCollect clears CanCollect.
    if (CanCollect() && _isMagnetized) {
        // At speed 20 and a 0.02 s frame the coin moves 0.4 units, and it never overshoots the
        // runner.
        transform().SetPosition(
            Engine::Vector3::MoveTowards(transform().position(), runner, speed * Engine::Time::deltaTime()));
    }
}
