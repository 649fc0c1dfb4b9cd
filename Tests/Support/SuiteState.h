#pragma once

#include "Platform/Engine/ProcessState.h"

namespace Testing {

// The top layer of the libraries this suite links, so that World::Reset between tests puts back
// all of their process state. Each suite's folder defines it in its SuiteState.cpp.
const Engine::ProcessState::Layer& SuiteState();

} // namespace Testing
