/*
 * Gives the shared test support the remote configuration module's process state.
 */
#include "Support/SuiteState.h"

#include "RemoteConfig/RemoteConfigState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return QVR::RemoteConfig::RemoteConfigState(); }
