#pragma once

#include "Platform/Engine/ProcessState.h"

namespace Content {

// The whole game's process state: every library the game links, each after the layers that sit on
// it. The player and the suites that link Content use it.
const Engine::ProcessState::Layer& GameState();

} // namespace Content
