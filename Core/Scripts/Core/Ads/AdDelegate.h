#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"

#include <string>

namespace QVR::Core::Ads {

// A full-screen ad unit: the ad network's (or the waterfall's) loader and shower of one kind of ad.
class AdDelegate {
public:
    enum class AdType { interstitial = 0, rewarded = 1 };

    // Raised when a shown ad is over, with whether it earned the reward; the rewarded-show callback
    // listens for the length of one show.
    static inline Engine::Event<bool> OnAdFinished;

    virtual ~AdDelegate() = default;
    virtual void LoadAd() = 0;
    virtual bool IsReady() = 0;
    // Runs until the ad is over. A unit with no ad to show (the base) ends at once and raises
    // nothing, as a unit that is not ready does.
    virtual Engine::Routine ShowAd();

protected:
    // The ad began: cross promotion goes off while it covers the screen.
    void TriggerAdStarted();
    // The ad is over: the reward listeners first, then cross promotion comes back.
    void TriggerAdFinished(bool reward);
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
