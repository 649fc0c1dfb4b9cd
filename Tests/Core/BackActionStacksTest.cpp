#include "Support/EngineFixture.h"

#include "Core/Scripts/BackActionStacks.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"

#include "Platform/Engine/World.h"

#include <stdexcept>
#include <string>
#include <vector>

using QVR::BackActionStacks;
using QVR::Handler;

namespace {

class BackActionStacksTest : public Testing::EngineFixture {
protected:
    // A handler that records its run and sets the flags it is given.
    void PushRecorder(const std::string& id, bool keepAlive = false, bool passForward = false)
    {
        // The id and flags are captured by value because the callback runs after this function has
        // returned. The fixture itself is captured by pointer, so that each run lands in `ran`.
        BackActionStacks::Push(id, [this, id, keepAlive, passForward](Handler& handler) {
            ran.push_back(id);
            handler.KeepAlive = keepAlive;
            handler.PassForward = passForward;
        });
    }

    using Ids = std::vector<std::string>;
    Ids ran;
};

TEST_F(BackActionStacksTest, EmptyStackIgnoresTheBackKey)
{
    EXPECT_NO_THROW(BackActionStacks::OnBackAction());
    EXPECT_TRUE(BackActionStacks::GetStackIds().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BackActionStacksTest, NewestHandlerAnswersAndLeavesUnlessItKeepsAlive)
{
    PushRecorder("A");
    PushRecorder("B");
    // Ids are listed newest first, which is also the order in which a press visits them.
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"B", "A"}));

    BackActionStacks::OnBackAction();
    EXPECT_EQ(ran, (Ids{"B"}));
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"A"}));

    BackActionStacks::OnBackAction();
    EXPECT_EQ(ran, (Ids{"B", "A"}));
    EXPECT_TRUE(BackActionStacks::GetStackIds().empty());
}

TEST_F(BackActionStacksTest, PassForwardReachesTheNextHandlerAndKeepAliveStays)
{
    PushRecorder("A");
    // Keeps alive and passes forward. One press therefore runs B and then A; A sets neither flag,
    // so it leaves and only B remains.
    PushRecorder("B", true, true);

    BackActionStacks::OnBackAction();

    EXPECT_EQ(ran, (Ids{"B", "A"}));
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"B"}));
}

TEST_F(BackActionStacksTest, FlagsAreClearedBeforeEveryRun)
{
    int runs = 0;
    BackActionStacks::Push("once", [&runs](Handler& handler) {
        // The first run asks to stay and the second sets nothing. Had the flag survived from the
        // first run, the handler would still be on the stack after the second press.
        if (++runs == 1) {
            handler.KeepAlive = true;
        }
    });

    BackActionStacks::OnBackAction();
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"once"}));
    BackActionStacks::OnBackAction();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(BackActionStacks::GetStackIds().empty());
}

TEST_F(BackActionStacksTest, PushingAnExistingIdMovesItToTheFrontWithTheNewCallback)
{
    PushRecorder("A");
    PushRecorder("B");
    // Uses the callback form that takes no handler, so it can set no flags and leaves after one
    // run. The old "A" callback is replaced, not kept beside the new one.
    BackActionStacks::Push("A", [this] { ran.push_back("A2"); });

    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"A", "B"}));
    BackActionStacks::OnBackAction();
    EXPECT_EQ(ran, (Ids{"A2"}));
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"B"}));
}

TEST_F(BackActionStacksTest, PopRemovesOnlyThatId)
{
    PushRecorder("A");
    PushRecorder("B");
    BackActionStacks::Pop("A");
    // Popping an unknown id does nothing.
    BackActionStacks::Pop("missing");
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"B"}));
}

TEST_F(BackActionStacksTest, ChangesMadeByACallbackDoNotChangeThePressBeingWalked)
{
    PushRecorder("A");
    BackActionStacks::Push("B", [this](Handler& handler) {
        ran.push_back("B");
        handler.PassForward = true;
        // A press walks the handlers that were present when it began. A still runs although it has
        // just been popped, and C waits for the next press although it is now at the front.
        BackActionStacks::Pop("A");
        BackActionStacks::Push("C", [this] { ran.push_back("C"); });
    });

    BackActionStacks::OnBackAction();

    EXPECT_EQ(ran, (Ids{"B", "A"}));
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"C"}));
}

TEST_F(BackActionStacksTest, ConsentDialogOnScreenSwallowsTheBackKey)
{
    PushRecorder("A");
    QVR::Core::Modules::ProxyAnalytics_Core::IsDialogBoxShowing = true;

    BackActionStacks::OnBackAction();

    EXPECT_TRUE(ran.empty());
    // The press is dropped whole: no handler runs and none is removed, so A can still answer once
    // the dialog has gone.
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"A"}));
}

TEST_F(BackActionStacksTest, AThrowingCallbackIsLoggedAndRemovedAndTheNextPressReachesTheRest)
{
    PushRecorder("A");
    BackActionStacks::Push("B", [](Handler& handler) {
        handler.PassForward = true;
        throw std::runtime_error("broken handler");
    });

    EXPECT_NO_THROW(BackActionStacks::OnBackAction());

    EXPECT_TRUE(ran.empty()) << "the press ends at the failing handler";
    EXPECT_EQ(BackActionStacks::GetStackIds(), (Ids{"A"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "BackActionStacks: the handler \"B\" failed and was removed from the stack"));
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);

    BackActionStacks::OnBackAction();
    EXPECT_EQ(ran, (Ids{"A"}));
}

TEST_F(BackActionStacksTest, WorldResetEmptiesTheStack)
{
    PushRecorder("A");
    Engine::World::Reset();
    EXPECT_TRUE(BackActionStacks::GetStackIds().empty());
}

} // namespace
