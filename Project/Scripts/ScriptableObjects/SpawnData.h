#pragma once

#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/Resources.h"

// The bosses' attack data. So far it carries the black witch, the one entry the run manager needs
// to end the witch chase; the attack rows and waves come with the bosses.
class SpawnData : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    // The black witch, kept in the pools under the boss key "BlackWitch".
    Engine::Prefab blackWitch;
};
