#pragma once

#include "Platform/Engine/ProcessState.h"

namespace QVR::CrossPromotions {

// The cross-promotion module's process state; sits on the framework's.
const Engine::ProcessState::Layer& CrossPromotionsState();

} // namespace QVR::CrossPromotions
