#pragma once

#include "Platform/Engine/ProcessState.h"

namespace QVR::Ads::Helium {

// The ad network's process state; sits on the framework's.
const Engine::ProcessState::Layer& AdsHeliumState();

} // namespace QVR::Ads::Helium
