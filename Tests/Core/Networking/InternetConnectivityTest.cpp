/*
 * Runs the connectivity probe against a local HTTP server whose status, delay and reachability the
 * tests change. The first IsConnected call starts one routine on a QVRManager host, and later
 * calls only return the value of the last probe. When a probe ends, a changed value raises
 * OnChanged first, and then OnFirstCheckDone follows if that notice is still due. The tests
 * advance time in fixed frames and compare the recorded order of both events.
 */
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/QVRManager.h"

#include "Core/Networking/NetworkingFixture.h"

#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

using QVR::QVRManager;
using QVR::Core::Utils::InternetConnectivity;
using testing::ElementsAre;

// Frames of a quarter second: the probe's waits pass quickly while a probe in flight still gets
// many client steps before its 30 s limit.
constexpr float Step = 0.25f;

class InternetConnectivityTest : public Testing::NetworkingFixture {
protected:
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        Engine::HttpClient::SetPollWait(10);
        // The handler runs on the server's own thread, which is why the counters and switches are
        // atomic. The library also routes HEAD requests to Get handlers, so the method is checked
        // to count only probes.
        server.server().Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") {
                probes.fetch_add(1);
            }
            // Checked after counting, so a test can see that a probe has arrived even though its
            // answer is held back.
            if (hold.load()) {
                server.HoldResponse();
            }
            res.status = status.load();
        });
        StartServer();
        // Set once the server has started, so the address is that of a running server before the
        // first read can begin probing.
        InternetConnectivity::SetProbeAddress(server.Url("/"));
        Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            go.AddComponent<QVRManager>();
            return go;
        });
        // Both events write to one list, which is how the tests can check their order relative to
        // each other.
        InternetConnectivity::OnChanged.Subscribe(
            [this](bool v) { events.push_back(std::string("changed ") + (v ? "True" : "False")); });
        InternetConnectivity::OnFirstCheckDone.Subscribe(
            [this](bool v) { events.push_back(std::string("first ") + (v ? "True" : "False")); });
    }

    // Steps until `count` probes have reached the server and their outcome has been taken.
    bool StepUntilProbes(int count)
    {
        // count is the total since the test began, not a number of further probes. The limit of
        // 400 steps of 0.25 s is 100 seconds of game time, enough for several rounds.
        if (!StepUntil([&] { return probes.load() >= count; }, Step, 400)) {
            return false;
        }
        // The answer reaches the routine a few client steps after the server saw the request.
        return StepUntil([&] { return Engine::HttpClient::ActiveCount() == 0; }, Step, 400) && (Frames(1, Step), true);
    }

    std::atomic<int> probes{0};
    std::atomic<int> status{200};
    std::atomic<bool> hold{false};
    std::vector<std::string> events;
};

TEST_F(InternetConnectivityTest, TheFirstReadIsFalseThenTheFirstProbeRaisesChangedBeforeFirstCheckDone)
{
    // Nothing is known yet, so the answer is false, but this read also creates the host and starts
    // the routine.
    EXPECT_FALSE(InternetConnectivity::IsConnected());
    EXPECT_NE(Engine::World::FindObjectOfType<QVRManager>(), nullptr) << "the host was made to run the probe";
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(InternetConnectivity::IsConnected());
    }
    // Three frames of 0.25 s make 0.75 s, still short of the one-second wait.
    Frames(3, Step);
    EXPECT_EQ(probes.load(), 0) << "the first probe waits one second";

    ASSERT_TRUE(StepUntilProbes(1));
    EXPECT_TRUE(InternetConnectivity::IsConnected());
    EXPECT_TRUE(InternetConnectivity::IsFirstCheckDone);
    EXPECT_THAT(events, ElementsAre("changed True", "first True"));
    EXPECT_EQ(probes.load(), 1) << "many reads, one routine";
}

TEST_F(InternetConnectivityTest, OfflineFromTheStartRaisesOnlyFirstCheckDone)
{
    server.Stop();
    InternetConnectivity::IsConnected();
    // A stopped server cannot count probes, so the test waits for the event instead of using
    // StepUntilProbes.
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, Step, 400));
    EXPECT_FALSE(InternetConnectivity::IsConnected());
    // The cached value was false already, so a failed first probe is no change and raises only the
    // second event.
    EXPECT_THAT(events, ElementsAre("first False"));
    // Offline, the next probe follows a second after: still nothing to raise.
    Frames(40, Step);
    EXPECT_THAT(events, ElementsAre("first False"));
}

TEST_F(InternetConnectivityTest, OnlineItProbesElevenSecondsAfterThePreviousProbe)
{
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    const double firstDone = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return probes.load() >= 2; }, Step, 400));
    const double gap = Engine::Time::realtimeSinceStartup() - firstDone;
    // The expected 11 s are the ten of TimeToCheckInSeconds plus the one second that also comes
    // before the first probe. The range allows for quarter-second frames and for the time the
    // request takes.
    EXPECT_GE(gap, 10.5);
    EXPECT_LE(gap, 12.0);
    EXPECT_THAT(events, ElementsAre("changed True", "first True"));
}

TEST_F(InternetConnectivityTest, GoingOfflineIsNoticedByTheNextProbeAndRaisedOnce)
{
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    server.Stop();
    ASSERT_TRUE(StepUntil([&] { return !InternetConnectivity::IsConnected(); }, Step, 400));
    // Forty frames are ten seconds, in which the offline routine probes again about once a second;
    // none of those repeats may raise the event again.
    Frames(40, Step);
    EXPECT_THAT(events, ElementsAre("changed True", "first True", "changed False"));
}

