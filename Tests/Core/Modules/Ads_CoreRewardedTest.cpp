/*
 * Checks how Ads_Core::ShowRewarded reports a rewarded ad's outcome to its callback, with and
 * without a usable unit. The scripted unit counts its shows and raises the start and finish
 * triggers, while Record() hands out callbacks that append each answer to one list. A test picks
 * when to install the unit and when to create the QVRManager host, then steps frames until the ad
 * and its overlay are over. The finish event is shared by all ad units, so the tests also check
 * that no subscription is left on it.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/World.h"

#include <memory>
#include <optional>
#include <vector>

using QVR::QVRManager;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Modules::Ads_Core;
using QVR::Core::UI::AsyncOperationUI;

namespace {

// A rewarded unit whose ad lasts a set number of frames and then reports a scripted reward.
class ScriptedRewardedUnit : public AdDelegate {
public:
    bool ready = true;
    bool reward = true;
    int frames = 3;
    int shows = 0;

    void LoadAd() override {}
    bool IsReady() override { return ready; }
    Engine::Routine ShowAd() override
    {
        ++shows;
        TriggerAdStarted();
        for (int i = 0; i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
        TriggerAdFinished(reward);
    }
};

class RewardedAds : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        unit = std::make_shared<ScriptedRewardedUnit>();
    }

    // Kept apart from SetUp so that a test can first try Ads_Core with no unit at all.
    void UseUnit() { Ads_Core::RewardedAd = unit; }
    void MakeHost() { Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>(); }

    std::shared_ptr<ScriptedRewardedUnit> unit;
    std::vector<bool> answers;
    Ads_Core::RewardCallback Record()
    {
        // Captures the fixture, so an answer that comes frames later still lands in this test's
        // list.
        return [this](bool reward) { answers.push_back(reward); };
    }
};

TEST_F(RewardedAds, WithoutAReadyUnitTheCallbackHearsFalseBeforeShowReturns)
{
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady());
    Ads_Core::ShowRewarded(Record());
    EXPECT_EQ(answers, std::vector<bool>{false});

    UseUnit();
    unit->ready = false;
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady());
    Ads_Core::ShowRewarded(Record());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(unit->shows, 0);
    EXPECT_EQ(Engine::World::FindObjectOfType<QVRManager>(), nullptr) << "no host is needed to say no";
}

TEST_F(RewardedAds, AReadyUnitShowsInsideTheOverlayAndTheCallbackGetsItsRewardFlag)
{
    MakeHost();
    UseUnit();
    // The second pass also shows that the overlay can be used again and that the first callback
    // has gone: a leftover one would make two answers.
    for (const bool reward : {true, false}) {
        answers.clear();
        unit->reward = reward;
        ASSERT_TRUE(Ads_Core::IsRewardedAdReady());
        Ads_Core::ShowRewarded(Record());
        ASSERT_NE(AsyncOperationUI::Current(), nullptr);
        EXPECT_TRUE(AsyncOperationUI::Current()->IsShowing());
        EXPECT_TRUE(answers.empty()) << "the ad is still on screen";
        // Three frames play out the ad's waits and one more lets the overlay close, so 3 + 1 = 4
        // frames here.
        Frames(unit->frames + 1);
        EXPECT_EQ(answers, std::vector<bool>{reward});
        EXPECT_FALSE(AsyncOperationUI::Current()->IsShowing());
    }
}

TEST_F(RewardedAds, TheCallbackListensOnlyForTheLengthOfItsShow)
{
    MakeHost();
    UseUnit();
    Ads_Core::ShowRewarded(Record());
    Frames(unit->frames + 2);
    ASSERT_EQ(answers.size(), 1u);

    // A later ad's finish (another caller's show) is not this callback's business.
    AdDelegate::OnAdFinished.Invoke(true);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(AdDelegate::OnAdFinished.Empty());
}

TEST_F(RewardedAds, AUnitThatEndsWithoutAFinishNeverCallsBack)
{
    // ShowAd is not overridden, so the base routine runs, and it ends here without raising a
    // finish.
    class SilentUnit : public AdDelegate {
    public:
        void LoadAd() override {}
        bool IsReady() override { return true; }
    };
    MakeHost();
    Ads_Core::RewardedAd = std::make_shared<SilentUnit>();
    Ads_Core::ShowRewarded(Record());
    Frames(5);
    EXPECT_TRUE(answers.empty());
    // The subscription has to be dropped when the show ends, even though no finish came to trigger
    // it.
    EXPECT_TRUE(AdDelegate::OnAdFinished.Empty());
}

} // namespace
