/*
 * Makes the platform's process state the layer the test suite uses.
 */
#include "Support/SuiteState.h"

#include "Platform/Engine/ProcessState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return Engine::PlatformState(); }
