/*
 * Checks when coroutines on a component run, pause and end. The tests start a routine on the
 * fixture's host, step frames by hand and compare the strings it wrote to a vector with those due
 * by then. Some strings carry the frame number, so a wait that ends a frame early or late shows
 * up. A routine runs up to its first wait inside StartCoroutine, which is why tick counts are one
 * ahead of the frames stepped.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Time.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Host : public Component {};

class Routines : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        hostRef = &GameObject::Create("host").AddComponent<Host>();
    }
    // Filled in SetUp and dereferenced by host(), so host() may be called only while the object is
    // alive.
    Ref<Host> hostRef;
    Host& host() { return *hostRef; }
    std::vector<std::string> steps;
};

// Counts the frames a routine spends in a wait.
Routine CountFrames(std::vector<std::string>& out, double seconds, bool realTime)
{
    // The coroutine keeps out as a reference, so the vector must live for as long as the routine
    // can be resumed.
    out.push_back("start:" + std::to_string(Time::frameCount()));
    if (realTime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    out.push_back("end:" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, FirstSegmentRunsInsideStart)
{
    host().StartCoroutine(CountFrames(steps, 1.0, false));
    EXPECT_EQ(steps, (std::vector<std::string>{"start:0"}));
}

TEST_F(Routines, TenthOfASecondAtSixtyFramesIsSixFrames)
{
    // 0.1 s at 60 frames a second is 6 frames: after 5 only the start entry exists, and the sixth
    // writes the end.
    host().StartCoroutine(CountFrames(steps, 0.1, false));
    Frames(5);
    EXPECT_EQ(steps.size(), 1u);
    Frame();
    EXPECT_EQ(steps.back(), "end:6");
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZeroButRealWaitRunsOn)
{
    std::vector<std::string> real;
    host().StartCoroutine(CountFrames(steps, 0.5, false));
    host().StartCoroutine(CountFrames(real, 0.5, true));
    // Both waits need 30 frames. The real one ends at frame 30 despite time scale 0; the scaled
    // one has gathered nothing by frame 60 and ends 30 frames later, at 90.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(real.back(), "end:30");
    Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(steps.back(), "end:90");
}

Routine Inner(std::vector<std::string>& out)
{
    out.push_back("inner.begin");
    co_await WaitForSeconds(0.05);
    out.push_back("inner.end:" + std::to_string(Time::frameCount()));
}

Routine Outer(std::vector<std::string>& out)
{
    out.push_back("outer.begin");
    // The inner routine starts at once, and this one resumes in the frame where it ends, so
    // inner.end and outer.after both carry frame 3.
    co_await Inner(out);
    out.push_back("outer.after:" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    out.push_back("outer.end:" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, NestedRoutineRunsToItsEndWithItsOwnWaits)
{
    host().StartCoroutine(Outer(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    Frames(5);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end:3", "outer.after:3", "outer.end:4"}));
}

Routine UntilFlag(std::vector<std::string>& out, const bool& flag)
{
    // The flag is read through a reference on each test, so the caller can change it between
    // frames.
    co_await WaitUntil([&flag] { return flag; });
    out.push_back("passed:" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, WaitUntilIsTestedOncePerFrame)
{
    bool flag = false;
    host().StartCoroutine(UntilFlag(steps, flag));
    Frames(3);
    EXPECT_TRUE(steps.empty());
    flag = true;
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"passed:4"}));
}

Routine Forever(std::vector<std::string>& out)
{
    for (;;) {
        out.push_back("tick");
        co_await NextFrame{};
    }
}

TEST_F(Routines, StopOneStopAllAndDeactivationEndRoutines)
{
    std::vector<std::string> a;
    std::vector<std::string> b;
    const RoutineHandle first = host().StartCoroutine(Forever(a));
    host().StartCoroutine(Forever(b));
    Frame();
    // By now a holds two ticks, one from the start and one from frame 1. Only b ticks in frame 2
    // and reaches three.
    host().StopCoroutine(first);
    Frame();
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_FALSE(host().IsRoutineRunning(first));

    host().gameObject().SetActive(false);
    host().gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(b.size(), 3u) << "deactivation ends the routine for good";

    // The start itself writes the third tick to a, and stopping before the next frame keeps it
    // there.
    host().StartCoroutine(Forever(a));
    host().StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(a.size(), 3u);
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutines)
{
    host().StartCoroutine(Forever(steps));
    Object::Destroy(&host().gameObject());
    Frames(3);
    EXPECT_EQ(steps.size(), 2u) << "it still runs in the frame of the destroy";
}

TEST_F(Routines, DisablingTheComponentAloneKeepsItsRoutines)
{
    host().StartCoroutine(Forever(steps));
    host().SetEnabled(false);
    Frames(2);
    EXPECT_EQ(steps.size(), 3u);
}

Routine Throws(std::vector<std::string>& out)
{
    out.push_back("before");
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(Routines, ExceptionEndsThatRoutineOnly)
{
    std::vector<std::string> other;
    host().StartCoroutine(Throws(steps));
    host().StartCoroutine(Forever(other));
    // Frame 1 resumes the first routine and it throws. The other one still ticks in that frame and
    // the two after it: 1 + 3 = 4.
    Frames(3);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
    EXPECT_EQ(other.size(), 4u);
}

TEST_F(Routines, StartOnInactiveObjectIsRefused)
{
    host().gameObject().SetActive(false);
    // The refusal comes before the first segment runs, so steps stays empty and the returned
    // handle tests as false.
    EXPECT_FALSE(host().StartCoroutine(Forever(steps)));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

Routine StopsItself(Host& host, std::vector<std::string>& out)
{
    out.push_back("one");
    co_await NextFrame{};
    // The running segment is not cut off: "two" is still written, and the stop shows at the next
    // wait, which never resumes.
    host.StopAllCoroutines();
    out.push_back("two");
    co_await NextFrame{};
    out.push_back("three");
}

TEST_F(Routines, ARoutineMayStopItselfMidSegment)
{
    host().StartCoroutine(StopsItself(host(), steps));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
}

} // namespace
