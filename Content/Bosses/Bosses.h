#pragma once

namespace Content {

// The bosses of the story levels, each a template under its class's name and in the asset catalogue
// ("ZhurikWeak", "ZhurikNormal", "Zhurik", "Vorgath", "Helvok"), the witch chase's "BlackWitch",
// and the attack rows they all draw from in the "SpawnData" asset.
void RegisterBosses();

} // namespace Content
