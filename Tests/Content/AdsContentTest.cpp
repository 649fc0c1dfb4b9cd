/*
 * Plays the real Home scene in a debug build, where ads appear as the panel "QVRManager/Editor
 * Test Ad", and follows what ads do to a run, the wallet and the menu. SetUp waits for the ads to
 * load, DieAhead takes a moving runner to the SaveMe screen, and from there a test either presses
 * WatchAd or lets the countdown run out. Waits are mostly followed by an assertion on the same
 * condition, so a wait that ran out stops the test there.
 */
#include "Content/Support/ContentPlayFixture.h"

#include "Core/Scripts/Core/Ads/BannerDelegate.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/QVRManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"

#include "Platform/Ads/AdsSdk.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

using Engine::Ads::AdsSdk;
using QVR::Core::Ads::BannerDelegate;
using QVR::Core::Modules::Ads_Core;

namespace {

// The home scene with the ads module of the content: test ads of a debug build, the SDK's banner.
class AdsContent : public Testing::ContentPlayFixture {
protected:
    void SetUp() override
    {
        // The save state and the debug flag are set before BootHome, so the home scene starts with
        // both in place.
        ContentPlayFixture::SetUp();
        ReturningPlayer();
        Engine::Application::SetIsDebugBuild(true);
        BootHome();
        PlayUntil([] { return Ads_Core::IsRewardedAdReady() && Ads_Core::Interstitial != nullptr; }, 10.0);
        ASSERT_TRUE(Ads_Core::IsRewardedAdReady());
    }

    ScreenManager& Screens() const { return *ScreenManager::Instance(); }
    Player& Runner() const { return *Player::Instance(); }
    bool On(BaseScreen* screen) const { return Screens().CurrentScreen() == screen; }
    static bool TestAdUp()
    {
        // A missing panel counts as no ad, so this can be polled before the first ad. Rewarded and
        // interstitial ads share the panel; the Grant Reward button tells them apart.
        const Engine::GameObject* panel = Engine::UI::Find("QVRManager/Editor Test Ad");
        return panel != nullptr && panel->activeInHierarchy();
    }

