#pragma once

#include <string>

namespace QVR::Core::Ads {

// A full-screen ad unit.
class AdDelegate {
public:
    enum class AdType { interstitial = 0, rewarded = 1 };
};

// The member name; a value outside the enumeration reads as its number.
inline std::string ToString(AdDelegate::AdType type)
{
    switch (type) {
    case AdDelegate::AdType::interstitial: return "interstitial";
    case AdDelegate::AdType::rewarded: return "rewarded";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace QVR::Core::Ads
