#pragma once

#include "Core/Scripts/Core/Ads/AdDelegateState.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <string>

namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Ads {

// A full-screen ad unit: the ad network's (or the waterfall's) loader and shower of one kind of ad.
// LoadAd starts a load and returns at once (State is Loading until it ends as Loaded or Free);
// ShowAd runs until the ad is over and raises the start and finish notifications, or ends at once
// when the unit is not ready.
class AdDelegate {
public:
    enum class AdType { interstitial = 0, rewarded = 1 };

    std::string placement;
    std::string placementId;
    std::string network;
    // Tries left in the waterfall's current cycle, and tries granted at each refill.
    std::int32_t cacheCount = 0;
    std::int32_t cacheLimit = 0;
    Logging::QVLog* logger = nullptr;
    // The waterfall and the test unit: no load notifications.
    bool isMultiplexer = false;
    AdType adType = AdType::interstitial;

    static inline Engine::Event<AdType> OnAdStarted;
    // Raised when a shown ad is over, with whether it earned the reward; the rewarded-show callback
    // listens for the length of one show.
    static inline Engine::Event<bool> OnAdFinished;
    static inline Engine::Event<AdType> OnAdLoadStarted;
    static inline Engine::Event<AdType, bool> OnAdLoadComplete;

    // A network's unit.
    AdDelegate(std::string placement, std::string placementId);
    // A waterfall or the test unit.
    AdDelegate();
    virtual ~AdDelegate() = default;
    AdDelegate(const AdDelegate&) = delete;
    AdDelegate& operator=(const AdDelegate&) = delete;

    // Ordering by priority alone; nothing in the game sorts units.
    virtual int CompareTo(const AdDelegate& other) const;
    virtual AdDelegateState State() const { return state_; }
    virtual void SetState(AdDelegateState state) { state_ = state; }
    virtual bool IsReady() = 0;
    virtual void LoadAd() = 0;
    virtual Engine::Routine ShowAd();
    virtual void StopLoading() {}

    // This unit, or one the waterfall wraps.
    virtual bool Holds(const AdDelegate& unit) const { return &unit == this; }
    // The unit whose finish notification is being raised right now; none outside one.
    static const AdDelegate* FinishingUnit() { return finishing_; }
    static void ResetStatics();

protected:
    void TriggerAdStarted();
    void TriggerAdFinished(bool reward);
    void TriggerAdLoadStarted();
    void TriggerAdLoadComplete(bool success);

    std::int32_t _priority = 0;

private:
    AdDelegateState state_ = AdDelegateState::Free;
    static inline const AdDelegate* finishing_ = nullptr;
};

// The member name; a value outside the enumeration reads as its number.
inline constexpr auto AdDelegateAdTypeNames = Engine::NamesOf<AdDelegate::AdType>(
    {{AdDelegate::AdType::interstitial, "interstitial"}, {AdDelegate::AdType::rewarded, "rewarded"}});

inline std::string ToString(AdDelegate::AdType type) { return Engine::TextForm::Enum(AdDelegateAdTypeNames, type); }

} // namespace QVR::Core::Ads
