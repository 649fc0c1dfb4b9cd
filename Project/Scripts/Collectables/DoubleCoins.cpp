/*
 * Runs the shared collection step, then starts the ability CoinMultiplier with its bonus.
 */
#include "Project/Scripts/Collectables/DoubleCoins.h"

#include "Platform/Engine/Log.h"

void DoubleCoins::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On DoubleCoins Collected");
    PlayPowerVfxEffect("CoinMultiplier");
}
