/*
 * Exercises the test-ad network used in debug builds, from the checks that decide whether it
 * serves units to the buttons on its on-screen ad. A unit obtained from the network is shown as a
 * coroutine on the manager, its screen is found by path under the QVRManager object, and the
 * result arrives through the static AdDelegate::OnAdFinished event. Since that event is shared, a
 * test has to clear its handler before the variables it captured go away. A last test calls
 * VastAds_Core with no module present.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/Ads/Editor/AdNetwork_Editor.h"
#include "Core/Scripts/Core/Ads/Editor/EditorAdDelegate.h"
#include "Core/Scripts/Core/Modules/VastAds_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using EditorAds::AdNetwork_Editor;
using QVR::QVRManager;
using QVR::Ads::AdManager;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Ads::AdDelegateState;
using testing::ElementsAre;

namespace {

class EditorAdsTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        QVRManager::DetectEnvironment();
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        manager = &Engine::Resources::AddAsset<AdManager>("AdManager");
        network = &Engine::Resources::AddAsset<AdNetwork_Editor>("AdNetwork_Editor");
        // Both device settings allow ads, so a refusal below comes from what the test itself
        // leaves off or changes: the debug flag or the list of device forms.
        network->EnabledForDevice = true;
        network->EnableAdsForDeviceType = {QVRManager::DeviceFormType::Mobile};
    }

    // Shows the unit and presses `buttons` in one frame once the test ad is up.
    std::optional<bool> ShowAndPress(const std::shared_ptr<AdDelegate>& unit, std::vector<std::string> buttons)
    {
        std::optional<bool> finished;
        // The handler writes to a local variable through a reference, so it must be removed before
        // this method returns.
        AdDelegate::OnAdFinished.Subscribe([&finished](bool reward) { finished = reward; });
        host->StartCoroutine(unit->ShowAd());
        // Buttons are looked up by path and exist only once the screen is up; 3.1 s leave the unit
        // time for that.
        Seconds(3.1);
        EXPECT_EQ(unit->State(), AdDelegateState::Showing);
        // No frame passes between two presses, so both are registered before the unit's coroutine
        // can run again.
        for (const auto& button : buttons) {
            EXPECT_TRUE(Engine::UI::Press("QVRManager/Editor Test Ad/" + button)) << button;
        }
        Frames(2);
        EXPECT_EQ(Engine::UI::Find("QVRManager/Editor Test Ad"), nullptr) << "the test screen goes";
        AdDelegate::OnAdFinished.Clear();
        // Stays empty if no finish was reported. An empty optional equals neither true nor false,
        // so the callers' comparisons fail in that case too.
        return finished;
    }

    QVRManager* host = nullptr;
    AdManager* manager = nullptr;
    AdNetwork_Editor* network = nullptr;
};

TEST_F(EditorAdsTest, AReleaseBuildGetsNoTestUnits)
{
    network->Init(*manager);
    EXPECT_FALSE(network->CanShowAds());
    // In a release build Init does not even set the name. On an unlisted device form in a debug
    // build the name is set and only CanShowAds refuses.
    EXPECT_EQ(network->networkName, std::nullopt);
    EXPECT_EQ(network->CreateRewardedDelegate(nullptr), nullptr);
}

TEST_F(EditorAdsTest, ARewardedTestAdOffersBothButtonsAndPaysOnlyForGrantReward)
{
    Engine::Application::SetIsDebugBuild(true);
    network->Init(*manager);
    ASSERT_TRUE(network->CanShowAds());
    const auto unit = network->CreateRewardedDelegate(nullptr);
    ASSERT_TRUE(unit->IsReady());
    EXPECT_EQ(unit->adType, AdDelegate::AdType::rewarded) << "a rewarded test unit reports its own kind";
    EXPECT_EQ(network->CreateInterstitialDelegate(nullptr)->adType, AdDelegate::AdType::interstitial);

    std::optional<bool> closed;
    AdDelegate::OnAdFinished.Subscribe([&closed](bool reward) { closed = reward; });
    host->StartCoroutine(unit->ShowAd());
    Seconds(3.1);
    const auto* title = Engine::UI::Find("QVRManager/Editor Test Ad/Text");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Engine::Text>()->text(), "Showing  Rewarded Ad");
    EXPECT_NE(Engine::UI::Find("QVRManager/Editor Test Ad/Grant Reward"), nullptr);
    // The handler goes before Close is pressed. The two frames after the press let this screen
    // disappear, so the shows below cannot find its buttons under the same paths.
    AdDelegate::OnAdFinished.Clear();
    EXPECT_TRUE(Engine::UI::Press("QVRManager/Editor Test Ad/Close"));
    Frames(2);

    EXPECT_EQ(ShowAndPress(unit, {"Close"}), false);
    EXPECT_EQ(ShowAndPress(unit, {"Grant Reward"}), true);
    EXPECT_EQ(ShowAndPress(unit, {"Close", "Grant Reward"}), true) << "a press in the frame after Close still pays";
}

TEST_F(EditorAdsTest, AnUnlistedDeviceFormGetsNoTestUnits)
{
    Engine::Application::SetIsDebugBuild(true);
    network->EnableAdsForDeviceType = {QVRManager::DeviceFormType::TV};
    network->Init(*manager);
    EXPECT_FALSE(network->CanShowAds());
    EXPECT_EQ(network->networkName, "Editor");
}

// The TV video-ad base answers for a module nobody built.
TEST(VastAdsCore, WithoutAModuleEveryEntryPointIsSafe)
{
    using QVR::Core::Modules::VastAds_Core;
    // With no instance the queries answer false, and the two calls after them only have to return.
    // The final check shows that none of these calls created an instance.
    EXPECT_FALSE(VastAds_Core::CanShowAds("MainMenu"));
    EXPECT_FALSE(VastAds_Core::ShouldDisablePromos("MainMenu"));
    VastAds_Core::RegisterSceneLocation("MainMenu");
    VastAds_Core::ResumeAds();
    EXPECT_EQ(VastAds_Core::Instance(), nullptr);
}

} // namespace