    // A barrier across the centre lane just ahead of the runner.
    void DieAhead()
    {
        Engine::GameObject& barrier = Engine::GameObject::Create("Barrier");
        barrier.SetTag("Obstacle");
        // Placed relative to the runner, at x 0, so the runner must still be in the centre lane.
        // The box reaches 0.6 to each side and from the ground up to 2.0.
        barrier.transform().SetPosition({0.0f, 0.0f, Runner().Position().z + 15.0f});
        auto& box = barrier.AddComponent<Engine::BoxCollider>();
        box.SetCenter({0.0f, 1.0f, 0.0f});
        box.SetSize({1.2f, 2.0f, 0.5f});
        // Added last, when the tag, the position and the box are already set.
        barrier.AddComponent<StaticObstacle>();
        PlayUntil([this] { return Runner().IsDead(); }, 5.0);
        ASSERT_TRUE(Runner().IsDead());
        PlayUntil([this] { return On(BaseScreen::SaveMe()); }, 3.0);
        ASSERT_TRUE(On(BaseScreen::SaveMe()));
    }
};

TEST_F(AdsContent, ADeathPaidByARewardedAdRevivesTheRunner)
{
    StartRun(GameMode::Endless, 0);
    PlayUntil([this] { return Runner().Position().z > 5.0f; }, 2.0);
    DieAhead();
    ASSERT_TRUE(Engine::UI::Press("UI/Screens/SaveMe/WatchAd"));
    PlayUntil(TestAdUp, 3.5);
    ASSERT_TRUE(TestAdUp());
    ASSERT_TRUE(Engine::UI::Press("QVRManager/Editor Test Ad/Grant Reward"));
    PlayUntil([this] { return On(BaseScreen::Gameplay()); }, 3.0);
    EXPECT_TRUE(On(BaseScreen::Gameplay()));
    EXPECT_FALSE(TestAdUp());
    EXPECT_FALSE(Runner().IsDead());
    // The revive goes on with the same run; it does not end the level and start another.
    EXPECT_TRUE(LevelManager::Instance()->IsLevelPlaying());
}

TEST_F(AdsContent, AfterARunTheInterstitialShowsAndTheDoubleRewardDoublesTheCoinsOnce)
{
    StartRun(GameMode::Level, 1);
    // With no coins the doubling checks would pass without any reward, since twice 0 is still 0.
    PlayUntil([this] { return Runner().Inventory().coins > 0; }, 20.0);
    ASSERT_GT(Runner().Inventory().coins, 0);
    DieAhead();
    // The countdown runs out: the run stops, is paid, and the interstitial follows.
    PlayUntil(TestAdUp, 10.0);
    ASSERT_TRUE(TestAdUp());
    EXPECT_EQ(Engine::UI::Find("QVRManager/Editor Test Ad/Grant Reward"), nullptr) << "an interstitial has no reward";
    ASSERT_TRUE(Engine::UI::Press("QVRManager/Editor Test Ad/Close"));
    PlayUntil([this] { return On(BaseScreen::LevelFailed()); }, 5.0);
    ASSERT_TRUE(On(BaseScreen::LevelFailed()));
    PlayUntil([] { return !TestAdUp(); }, 1.0);

    // Both totals are read after the run was paid, so the wallet already holds the run's coins
    // once. With 7 run coins and 107 in the wallet, the reward must give 14 and 114.
    const int runCoins = Runner().Inventory().coins;
    const int walletCoins = PlayerData::Inventory().coins;
    ASSERT_TRUE(Engine::UI::Press("UI/Screens/LevelFailed/MainPanel/DoubleReward"));
    PlayUntil(TestAdUp, 3.5);
    ASSERT_TRUE(Engine::UI::Press("QVRManager/Editor Test Ad/Grant Reward"));
    PlayUntil([] { return !TestAdUp(); }, 1.0);
    // The extra frames leave time for a second payment to show in the totals.
    Frames(5);
    EXPECT_EQ(Runner().Inventory().coins, 2 * runCoins);
    EXPECT_EQ(PlayerData::Inventory().coins, walletCoins + runCoins);
    EXPECT_FALSE(Engine::UI::IsVisible(*Engine::UI::Find("UI/Screens/LevelFailed/MainPanel/DoubleReward")))
        << "paid once: the offer goes";
}

TEST_F(AdsContent, TheBannerShowsOnTheMainMenuOnlyAndTheTutorialRunGetsNoInterstitial)
{
    AdsSdk::SetDefaultBanner(AdsSdk::BannerScript{});
    // The menu registered its location before the banner unit existed: coming back shows it.
    QVR::QVRManager::RegisterSceneLocation("MainMenu");
    PlayUntil([] { return !AdsSdk::BannersOnScreen().empty(); }, 3.0);
    ASSERT_EQ(AdsSdk::BannersOnScreen().size(), 1u);
    EXPECT_EQ(AdsSdk::BannersOnScreen()[0].location, Engine::Ads::ScreenLocation::BottomCenter);

    // The flag is cleared after the menu check and before the run starts, so the run counts as a
    // tutorial run.
    PlayerData::SetIsTutorialComplete(false);
    StartRun(GameMode::Endless, 0);
    EXPECT_THAT(AdsSdk::BannersOnScreen(), testing::IsEmpty()) << "no banner over the run";
    EXPECT_EQ(BannerDelegate::ActiveBanner(), nullptr);
    PlayUntil([this] { return Runner().Position().z > 5.0f; }, 2.0);
    DieAhead();
    PlayUntil([this] { return On(BaseScreen::EndlessLevelOver()); }, 10.0);
    // Absence can only be checked after waiting: an interstitial that came late would still be on
    // screen here.
    Frames(240);
    EXPECT_FALSE(TestAdUp()) << "no interstitial before the tutorial is done";
}

} // namespace
