#pragma once

#include "Platform/Engine/ProcessState.h"

namespace QVR::RemoteContent {

// The remote-content module's process state; sits on the framework's.
const Engine::ProcessState::Layer& RemoteContentState();

} // namespace QVR::RemoteContent
