/*
 * Gives the power-up pickups their common reward: score through the HUD when there is one, then
 * the ability and the vibration, which go ahead without a HUD.
 */
#include "Project/Scripts/Collectables/PowerUpEffect.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Utility.h"
#include "Project/Scripts/UI/Gameplay.h"

namespace {
constexpr int PowerUpPoints = 100;
} // namespace

void PowerUpEffect::PlayPowerVfxEffect(const std::string& key)
{
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->OnHitUpdateScore(PowerUpPoints);
    }
    Ability::StartPooled(key);
    Utility::Vibrate();
}
