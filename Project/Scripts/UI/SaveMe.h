#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>

namespace Engine {
class AudioClip;
class Image;
class Text;
class Transform;
} // namespace Engine

// The revive offer after the runner dies: a 5-second countdown in which the player may pay gems or
// watch a rewarded ad to run on; when it runs out the level fails.
class SaveMe : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> timeIndicator;
    // The price of this revive.
    Engine::Ref<Engine::Text> gemText;
    // The gems in the saved wallet.
    Engine::Ref<Engine::Text> totalGemText;
    Engine::Ref<Engine::AudioClip> timeTick;
    // The rewarded-ad button, pulsing while shown.
    Engine::Ref<Engine::Transform> adButton;

    // Scaled seconds of the offer.
    static constexpr double CountdownSeconds = 5.0;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    // The back key cannot skip the offer.
    void OnBack() override {}

    // Buttons.
    void UseGems();
    void WatchAd();
    // Accepts the revive.
    void Resume();
    // The countdown; when it runs out the level fails.
    Engine::Routine StartTimer();

    // The countdown runs and no revive has been accepted yet: a payment or a reward still counts.
    bool IsOfferOpen() const { return _isOfferOpen; }

private:
    // A revive was accepted; the countdown ends without failing.
    bool _isTimerStopped = false;
    bool _isOfferOpen = false;
    // Tells a reward from the ad of an earlier offer from one of this offer.
    std::uint64_t _offer = 0;
};
