/*
 * Provides scripted doubles for the ad tests: a unit, an ads module, a remote configuration and a
 * listener for ad events. They replace the outer ends of the ad system, so a test sets plain
 * fields or publishes values, runs the real code between them, and reads counters or recorded
 * strings. The unit reports its progress through the Trigger methods of AdDelegate, the same route
 * the waterfalls listen to.
 */
#pragma once

#include "Core/Analytics/RecordingListener.h"

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/DataManagement/KVData.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/Routine.h"

#include <string>
#include <vector>

namespace AdsTest {

// A unit whose ad lasts `frames` frames and then reports `reward`; it loads in `loadFrames` frames
// to `fills`.
class ScriptedUnit : public QVR::Core::Ads::AdDelegate {
public:
    bool ready = true;
    bool reward = false;
    int frames = 3;
    int shows = 0;
    int loads = 0;

    explicit ScriptedUnit(std::string networkName = "scripted", AdType type = AdType::interstitial)
        : AdDelegate("Default", networkName + "-id")
    {
        // The base has already built its id from the name by now, so moving it is fine; a network
        // called a gets the id a-id.
        network = std::move(networkName);
        adType = type;
    }

    bool IsReady() override { return ready; }
    // Loading is only counted; ready stays as the test or the last show left it.
    void LoadAd() override { ++loads; }
    Engine::Routine ShowAd() override
    {
        // A unit that is not ready ends here without counting a show or raising an event.
        if (!ready) {
            co_return;
        }
        ++shows;
        TriggerAdStarted();
        for (int i = 0; i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
        // Cleared before the finish is reported, so listeners already see the unit as used up. A
        // test must set ready again for another show.
        ready = false;
        TriggerAdFinished(reward);
    }
    // Reports a finish without any show, for testing how listeners treat an event from a unit they
    // are not waiting for.
    void Finish(bool withReward) { TriggerAdFinished(withReward); }
};

// The ads module without networks: it counts what the start-up gates let through.
class TestAds : public QVR::Core::Modules::Ads_Core {
public:
    int interstitialBuilds = 0;
    int rewardedBuilds = 0;
    int bannerBuilds = 0;

    void Publish() { SetInstance(this); }

protected:
    // Loading does nothing here, so a test has to call Publish to make this module the instance.
    void OnLoad() override {}
    // The three hooks run only if the matching switch lets the base class through, so a count of 0
    // means that kind was turned off.
    void InitInterstitial() override { ++interstitialBuilds; }
    void InitRewarded() override { ++rewardedBuilds; }
    void InitBanner() override { ++bannerBuilds; }
};

// Remote configuration whose updates the test raises.
class ScriptedRemoteConfig : public QVR::Core::Modules::RemoteConfig_Core, public QVR::Core::DataManagement::KVData {
public:
    void PublishInt(const std::string& key, int value)
    {
        // The value is stored before the update is raised, so listeners read the new one. Keys
        // published earlier keep their values.
        SetInt(key, value);
        Update();
    }
    void PublishBool(const std::string& key, bool value)
    {
        SetBool(key, value);
        Update();
    }
    void Update()
    {
        // Marked as initialized first, so a listener that asks during the update finds the
        // configuration ready.
        SetIsInitialized(true);
        TriggerConfigUpdated();
    }

protected:
    void OnLoad() override { SetInstance(this); }
};

// The hub's ad events, each as "Operation(placement/id/network/type/partner/bid)" or the impression's map.
class AdEvents : public HubTest::RecordingListener {
public:
    AdEvents() { QVR::Core::Analytics::EventsMuliplexer::RegisterListener(*this); }
    ~AdEvents() override { QVR::Core::Analytics::EventsMuliplexer::UnregisterListener(*this); }
    // Registration is tied to the object's address: a copy would never be registered, yet its
    // destructor would unregister it.
    AdEvents(const AdEvents&) = delete;
    AdEvents& operator=(const AdEvents&) = delete;

    std::vector<std::string> ads;

    void Requested(const AdBidDetails& d) override { Ad("Requested", d); }
    void Loaded(const AdBidDetails& d) override { Ad("Loaded", d); }
    void Shown(const AdBidDetails& d) override { Ad("Shown", d); }
    void Clicked(const AdBidDetails& d) override { Ad("Clicked", d); }
    void RewardGranted(const AdBidDetails& d) override { Ad("RewardGranted", d); }
    void LoadFailed(const AdBidDetails& d) override { Ad("LoadFailed", d); }
    void ShowFailed(const AdBidDetails& d) override { Ad("ShowFailed", d); }
    void RecordImpression(const QVR::Core::Analytics::ParameterMap& p) override
    {
        ads.push_back("RecordImpression" + Text(p));
    }

private:
    void Ad(const std::string& what, const AdBidDetails& d)
    {
        // Keeps five characters of the bid: 1.25 is written as 1.250000 and cut to 1.250, while
        // 12.5 becomes 12.50.
        ads.push_back(what + "(" + Text(d) + "/" + std::to_string(d.BidValue()).substr(0, 5) + ")");
    }
};

} // namespace AdsTest
