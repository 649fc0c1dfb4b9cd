#pragma once

#include "Project/Scripts/Core/PrefabData.h"

#include <vector>

namespace Content {

// The design asset "PowerUpDuration" and one pooled ability template per PowerUps name, each with
// its start and end sounds (the cape also its looping wind).
void RegisterAbilities();

// The pickup templates "Coin", "CoinPouch", "Gem", "Sweetorb", "Magnet", "Shield" and "DoubleCoins"
// with their sounds, and the collect effects "CollectEffect" and "GemsCollectEffect".
void RegisterPickups();

// The effect entries the pools list for the abilities and the collect effects, to append to a
// Spawnner's vfxPrefabData.
std::vector<PrefabData> AbilityAndPickupEffects();

} // namespace Content
