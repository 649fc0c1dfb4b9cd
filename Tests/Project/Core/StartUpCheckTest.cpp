/*
 * Drives the start-up check in quarter-second frames and watches the no-internet dialog, the
 * loading spinner and the manager's current screen. Without a server the first probe fails and the
 * dialog opens; with one, the answer follows a status that a test can change while the server
 * runs. A good probe is not enough to start: the main menu opens once remote configuration is
 * initialised too, unless Ok was pressed in the dialog.
 */
#include "Project/Support/ScreensFixture.h"

#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

using QVR::Core::Modules::RemoteConfig_Core;
using QVR::Core::Utils::InternetConnectivity;
using Testing::RemoteConfigFlag;

// Quarter-second frames: the probe's one-second cadence passes quickly.
constexpr float Step = 0.25f;

// Compared for equality with the dialog's text, so the spaces around the line breaks and the
// lower-case colour tags count.
const char* const NoInternetMessage = "Please \n <color=#e66501>turn on the internet</color> \nfor "
                                      "<color=#e66501>better experience</color> \nand "
                                      "<color=#e66501>latest content</color>.";

class StartUpCheck : public Testing::ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        Engine::HttpClient::SetPollWait(10);
    }

    // The probe address answers with `status`; without a server the engine's loopback-only client
    // refuses the default public address at once, which reads as offline.
    void ServeProbes()
    {
        server.server().Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") {
                probes.fetch_add(1);
            }
            // Read anew for every request, so a test can turn the connection off or on between two
            // probes.
            res.status = status.load();
        });
        StartServer();
        InternetConnectivity::SetProbeAddress(server.Url("/"));
    }

    // The dialog object, its pop-up and the title must agree; a dialog open under another title
    // does not count.
    bool ShowsNoInternet() const
    {
        return Engine::UI::IsVisible(dialog->gameObject()) && popUp->activeSelf() &&
               dialog->title->text() == "No Internet";
    }

    bool Started() const { return manager->CurrentScreen() == mainMenu; }

    // Atomic because httplib runs the handler on the server's own threads while the test body
    // writes the status.
    std::atomic<int> probes{0};
    std::atomic<int> status{200};
};

TEST_F(StartUpCheck, OfflineTheDialogShowsAfterTheFirstFailedProbeAndOkStartsAtOnceWithoutRemoteConfiguration)
{
    Frames(2, Step);
    EXPECT_TRUE(Engine::UI::IsVisible(*loadingIcon)) << "the spinner until the first probe has answered";
    EXPECT_FALSE(popUp->activeSelf());

    ASSERT_TRUE(StepUntil([&] { return ShowsNoInternet(); }, Step, 40));
    EXPECT_EQ(dialog->message->text(), NoInternetMessage);
    EXPECT_EQ(dialog->defaultBtnText->text(), "Ok");
    EXPECT_FALSE(ctaButton->gameObject().activeSelf());
    EXPECT_FALSE(loadingIcon->activeSelf());
    EXPECT_EQ(manager->CurrentScreen(), nullptr);

    // Ok ends the wait although no probe has succeeded; the next frame opens the main menu.
    ASSERT_TRUE(Engine::UI::Press(*okButton));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    Frame(Step);

    EXPECT_FALSE(RemoteConfig_Core::IsInitialized());
    EXPECT_TRUE(Started()) << "Ok skips the wait for remote configuration";
    EXPECT_FALSE(manager->continueWoInternet) << "cleared once the check has ended";
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(StartUpCheck, EveryFailedProbeShowsTheDialogAgainWhileTheCheckWaits)
{
    ASSERT_TRUE(StepUntil([&] { return ShowsNoInternet(); }, Step, 40));
    // Hiding the dialog is not the same as pressing Ok: the check goes on waiting, so the next
    // failed probe can open it again.
    manager->HideDialogBox();
    ASSERT_FALSE(ShowsNoInternet());

    EXPECT_TRUE(StepUntil([&] { return ShowsNoInternet(); }, Step, 12)) << "the next probe a second later refreshes it";
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
}

TEST_F(StartUpCheck, AProbeAlreadyAnsweredOfflineShowsTheDialogAtOnce)
{
    // Sets the report by hand instead of waiting for a probe; the connection still reads as
    // offline.
    InternetConnectivity::IsFirstCheckDone = true;
    Frames(2);
    EXPECT_TRUE(ShowsNoInternet());
}

TEST_F(StartUpCheck, TheConnectionComingBackClosesTheDialogThenTheCheckWaitsForRemoteConfiguration)
{
    // A server that answers 500 reads as offline too. The status is set before serving so that the
    // first probe already fails.
    status = 500;
    ServeProbes();
    ASSERT_TRUE(StepUntil([&] { return ShowsNoInternet(); }, Step, 200));

    status = 200;
    ASSERT_TRUE(StepUntil([&] { return !dialog->gameObject().activeSelf(); }, Step, 200));
    EXPECT_TRUE(InternetConnectivity::IsConnected());
    // Eight frames of 0.25 s are two seconds online without remote configuration, and the main
    // menu must stay closed throughout.
    Frames(8, Step);
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "the wait for remote configuration keeps the dialog closed";
    EXPECT_TRUE(loadingIcon->activeSelf()) << "its spinner is set, for when the dialog shows";
    EXPECT_EQ(manager->CurrentScreen(), nullptr);

    RemoteConfigFlag::SetIsInitialized(true);
    Frame(Step);
    EXPECT_TRUE(Started());
    EXPECT_TRUE(InternetConnectivity::IsFirstCheckDone) << "the check stops re-arming the probe report";
}

TEST_F(StartUpCheck, OnlineTheSpinnerStaysUntilRemoteConfigurationIsInitialised)
{
    ServeProbes();
    ASSERT_TRUE(StepUntil([&] { return InternetConnectivity::IsConnected(); }, Step, 200));
    Frames(4, Step);
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_FALSE(ShowsNoInternet());

    // The connection was already up, so this flag is the last condition and one frame is enough to
    // start.
    RemoteConfigFlag::SetIsInitialized(true);
    Frame(Step);
    EXPECT_TRUE(Started());
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(StartUpCheck, TheHighlightColourIsLowerCasedInTheMessage)
{
    // Capitals go in and lower case must come out: #FF5E00 becomes #ff5e00 in the tag.
    manager->dialogBoxHighlightColor = "#FF5E00";
    InternetConnectivity::IsFirstCheckDone = true;
    Frames(2);
    EXPECT_THAT(dialog->message->text(), testing::HasSubstr("<color=#ff5e00>turn on the internet</color>"));
}

} // namespace
