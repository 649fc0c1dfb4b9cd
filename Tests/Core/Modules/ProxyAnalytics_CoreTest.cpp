#include "Support/EngineFixture.h"

#include "Core/Scripts/BackActionStacks.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <filesystem>
#include <string>
#include <vector>

using Engine::PlayerPrefs;
using QVR::QVRManager;
using QVR::Core::Modules::ProxyAnalytics_Core;
using QVR::Core::UI::AsyncOperationUI;

namespace {

class FakeProxy : public ProxyAnalytics_Core {
public:
    bool peer = true;
    int dialogFrames = 2;
    // Longer than the overlay's five seconds, so the opt-out is still running when the overlay
    // goes.
    double optOutSeconds = 8.0;
    std::vector<std::string> calls;

protected:
    void OnLoad() override { SetInstance(this); }
    Engine::Routine OnShowDialogboxAsync(std::string agreeText, std::string disagreeText) override
    {
        calls.push_back("dialog " + agreeText + "/" + disagreeText);
        for (int i = 0; i < dialogFrames; ++i) {
            co_await Engine::NextFrame{};
        }
        calls.push_back("dialog closed");
    }
    Engine::Routine OnPeerOptOutAsync() override
    {
        calls.push_back("opt out");
        // Waits in real time, so it still completes when the test sets the time scale to zero.
        co_await Engine::WaitForSecondsRealtime(optOutSeconds);
        calls.push_back("opted out");
    }
    bool IsActivePeer_() override { return peer; }
};

class ProxyAnalytics_CoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Registered before Instance() is called, since the test creates no manager itself and the
        // host is built from this template.
        Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            go.AddComponent<QVRManager>();
            return go;
        });
        host = QVRManager::Instance();
        ProxyAnalytics_Core::OnConsentBoxVisible.Subscribe([this] { events.push_back("visible"); });
        ProxyAnalytics_Core::OnConsentBoxHidden.Subscribe([this] { events.push_back("hidden"); });
    }

    QVRManager* host = nullptr;
    std::vector<std::string> events;
};

TEST_F(ProxyAnalytics_CoreTest, WithoutModuleTheDeviceIsNoPeerAndNoDialogShows)
{
    // Starts from 2 so that either a reset or an unwanted increase of the count would show.
    PlayerPrefs::SetInt(ProxyAnalytics_Core::ConsentShowCountKey, 2);

    EXPECT_EQ(ProxyAnalytics_Core::Instance(), nullptr);
    EXPECT_FALSE(ProxyAnalytics_Core::IsActivePeer());
    EXPECT_FALSE(ProxyAnalytics_Core::IsEnabled());
    EXPECT_FALSE(ProxyAnalytics_Core::OverrideTitle());
    EXPECT_EQ(ProxyAnalytics_Core::CurrentCountryCode, std::nullopt);

    const auto dialog = host->StartCoroutine(ProxyAnalytics_Core::ShowDialogBoxAsync("Agree", "Disagree"));
    const auto optOut = host->StartCoroutine(ProxyAnalytics_Core::PeerOptOutAsync());
    // With no module neither routine waits for a frame, so both are over when StartCoroutine
    // returns.
    EXPECT_FALSE(host->IsRoutineRunning(dialog));
    EXPECT_FALSE(host->IsRoutineRunning(optOut));
    EXPECT_EQ(ProxyAnalytics_Core::ConsentShowCount(), 2);
    EXPECT_FALSE(ProxyAnalytics_Core::IsDialogBoxShowing);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AsyncOperationUI::Current(), nullptr);
}

TEST_F(ProxyAnalytics_CoreTest, ActivePeerNeedsAnEnabledModuleThatSaysSo)
{
    auto& module = Engine::Resources::AddAsset<FakeProxy>("ProxyAnalytics");
    EXPECT_TRUE(ProxyAnalytics_Core::IsActivePeer());
    EXPECT_TRUE(ProxyAnalytics_Core::OverrideTitle());

    module.peer = false;
    EXPECT_FALSE(ProxyAnalytics_Core::IsActivePeer());
    // Put back to true so that the next false can come only from isEnabled.
    module.peer = true;
    module.isEnabled = false;
    EXPECT_FALSE(ProxyAnalytics_Core::IsActivePeer());
    EXPECT_FALSE(ProxyAnalytics_Core::IsEnabled());
    module.overrideTitle = false;
    EXPECT_FALSE(ProxyAnalytics_Core::OverrideTitle());
}

