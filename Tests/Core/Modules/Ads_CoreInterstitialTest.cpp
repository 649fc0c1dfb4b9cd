/*
 * Drives Ads_Core::ShowInterstitial with a scripted ad unit and checks the order of ad start, ad
 * end and follow-up. The unit's coroutine and the tests' callbacks write to one shared journal, so
 * a single comparison shows both what ran and when. With no usable unit the follow-up runs inside
 * the call; with a ready one the ad runs on a QVRManager host and needs frames stepped by hand.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/World.h"

#include <memory>
#include <string>
#include <vector>

using QVR::QVRManager;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Modules::Ads_Core;

namespace {

// An interstitial unit whose ad lasts a few frames and writes its start and end down.
class ScriptedInterstitial : public AdDelegate {
public:
    bool ready = true;
    std::vector<std::string>* journal = nullptr;

    void LoadAd() override {}
    bool IsReady() override { return ready; }
    Engine::Routine ShowAd() override
    {
        journal->push_back("ad starts");
        for (int i = 0; i < 3; ++i) {
            // Three waits mean the ad ends on the third frame after it starts, so Frames(5) covers
            // its end and the follow-up.
            co_await Engine::NextFrame{};
        }
        journal->push_back("ad ends");
    }
};

class InterstitialAds : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        unit = std::make_shared<ScriptedInterstitial>();
        unit->journal = &journal;
    }

    std::shared_ptr<ScriptedInterstitial> unit;
    std::vector<std::string> journal;
};

TEST_F(InterstitialAds, WithoutAReadyUnitTheFollowUpRunsAtOnceAndNoHostIsMade)
{
    Ads_Core::ShowInterstitial([this] { journal.push_back("after"); });
    Ads_Core::Interstitial = unit;
    unit->ready = false;
    Ads_Core::ShowInterstitial([this] { journal.push_back("after"); });
    // Without a callback this call adds nothing, which is why three calls leave only two entries.
    Ads_Core::ShowInterstitial();

    EXPECT_EQ(journal, (std::vector<std::string>{"after", "after"}));
    EXPECT_EQ(Engine::World::FindObjectOfType<QVRManager>(), nullptr);
}

TEST_F(InterstitialAds, AReadyUnitShowsOnTheHostAndTheFollowUpRunsWhenTheAdHasClosed)
{
    Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
    Ads_Core::Interstitial = unit;

    Ads_Core::ShowInterstitial([this] { journal.push_back("after"); });
    EXPECT_EQ(journal, std::vector<std::string>{"ad starts"});
    Frames(5);

    EXPECT_EQ(journal, (std::vector<std::string>{"ad starts", "ad ends", "after"}));
}

} // namespace
