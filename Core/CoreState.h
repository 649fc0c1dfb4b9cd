#pragma once

#include "Platform/Engine/ProcessState.h"

namespace QVR::Core {

// The framework's process state (its host, modules, delegates, stores and logging); sits on the
// engine's.
const Engine::ProcessState::Layer& CoreState();

} // namespace QVR::Core