TEST_F(ProxyAnalytics_CoreTest, ConsentDialogRunsInsideTheOverlayAndHoldsTheBackKey)
{
    auto& module = Engine::Resources::AddAsset<FakeProxy>("ProxyAnalytics");
    bool backRan = false;
    // Pushed before the dialog opens, so it is the action a back press would reach if the dialog
    // did not hold the key.
    QVR::BackActionStacks::Push("panel", [&backRan] { backRan = true; });

    const auto dialog = host->StartCoroutine(ProxyAnalytics_Core::ShowDialogBoxAsync("Agree", "Disagree"));
    EXPECT_EQ(events, std::vector<std::string>{"visible"});
    EXPECT_TRUE(ProxyAnalytics_Core::IsDialogBoxShowing);
    // The count goes up as soon as the box is announced, a frame before the module's own dialog
    // starts.
    EXPECT_EQ(ProxyAnalytics_Core::ConsentShowCount(), 1);
    PlayerPrefs::Load(); // the count was flushed
    EXPECT_EQ(ProxyAnalytics_Core::ConsentShowCount(), 1);
    EXPECT_TRUE(module.calls.empty());

    Frame(); // the dialog starts inside the overlay, parented to the host
    EXPECT_EQ(module.calls, std::vector<std::string>{"dialog Agree/Disagree"});
    ASSERT_NE(AsyncOperationUI::Current(), nullptr);
    EXPECT_EQ(AsyncOperationUI::Current()->transform().parent(), &host->transform());
    EXPECT_TRUE(AsyncOperationUI::Current()->IsShowing());
    QVR::BackActionStacks::OnBackAction();
    // The press is swallowed while the dialog is up, and the panel's action stays on the stack for
    // later.
    EXPECT_FALSE(backRan);

    Frames(2); // the module's dialog ends
    EXPECT_EQ(module.calls.back(), "dialog closed");
    // The module's routine has ended but the box still counts as showing. The dialog began on
    // frame 1, its two waits ended on frame 3, and hiding follows on frame 4.
    EXPECT_TRUE(ProxyAnalytics_Core::IsDialogBoxShowing);

    Frame(); // one frame later the box is hidden, and so is the overlay
    EXPECT_EQ(events, (std::vector<std::string>{"visible", "hidden"}));
    EXPECT_FALSE(ProxyAnalytics_Core::IsDialogBoxShowing);
    EXPECT_FALSE(host->IsRoutineRunning(dialog));
    EXPECT_FALSE(AsyncOperationUI::Current()->IsShowing());
    // The same line is logged when the dialog ends by itself, so it does not prove that a time
    // limit ran out.
    EXPECT_EQ(log.Messages(Engine::LogType::Log), std::vector<std::string>{"Time's up"});

    QVR::BackActionStacks::OnBackAction();
    // The panel's action survived the dialog and runs now that the key is free again.
    EXPECT_TRUE(backRan);
}

TEST_F(ProxyAnalytics_CoreTest, ADialogRoutineStoppedEarlyGivesTheBackKeyBack)
{
    auto& module = Engine::Resources::AddAsset<FakeProxy>("ProxyAnalytics");
    module.dialogFrames = 100;
    bool backRan = false;
    QVR::BackActionStacks::Push("panel", [&backRan] { backRan = true; });
    const auto dialog = host->StartCoroutine(ProxyAnalytics_Core::ShowDialogBoxAsync("Agree", "Disagree"));
    Frames(2);
    ASSERT_TRUE(ProxyAnalytics_Core::IsDialogBoxShowing);

    host->StopCoroutine(dialog);
    Frame(); // the stopped routine is let go in the frame's routine step
    EXPECT_FALSE(ProxyAnalytics_Core::IsDialogBoxShowing);
    QVR::BackActionStacks::OnBackAction();
    EXPECT_TRUE(backRan);
}

TEST_F(ProxyAnalytics_CoreTest, OptOutOverlayGoesAfterFiveRealSecondsButTheOptOutRunsOn)
{
    auto& module = Engine::Resources::AddAsset<FakeProxy>("ProxyAnalytics");
    // Stops game time, so a limit measured in scaled time would never be reached and the overlay
    // would stay up.
    Engine::Time::SetTimeScale(0.0f);

    const auto optOut = host->StartCoroutine(ProxyAnalytics_Core::PeerOptOutAsync());
    // Unlike the dialog, the opt-out starts inside the StartCoroutine call, with no frame in
    // between.
    EXPECT_EQ(module.calls, std::vector<std::string>{"opt out"});

    Seconds(4.9);
    EXPECT_TRUE(AsyncOperationUI::Current()->IsShowing());
    // Brings the total to 5.1 seconds, past the overlay's limit of five but short of the eight the
    // opt-out takes.
    Seconds(0.2);
    EXPECT_FALSE(AsyncOperationUI::Current()->IsShowing());
    EXPECT_EQ(log.Messages(Engine::LogType::Log), std::vector<std::string>{"Time's up"});
    EXPECT_TRUE(host->IsRoutineRunning(optOut));

    // Now at 8.1 seconds, just past the opt-out's own wait of 8.0.
    Seconds(3.0);
    EXPECT_EQ(module.calls.back(), "opted out");
    EXPECT_FALSE(host->IsRoutineRunning(optOut));
    // Still one line: the end of the opt-out does not log the message a second time.
    EXPECT_EQ(log.Messages(Engine::LogType::Log), std::vector<std::string>{"Time's up"});
}

TEST_F(ProxyAnalytics_CoreTest, OptInStatusIsRaisedAsGiven)
{
    std::vector<bool> statuses;
    ProxyAnalytics_Core::OnProxyOptInStatus.Subscribe([&](bool status) { statuses.push_back(status); });
    // No module is loaded, so raising the status does not depend on one.
    ProxyAnalytics_Core::ProxyOptInStatus(true);
    ProxyAnalytics_Core::ProxyOptInStatus(false);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

} // namespace