TEST_F(InternetConnectivityTest, AnErrorStatusIsOfflineAndTheReturnIsNoticedWithinAboutASecond)
{
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    status = 503;
    // The server still answers, so it is the 503 alone that counts as offline.
    ASSERT_TRUE(StepUntil([&] { return !InternetConnectivity::IsConnected(); }, Step, 400));

    const int before = probes.load();
    status = 200;
    const double since = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return InternetConnectivity::IsConnected(); }, Step, 400));
    EXPECT_LE(Engine::Time::realtimeSinceStartup() - since, 3.0);
    // Two probes are allowed because one may already have been answered with 503 when the status
    // changes; the next one then gets 200.
    EXPECT_LE(probes.load() - before, 2);
    EXPECT_THAT(events, ElementsAre("changed True", "first True", "changed False", "changed True"));
}

TEST_F(InternetConnectivityTest, AProbeThatHangsIsCutOffAtThirtySecondsAndCountsAsOffline)
{
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    // Set only after the first probe has been answered, so it is the second one that hangs.
    hold = true;
    ASSERT_TRUE(StepUntil([&] { return probes.load() >= 2; }, Step, 400));
    const double sent = Engine::Time::realtimeSinceStartup();
    // One-second steps, with 60 allowed, reach well past the 30 s limit. The tolerance of 1.5 s
    // covers the coarser steps.
    ASSERT_TRUE(StepUntil([&] { return !InternetConnectivity::IsConnected(); }, 1.0f, 60));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - sent, 30.0, 1.5);
    EXPECT_THAT(events, ElementsAre("changed True", "first True", "changed False"));
}

TEST_F(InternetConnectivityTest, ProbingGoesOnWhileTheGameIsPaused)
{
    // With the scale at zero, scaled game time stands still, so the routine's waits must run on
    // real time for a probe to happen.
    Engine::Time::SetTimeScale(0.0f);
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    EXPECT_TRUE(InternetConnectivity::IsConnected());
}

TEST_F(InternetConnectivityTest, ForceCheckAnswersTheCachedValueAndReArmsOrDropsTheFirstCheckNotice)
{
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    events.clear();

    // Returns the cached true at once and makes the first-check notice due again. The next regular
    // probe finds the value unchanged, so it raises only "first True".
    EXPECT_TRUE(InternetConnectivity::ForceCheckInternetConnectivity(true));
    EXPECT_FALSE(InternetConnectivity::IsFirstCheckDone);
    EXPECT_EQ(probes.load(), 1) << "no extra probe";
    ASSERT_TRUE(StepUntilProbes(2));
    EXPECT_THAT(events, ElementsAre("first True"));

    EXPECT_TRUE(InternetConnectivity::ForceCheckInternetConnectivity(true));
    // Passing false withdraws the notice that the call before had made due, so the third probe
    // raises nothing.
    EXPECT_TRUE(InternetConnectivity::ForceCheckInternetConnectivity(false));
    ASSERT_TRUE(StepUntilProbes(3));
    EXPECT_THAT(events, ElementsAre("first True")) << "a dropped notice is not raised";
}

TEST_F(InternetConnectivityTest, AFirstCheckListenerThatForcesACheckDoesNotReArmIt)
{
    // The listener asks for the notice again while that same notice is being raised. If the
    // request took effect, the second probe would add another "first True".
    InternetConnectivity::OnFirstCheckDone.Subscribe(
        [](bool) { InternetConnectivity::ForceCheckInternetConnectivity(true); });
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    ASSERT_TRUE(StepUntilProbes(2));
    EXPECT_THAT(events, ElementsAre("changed True", "first True"));
}

TEST_F(InternetConnectivityTest, AListenerThatThrowsDoesNotStopTheProbing)
{
    // Subscribed after the fixture's own listener, so "changed True" is recorded before the throw.
    // The exception is logged, the first-check event is still raised, and probing goes on to
    // notice the stopped server.
    InternetConnectivity::OnChanged.Subscribe([](bool) { throw std::runtime_error("listener broke"); });
    InternetConnectivity::IsConnected();
    ASSERT_TRUE(StepUntilProbes(1));
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), testing::Contains(testing::HasSubstr("listener broke")));
    server.Stop();
    ASSERT_TRUE(StepUntil([&] { return !InternetConnectivity::IsConnected(); }, Step, 400));
    EXPECT_THAT(events, ElementsAre("changed True", "first True", "changed False"));
}

TEST_F(InternetConnectivityTest, WithoutAHostNothingStartsAndTheNextReadTriesAgain)
{
    // The reset also removes the QVRManager template from the setup, so the next read cannot
    // create a host. The probe address has to be set again as well.
    Engine::World::Reset();
    InternetConnectivity::SetProbeAddress(server.Url("/"));
    EXPECT_FALSE(InternetConnectivity::IsConnected());
    EXPECT_EQ(Engine::World::FindObjectOfType<QVRManager>(), nullptr);

    Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
    // The failed start must not be remembered: with a host now present, this read starts the
    // routine, but it still answers false until a probe has finished.
    EXPECT_FALSE(InternetConnectivity::IsConnected());
    ASSERT_TRUE(StepUntil([&] { return InternetConnectivity::IsConnected(); }, Step, 400));
    EXPECT_EQ(InternetConnectivity::ProbeAddress(), server.Url("/"));
}

// Reads constants only, so it needs neither the server nor the fixture. The rfind from position 0
// is a prefix test.
TEST(InternetConnectivityDefaultsTest, TheProductionProbeIsAnHttpsRoot)
{
    EXPECT_EQ(std::string(InternetConnectivity::DefaultProbeAddress).rfind("https://", 0), 0u);
    EXPECT_EQ(InternetConnectivity::TimeToCheckInSeconds, 10);
}

} // namespace
