#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Analytics/IAdEvents.h"

#include "Platform/Ads/AdsSdk.h"

#include <memory>
#include <string>

namespace QVR::Ads::Helium {

// A full-screen unit of the ad mediation SDK: one load at a time (waiting for the SDK's start, then
// for the SDK's answer, at most LoadTimeoutSeconds), one ad held until it is shown, closed or expired.
class HeliumAdDelegate : public Core::Ads::AdDelegate, public std::enable_shared_from_this<HeliumAdDelegate> {
public:
    static constexpr double StartPollSeconds = 1.0;
    static constexpr double LoadTimeoutSeconds = 30.0;

    std::shared_ptr<Engine::Ads::FullscreenAd> Ad;
    bool isReawrded = false;

    HeliumAdDelegate(std::string placement, std::string placementId, bool isRewarded);

    bool IsReady() override { return Ad != nullptr; }
    void LoadAd() override;
    Engine::Routine ShowAd() override;
    void StopLoading() override {}

    Core::Analytics::IAdEvents::AdBidDetails GetBidDetails(const Engine::Ads::FullscreenAd* ad) const;

private:
    class Listener;
    // Which path an SDK notification came by.
    enum class Path { Request, Ad };

    Engine::Routine LoadAsync();
    void LoadFailed(const std::string& message);

    void OnAdDidClick(const Engine::Ads::FullscreenAd& ad, Path path);
    void OnAdDidClose(const Engine::Ads::FullscreenAd& ad, Path path);
    void OnAdDidExpire(const Engine::Ads::FullscreenAd& ad, Path path);
    void OnAdDidReward(const Engine::Ads::FullscreenAd& ad, Path path);
    void OnAdDidRecordImpression(const Engine::Ads::FullscreenAd& ad, Path path);
    // The SDK tells both the request and the ad; each notification counts once.
    bool Takes(const Engine::Ads::FullscreenAd& ad, Path path) const;

    bool loadPending_ = false;
    std::shared_ptr<Listener> requestListener_;
    std::shared_ptr<Listener> adListener_;
    // The last ad that got its own listener, kept so that its address stays its own.
    std::shared_ptr<Engine::Ads::FullscreenAd> listenedAd_;
    bool clickCounted_ = false;
    bool impressionCounted_ = false;
};

} // namespace QVR::Ads::Helium
