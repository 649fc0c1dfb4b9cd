/*
 * Steps an AdDelegateMultiplexer through its loading loop and checks which unit loads at what
 * time. The units here take one second to load and two to show, so the expected moments are sums
 * of those times and the loop's own pauses. A QVRManager has to exist before anything loads,
 * because the units start their load coroutines on its instance. Results are read from the load
 * counters, the waterfall's state and the ad lines in the log.
 */
#include "Support/EngineFixture.h"

#include "Core/Ads/AdsTestSupport.h"

#include "Core/Scripts/Core/Ads/Multiplexer/AdDelegateMultiplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using QVR::QVRManager;
using QVR::Ads::AdDelegateMultiplexer;
using QVR::Ads::AdManager;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Ads::AdDelegateState;
using QVR::Core::Logging::QVLog;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A unit whose loads take a second and fill as the test says.
class TimedUnit : public AdDelegate {
public:
    explicit TimedUnit(std::string name) : AdDelegate("Default", name) { network = std::move(name); }
    bool fills = false;
    bool loaded = false;
    int loads = 0;

    bool IsReady() override { return loaded; }
    void LoadAd() override
    {
        ++loads;
        // Loading is set before the coroutine starts, so it already holds when LoadAd returns;
        // Loaded or Free follows a second later.
        SetState(AdDelegateState::Loading);
        QVRManager::Instance()->StartCoroutine(Load());
    }
    Engine::Routine Load()
    {
        co_await Engine::WaitForSecondsRealtime(1.0);
        // fills is read when the wait ends, so a value changed during that second still decides
        // this load.
        loaded = fills;
        SetState(fills ? AdDelegateState::Loaded : AdDelegateState::Free);
    }
    Engine::Routine ShowAd() override
    {
        TriggerAdStarted();
        co_await Engine::WaitForSecondsRealtime(2.0);
        loaded = false;
        TriggerAdFinished(false);
    }
};

class WaterfallTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        QVLog::SetContextMask(68 | QVLog::FlagAds);
        Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& m : log.Messages()) {
            if (m.rfind("[Ads] AdManager >> ", 0) == 0) {
                // The prefix matched above is 19 characters long; only the text after it is kept.
                lines.push_back(m.substr(19));
            }
        }
        return lines;
    }
};

TEST_F(WaterfallTest, AFailingUnitIsRetriedEveryTenSecondsAndTheStateFollowsTheUnits)
{
    auto unit = std::make_shared<TimedUnit>("a");
    AdDelegateMultiplexer waterfall(AdManager::Type::Interstitial, {unit, nullptr});
    ASSERT_EQ(waterfall.adDelegates.size(), 1u) << "null units are dropped";
    waterfall.LoadAd();
    waterfall.LoadAd();
    // No try is left in a new cycle (no unit sets a cache limit): the first walk skips all and waits.
    Seconds(1.0);
    EXPECT_THAT(Lines(), ElementsAre("One cycle complete", "Recache in the same cycle"));
    EXPECT_EQ(unit->loads, 0);
    // This brings the time to 10.5 s. The load began after the 10 s pause and lasts until about 11
    // s, so the unit is still Loading.
    Seconds(9.5);
    EXPECT_EQ(unit->loads, 1) << "one loop however often LoadAd is called";
    EXPECT_EQ(waterfall.State(), AdDelegateState::Loading);
    // At 21.5 s the first load has failed at about 11 s and the next pause has ended at about 21
    // s. The second load is still running, which is why the log shows no second failure.
    Seconds(11.0);
    EXPECT_EQ(unit->loads, 2);
    EXPECT_THAT(Lines(),
                ElementsAre("One cycle complete", "Recache in the same cycle", "Loading ad : a for placement Default",
                            "Ad Loading failed : a for placement Default", "One cycle complete",
                            "Recache in the same cycle", "Loading ad : a for placement Default"));
}

TEST_F(WaterfallTest, AReadyUnitIsCheckedEveryThirtySecondsAndShowingOneEveryFive)
{
    auto first = std::make_shared<TimedUnit>("first");
    auto second = std::make_shared<TimedUnit>("second");
    second->fills = true;
    AdDelegateMultiplexer waterfall(AdManager::Type::Rewarded, {first, second});
    waterfall.LoadAd();
    // The units are tried in list order: first starts at about 10 s and fails at 11 s, then second
    // fills at 12 s, one second before the checks.
    Seconds(13.0);
    EXPECT_TRUE(waterfall.IsReady());
    EXPECT_EQ(waterfall.State(), AdDelegateState::Loaded);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(second->loads, 1);
    Seconds(60.0);
    EXPECT_EQ(second->loads, 1) << "nothing loads while an ad is ready";

    QVRManager::Instance()->StartCoroutine(waterfall.ShowAd());
    Frame();
    EXPECT_EQ(waterfall.State(), AdDelegateState::Showing);
    EXPECT_TRUE(waterfall.Holds(*second));
    Seconds(3.0);
    EXPECT_EQ(waterfall.State(), AdDelegateState::Free);
    // After the show: at most 30 s to the next check, an empty new cycle, then 10 s to the next walk.
    Seconds(45.0);
    // The 30 s, the 10 s and the one-second failure of first add up to 41 s, which the 45 s cover.
    EXPECT_EQ(second->loads, 2);
}

TEST_F(WaterfallTest, AnEmptyWaterfallSaysSoAndStopLoadingEndsTheLoop)
{
    AdDelegateMultiplexer empty(AdManager::Type::Rewarded, {});
    empty.LoadAd();
    EXPECT_THAT(Lines(), ElementsAre("No Waterfall for Rewarded Ads terminating download"));

    auto unit = std::make_shared<TimedUnit>("a");
    AdDelegateMultiplexer waterfall(AdManager::Type::Interstitial, {unit});
    waterfall.LoadAd();
    waterfall.StopLoading();
    // Thirty seconds go well past the 10 s after which a running loop would have loaded the unit.
    Seconds(30.0);
    EXPECT_EQ(unit->loads, 0);
    EXPECT_FALSE(waterfall.IsCaching());
}

} // namespace
