/*
 * Checks the order in which layers of process-wide state are reset, and what happens when an entry
 * throws or the layers form a ring. Each entry appends its layer's name to a shared list, so after
 * Use picks a top layer and Reset runs, the list shows who went and when. These tests replace the
 * layers in use, so the fixture puts the suite's own back afterwards.
 */
#include "Support/SuiteState.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/ProcessState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::LogType;
using Layer = Engine::ProcessState::Layer;

std::vector<std::string> resets;

void Record(const char* name) { resets.emplace_back(name); }

// Small layers that only record that they went: a game on two modules over a framework over a base.
const Layer Base{"Base", {{"clock", [] { Record("Base"); }}}, {}};
const Layer Framework{"Framework", {{"host", [] { Record("Framework"); }}}, {&Base}};
// The throwing entry comes first, so that cache shows whether the rest of the same layer still
// runs.
const Layer Network{"Network",
                    {{"throws", [] { throw std::runtime_error("socket still open"); }},
                     {"cache", [] { Record("Network"); }}},
                    {&Framework}};
const Layer Module{"Module", {{"handles", [] { Record("Module"); }}}, {&Framework}};
// Names the framework first, yet its module sits on it and so goes before it.
const Layer Game{"Game", {{"managers", [] { Record("Game"); }}}, {&Framework, &Module, &Network}};

class ProcessStateTest : public ::testing::Test {
protected:
    void SetUp() override { resets.clear(); }
    // The suite's own layers go back for the tests after this one.
    void TearDown() override { Engine::ProcessState::Use(Testing::SuiteState()); }

    Engine::LogCapture log;
};

TEST_F(ProcessStateTest, ALayerResetsAfterEveryLayerThatSitsOnIt)
{
    Engine::ProcessState::Use(Game);
    Engine::ProcessState::Reset();

    // Framework is reached from three layers but goes once, after the last of them.
    EXPECT_EQ(resets, (std::vector<std::string>{"Game", "Module", "Network", "Framework", "Base"}));
    EXPECT_EQ(Engine::ProcessState::Order(),
              (std::vector<std::string>{"Game: managers", "Module: handles", "Network: throws", "Network: cache",
                                        "Framework: host", "Base: clock"}));
}

TEST_F(ProcessStateTest, AnEntryThatThrowsIsLoggedByNameAndTheRestStillReset)
{
    Engine::ProcessState::Use(Network);
    Engine::ProcessState::Reset();

    EXPECT_EQ(log.Messages(LogType::Exception),
              (std::vector<std::string>{"socket still open (in reset of Network: throws)"}));
    EXPECT_EQ(resets, (std::vector<std::string>{"Network", "Framework", "Base"}));
}

TEST_F(ProcessStateTest, LayersThatSitOnEachOtherKeepTheOrderThereWas)
{
    Engine::ProcessState::Use(Module);
    static Layer first{"First", {{"one", [] { Record("First"); }}}, {}};
    static const Layer second{"Second", {{"two", [] { Record("Second"); }}}, {&first}};
    // The ring can be closed only once second exists, which is why first is not const.
    first.sitsOn = {&second};

    Engine::ProcessState::Use(second);
    Engine::ProcessState::Reset();

    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"ProcessState: the layers under Second sit on each other in a ring"}));
    // Use turned the ring down, so Reset still ran the layers chosen before it, those under
    // Module.
    EXPECT_EQ(resets, (std::vector<std::string>{"Module", "Framework", "Base"}));
}

} // namespace
