#pragma once

#include "Project/Scripts/Core/PowerUps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// The eight playable characters and their costumes: a runner template and a showcase model each (Toran's runner comes
// from its own builder), the asset manager's catalogue of them, which joins the home scene at each
// load, and the downloadable content groups of the asset catalogue.
void RegisterCharacterRoster();

// The story level index (compared with PlayerData::CompletedLevel) at which a roster character or
// one of its costumes becomes available; none for a name outside the roster.
std::optional<int> CharacterUnlockLevel(std::string_view name);

// A character in the menus' order with its ability and its avatars: its own name first, then its
// costumes. Every avatar has a runner template, a showcase model "<avatar>Showcase" and an entry
// in the asset manager's catalogue.
struct RosterCharacter {
    std::string name;
    PowerUps ability;
    std::vector<std::string> avatars;
};
std::vector<RosterCharacter> RosterCharacters();

} // namespace Content
