/*
 * Counts a collected sweetorb in two independent places, the player's inventory, with an effect,
 * and the HUD; either may be absent without stopping the other.
 */
#include "Project/Scripts/Collectables/Sweetorb.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Log.h"

void Sweetorb::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On Sweetorb Collected");
    if (Player* player = Player::Instance()) {
        player->PlayCollectEffect("CollectEffect", 0.25f);
        player->Inventory().sweetorbs += 1;
    }
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->OnSweetorbCollected();
    }
}
