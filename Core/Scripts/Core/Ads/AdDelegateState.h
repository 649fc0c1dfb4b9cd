/*
 * Defines the load and show states of an ad unit together with their names as text.
 */
#pragma once

#include "Platform/Engine/TextForm.h"

#include <string>

namespace QVR::Core::Ads {

// Shared by the full-screen units and the banner units.
enum class AdDelegateState { Free = 0, Loading = 1, Loaded = 2, Showing = 3 };

// ToString looks names up here, so a new state needs a row as well; a value without one reads as
// its number.
inline constexpr auto AdDelegateStateNames = Engine::NamesOf<AdDelegateState>({{AdDelegateState::Free, "Free"},
                                                                               {AdDelegateState::Loading, "Loading"},
                                                                               {AdDelegateState::Loaded, "Loaded"},
                                                                               {AdDelegateState::Showing, "Showing"}});

inline std::string ToString(AdDelegateState state) { return Engine::TextForm::Enum(AdDelegateStateNames, state); }

} // namespace QVR::Core::Ads
