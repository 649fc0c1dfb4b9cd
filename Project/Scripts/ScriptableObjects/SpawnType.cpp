/*
 * Turns a lane cell's type into text by looking it up in a fixed table of value and name pairs.
 */
#include "Project/Scripts/ScriptableObjects/SpawnType.h"

#include "Platform/Engine/TextForm.h"

namespace {
// A new enumerator needs its own pair here, or ToString has no name to find for it.
constexpr auto SpawnTypeNames = Engine::NamesOf<SpawnType>({{SpawnType::Empty, "Empty"},
                                                            {SpawnType::Dodge, "Dodge"},
                                                            {SpawnType::Kick, "Kick"},
                                                            {SpawnType::Melee, "Melee"},
                                                            {SpawnType::MovingEnemy, "MovingEnemy"},
                                                            {SpawnType::MovingAnimal, "MovingAnimal"}});
} // namespace

std::string ToString(SpawnType type) { return Engine::TextForm::Enum(SpawnTypeNames, type); }
