#pragma once

namespace Content {

// The eight playable characters: a runner template and a showcase model each (Toran's runner comes
// from its own builder), the asset manager's catalogue of them, which joins the home scene at each
// load, and the downloadable content groups of the asset catalogue.
void RegisterCharacterRoster();

} // namespace Content
