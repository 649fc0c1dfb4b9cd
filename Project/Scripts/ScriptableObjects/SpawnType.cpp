/*
 * Turns a lane cell's type into its text.
 */
#include "Project/Scripts/ScriptableObjects/SpawnType.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(SpawnType type)
{
    switch (type) {
    case SpawnType::Empty: return "Empty";
    case SpawnType::Dodge: return "Dodge";
    case SpawnType::Kick: return "Kick";
    case SpawnType::Melee: return "Melee";
    case SpawnType::MovingEnemy: return "MovingEnemy";
    case SpawnType::MovingAnimal: return "MovingAnimal";
    }
    // Reached only by a value with no enumerator, such as a cast 9, which is written as its
    // number.
    return Engine::TextForm::Int(static_cast<std::int32_t>(type));
}
