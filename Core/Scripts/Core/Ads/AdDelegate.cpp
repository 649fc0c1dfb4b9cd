/*
 * Supplies the shared part of an ad unit: the notifications around loading and showing, and the
 * state changes that go with a show. Derived units call the Trigger methods at the matching
 * moments, and listeners hear them through static events common to all units.
 */
#include "Core/Scripts/Core/Ads/AdDelegate.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"

#include <utility>

namespace QVR::Core::Ads {

AdDelegate::AdDelegate(std::string placement, std::string placementId)
    : placement(std::move(placement)), placementId(std::move(placementId)), logger(&Logging::QVLog::Ads)
{}

void AdDelegate::ResetStatics()
{
    OnAdStarted.Clear();
    OnAdFinished.Clear();
    OnAdLoadStarted.Clear();
    OnAdLoadComplete.Clear();
}

AdDelegate::AdDelegate() : logger(&Logging::QVLog::Ads), isMultiplexer(true) {}

int AdDelegate::CompareTo(const AdDelegate& other) const { return _priority - other._priority; }

// The default show ends at once and raises nothing.
Engine::Routine AdDelegate::ShowAd() { co_return; }

void AdDelegate::TriggerAdStarted()
{
    // Start listeners run before the state becomes Showing.
    OnAdStarted.Invoke(adType);
    SetState(AdDelegateState::Showing);
    Modules::CrossPromotions_Core::SetEnable(false);
}

void AdDelegate::TriggerAdFinished(bool reward)
{
    // The reward listeners run while the unit still shows, so they can tell whose show ended.
    struct Finishing {
        // Restores the previous value on leaving, even by an exception, so a finish raised inside
        // another unit's listener gives FinishingUnit back to the outer unit.
        const AdDelegate* outer;
        ~Finishing() { finishing_ = outer; }
    } finishing{std::exchange(finishing_, this)};
    OnAdFinished.Invoke(reward);
    SetState(AdDelegateState::Free);
    Modules::CrossPromotions_Core::SetEnable(true);
}

void AdDelegate::TriggerAdLoadStarted()
{
    // Units made by the default constructor stop here, so they add no load event and no analytics
    // request.
    if (isMultiplexer) {
        return;
    }
    OnAdLoadStarted.Invoke(adType);
    Analytics::Analytics_Core::Ad.Requested(
        Analytics::IAdEvents::AdBidDetails(adType, placementId, placement, network));
}

void AdDelegate::TriggerAdLoadComplete(bool success)
{
    if (isMultiplexer) {
        return;
    }
    OnAdLoadComplete.Invoke(adType, success);
}

} // namespace QVR::Core::Ads
