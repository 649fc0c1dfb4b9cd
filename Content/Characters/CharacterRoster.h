#pragma once

#include <optional>
#include <string_view>

namespace Content {

// The eight playable characters: a runner template and a showcase model each (Toran's runner comes
// from its own builder), the asset manager's catalogue of them, which joins the home scene at each
// load, and the downloadable content groups of the asset catalogue.
void RegisterCharacterRoster();

// The story level index (compared with PlayerData::CompletedLevel) at which a roster character
// becomes available; none for a name outside the roster.
std::optional<int> CharacterUnlockLevel(std::string_view name);

} // namespace Content
