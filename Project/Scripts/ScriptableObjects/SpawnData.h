#pragma once

#include "Project/Scripts/ScriptableObjects/Patterns.h"
#include "Project/Scripts/ScriptableObjects/SpawnDataOnLane.h"

#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/Resources.h"

#include <vector>

// The bosses' attack data (design data): rows of lane cells thrown at the runner in each health
// band, the witch segment's and the witch chase's rows, and what fills their cells.
class SpawnData : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    // Rows thrown while the boss is above its normal-health band.
    std::vector<SpawnDataOnLane> obstaclesPattern;
    // Rows of the final boss's witch segment.
    std::vector<SpawnDataOnLane> movingEnemiesPattern;
    // Waves of the middle and of the low health band.
    std::vector<Patterns> easyPatterns;
    std::vector<Patterns> hardPatterns;
    // Carried for the designers; nothing reads it.
    std::vector<SpawnDataOnLane> enemiesPattern;
    // Rows of the black witch's chase.
    std::vector<SpawnDataOnLane> movingAnimalsPattern;
    // Animals picked for MovingAnimal cells.
    std::vector<Engine::Prefab> movingAnimalPrefabs;
    // The black witch, kept in the pools under the boss key "BlackWitch".
    Engine::Prefab blackWitch;
};
