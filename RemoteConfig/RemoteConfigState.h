#pragma once

#include "Platform/Engine/ProcessState.h"

namespace QVR::RemoteConfig {

// The remote-configuration module's process state; sits on the framework's.
const Engine::ProcessState::Layer& RemoteConfigState();

} // namespace QVR::RemoteConfig
