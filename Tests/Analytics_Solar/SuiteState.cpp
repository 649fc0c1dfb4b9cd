/*
 * Supplies the core layer as this suite's process state.
 */
#include "Support/SuiteState.h"

#include "Core/CoreState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return QVR::Core::CoreState(); }
