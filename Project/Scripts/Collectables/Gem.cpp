/*
 * Runs the shared collection step, then plays the effect and counts one gem, skipping both without
 * a player.
 */
#include "Project/Scripts/Collectables/Gem.h"

#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Log.h"

void Gem::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On Gem Collected");
    if (Player* player = Player::Instance()) {
        player->PlayCollectEffect("GemsCollectEffect", 1.0f);
        player->Inventory().gems += 1;
    }
}
