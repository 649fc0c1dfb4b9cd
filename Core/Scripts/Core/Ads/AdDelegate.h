#pragma once

#include <string>

namespace QVR::Core::Ads {

// A full-screen ad unit: the ad network's (or the waterfall's) loader and shower of one kind of ad.
class AdDelegate {
public:
    enum class AdType { interstitial = 0, rewarded = 1 };

    virtual ~AdDelegate() = default;
    virtual void LoadAd() = 0;
    virtual bool IsReady() = 0;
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
