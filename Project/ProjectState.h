#pragma once

#include "Platform/Engine/ProcessState.h"

// The game's own process state (its managers' statics and caches); sits on the remote-content
// module's and the framework's.
const Engine::ProcessState::Layer& ProjectState();
