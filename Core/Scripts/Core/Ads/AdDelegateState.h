#pragma once

#include <string>

namespace QVR::Core::Ads {

// Shared by the full-screen units and the banner units.
enum class AdDelegateState { Free = 0, Loading = 1, Loaded = 2, Showing = 3 };

inline std::string ToString(AdDelegateState state)
{
    switch (state) {
    case AdDelegateState::Free: return "Free";
    case AdDelegateState::Loading: return "Loading";
    case AdDelegateState::Loaded: return "Loaded";
    case AdDelegateState::Showing: return "Showing";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace QVR::Core::Ads
