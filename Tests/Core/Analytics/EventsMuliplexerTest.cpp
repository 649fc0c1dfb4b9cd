/*
 * Tests how the event multiplexer passes each event on to its registered listeners: in order of
 * registration, with the caller's own objects, and without letting one listener's failure reach
 * the others or the sender. The hub is a global shared by all tests, while the two recording
 * listeners are made afresh for each. A listener's fail hook gets the operation's name on each
 * event, and the tests use it to throw, to note the order or to register another listener in
 * mid-event.
 */
#include "Support/EngineFixture.h"

#include "RecordingListener.h"

#include "Core/Scripts/Core/Analytics/DefaultAnalyticsEventHandler.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using HubTest::RecordingListener;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Analytics::EventsMuliplexer;
using QVR::Core::Analytics::IAdEvents;
using QVR::Core::Analytics::ParameterMap;
using QVR::Core::Logging::QVLog;
using testing::ElementsAre;

namespace {

class EventsMuliplexerTest : public Testing::EngineFixture {
protected:
    EventsMuliplexer& hub = EventsMuliplexer::Instance;
    RecordingListener first;
    RecordingListener second;
};

TEST_F(EventsMuliplexerTest, EventsBeforeRegistrationAreLostAndLaterOnesReachEveryListenerInOrder)
{
    std::vector<std::string> order;
    // The hooks do not throw here; they just note who was called. Registering second before first
    // shows that the order comes from registration and not from the fixture's members.
    first.fail = [&order](const std::string&) { order.push_back("first"); };
    second.fail = [&order](const std::string&) { order.push_back("second"); };

    // Nobody is registered yet. Had this event been kept for later, each listener would show two
    // calls below.
    hub.Log("player_die", ParameterMap{{"spot", "gameplay"}});
    EventsMuliplexer::RegisterListener(second);
    EventsMuliplexer::RegisterListener(first);
    hub.Log("player_die", ParameterMap{{"spot", "gameplay"}});

    EXPECT_THAT(first.calls, ElementsAre("Log(player_die {spot=gameplay})"));
    EXPECT_THAT(second.calls, ElementsAre("Log(player_die {spot=gameplay})"));
    EXPECT_THAT(order, ElementsAre("second", "first"));
}

TEST_F(EventsMuliplexerTest, FailingListenerDoesNotStopTheNextOneOrReachTheSender)
{
    first.fail = [](const std::string& operation) {
        if (operation == "Completed") {
            throw std::runtime_error("adapter broke");
        }
    };
    EventsMuliplexer::RegisterListener(first);
    EventsMuliplexer::RegisterListener(second);

    EXPECT_NO_THROW(hub.Completed("Level_3", 1200));
    // Throws an int, which a handler for std::exception alone would let through.
    first.fail = [](const std::string&) { throw 42; };
    EXPECT_NO_THROW(hub.Failed("Level_4", 7));

    // The hook runs before the call is recorded, so a listener that throws has nothing in its
    // list.
    EXPECT_TRUE(first.calls.empty());
    EXPECT_THAT(second.calls, ElementsAre("Completed(Level_3 1200)", "Failed(Level_4 7)"));
    // The failures are swallowed without a log entry.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventsMuliplexerTest, EveryOperationReachesTheSameOperationWithTheSameObjects)
{
    EventsMuliplexer::RegisterListener(first);
    const ParameterMap map{{"level", "Level_2"}};
    IAdEvents::AdBidDetails ad(AdDelegate::AdType::rewarded, "id-7", "Revive", "Helium");

    // One entry for each operation and overload, in the order of the expected list below. A new
    // operation needs a line in both places.
    const std::vector<std::function<void()>> sends{
        [&] { hub.Log("boot"); },
        [&] { hub.Log("first_launch", map); },
        [&] { hub.Requested(ad); },
        [&] { hub.Loaded(ad); },
        [&] { hub.Shown(ad); },
        [&] { hub.Clicked(ad); },
        [&] { hub.RewardGranted(ad); },
        [&] { hub.LoadFailed(ad); },
        [&] { hub.ShowFailed(ad); },
        [&] { hub.RecordImpression(map); },
        [&] { hub.Started("Level_1", 0); },
        [&] { hub.Started("Level_1", map); },
        [&] { hub.Completed("Level_1", 10); },
        [&] { hub.Completed("Level_1", map); },
        [&] { hub.Failed("Level_1", 20); },
        [&] { hub.Failed("Level_1", map); },
        [&] { hub.Sink(4, "gem", "currency", map); },
        [&] { hub.Source(150, "coin", "currency", map); },
        [&] { hub.LogCritical("c", map); },
        [&] { hub.LogDebug("d", map); },
        [&] { hub.LogError("e", map); },
        [&] { hub.LogWarning("w", map); },
        [&] { hub.LogInfo("i", map); },
    };
    for (const auto& send : sends) {
        send();
    }

    const std::string m = "{level=Level_2}";
    // The recorder's text for the ad has its own order, with the type after the three strings. The
    // final "unknown" was not passed to the constructor above.
    const std::string d = "Revive/id-7/Helium/rewarded/unknown";
    EXPECT_THAT(first.calls,
                ElementsAre("Log(boot)", "Log(first_launch " + m + ")", "Requested(" + d + ")", "Loaded(" + d + ")",
                            "Shown(" + d + ")", "Clicked(" + d + ")", "RewardGranted(" + d + ")",
                            "LoadFailed(" + d + ")", "ShowFailed(" + d + ")", "RecordImpression(" + m + ")",
                            "Started(Level_1 0)", "Started(Level_1 " + m + ")", "Completed(Level_1 10)",
                            "Completed(Level_1 " + m + ")", "Failed(Level_1 20)", "Failed(Level_1 " + m + ")",
                            "Sink(4 gem currency " + m + ")", "Source(150 coin currency " + m + ")",
                            "LogCritical(c " + m + ")", "LogDebug(d " + m + ")", "LogError(e " + m + ")",
                            "LogWarning(w " + m + ")", "LogInfo(i " + m + ")"));
    // Compares addresses, so a copy made on the way would fail. Calls without a map or ad record
    // null.
    for (const void* object : first.received) {
        EXPECT_TRUE(object == nullptr || object == &map || object == &ad);
    }
    // The loop above would also pass if only nulls had been recorded, so two entries are pinned
    // down: index 1 is the first_launch call and index 2 is Requested.
    EXPECT_EQ(first.received[1], &map);
    EXPECT_EQ(first.received[2], &ad);
}

TEST_F(EventsMuliplexerTest, TwiceRegisteredListenerHearsTwiceUntilOneUnregister)
{
    // Registrations are not merged. Level_1 is heard twice, and one unregister takes away a single
    // entry, so Level_2 is heard once.
    EventsMuliplexer::RegisterListener(first);
    EventsMuliplexer::RegisterListener(first);
    hub.Started("Level_1", 0);
    EventsMuliplexer::UnregisterListener(first);
    hub.Started("Level_2", 0);

    EXPECT_THAT(first.calls, ElementsAre("Started(Level_1 0)", "Started(Level_1 0)", "Started(Level_2 0)"));
}

TEST_F(EventsMuliplexerTest, RegistrationIsLoggedOnTheAnalyticsChannelOnlyWhileItIsOn)
{
    EventsMuliplexer::RegisterListener(first);
    // The Analytics flag is not yet set in the mask, so the first registration leaves no entry,
    // and none is added later when the channel is turned on.
    EXPECT_TRUE(log.Entries().empty());

    QVLog::SetContextMask(QVLog::FlagAnalytics);
    EventsMuliplexer::RegisterListener(second);
    EXPECT_THAT(log.Messages(), ElementsAre("[Analytics] Registered listener: HubTest::RecordingListener"));
}

TEST_F(EventsMuliplexerTest, UnregisteringAStrangerStillLogsAndChangesNothing)
{
    QVLog::SetContextMask(QVLog::FlagAnalytics);
    EventsMuliplexer::RegisterListener(first);
    // Removes the line about registering first, so that what follows comes from the unregister
    // call alone.
    log.Clear();

    EventsMuliplexer::UnregisterListener(QVR::Core::Analytics::DefaultAnalyticsEventHandler::Instance);

    EXPECT_THAT(log.Messages(),
                ElementsAre("[Analytics] Unregistered listener: QVR::Core::Analytics::DefaultAnalyticsEventHandler"));
    // The count and the event after it show that the registered listener was left in place.
    EXPECT_EQ(EventsMuliplexer::ListenerCount(), 1u);
    hub.Log("still");
    EXPECT_THAT(first.calls, ElementsAre("Log(still)"));
}

TEST_F(EventsMuliplexerTest, ListenerAddedDuringAnEventHearsOnlyTheNextOne)
{
    first.fail = [this](const std::string&) {
        // During "two" the hook runs before second has recorded anything, so its list is still
        // empty then. It is the listener count, by now 2, that prevents another registration.
        if (second.calls.empty() && EventsMuliplexer::ListenerCount() == 1) {
            EventsMuliplexer::RegisterListener(second);
        }
    };
    EventsMuliplexer::RegisterListener(first);

    hub.Log("one");
    hub.Log("two");

    // The event under way keeps to the listeners it started with, so "one" does not reach the
    // newcomer.
    EXPECT_THAT(second.calls, ElementsAre("Log(two)"));
}

TEST_F(EventsMuliplexerTest, WorldResetForgetsTheListeners)
{
    EventsMuliplexer::RegisterListener(first);
    // The listener list is cleared along with the world, so registrations do not survive a reset.
    Engine::World::Reset();
    hub.Log("after reset");
    EXPECT_EQ(EventsMuliplexer::ListenerCount(), 0u);
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(EventsMuliplexerTest, DefaultHandlerIgnoresEverything)
{
    auto& ignoring = QVR::Core::Analytics::DefaultAnalyticsEventHandler::Instance;
    // Registered first, so the event has to get past this handler before it reaches the recording
    // one.
    EventsMuliplexer::RegisterListener(ignoring);
    EventsMuliplexer::RegisterListener(first);
    EXPECT_NO_THROW(hub.Log("first_launch", ParameterMap{{"runtime", "Android"}}));
    EXPECT_THAT(first.calls, ElementsAre("Log(first_launch {runtime=Android})"));
}

} // namespace
