#pragma once

#include "Project/Scripts/Core/PrefabData.h"

#include <vector>

namespace Content {

// The run's effect templates (inactive objects the run shows by key; the witch's portal among them)
// and the spawn data asset, each made once.
void RegisterRunEffects();

// The effect entries every level's pools list, to append to a Spawnner's vfxPrefabData.
std::vector<PrefabData> RunEffectEntries();

} // namespace Content
