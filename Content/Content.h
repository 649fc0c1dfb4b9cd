#pragma once

namespace Content {

// Registers everything the game is given as editor data: scenes, templates, data assets and the
// load-time hooks. Call once per world, before World::Boot.
void RegisterAll();

// The scene "Home".
void RegisterHomeScene();

} // namespace Content
