// A world reset stands for a new process: the state each layer lists goes back to what a fresh
// process holds, and the game's layers go before the framework's, which go before the engine's.
#include "Support/EngineFixture.h"

#include "Content/GameState.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "CrossPromotions/Scripts/PromotionManager.h"
#include "Project/Scripts/Core/LevelManager.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::TextForm;

// One piece of process-wide state: change moves it off its fresh value and read gives it as text,
// so that switches, numbers, counts and names all go through one test body. Lambdas without
// captures convert to these plain function pointers.
struct StateCase {
    const char* name;
    void (*change)();
    std::string (*read)();
};

// A new entry needs a change that leads away from the fresh value, or its test stops before the
// reset.
const StateCase Cases[] = {
    // Read a frame later, so that a key still queued shows too.
    {"EngineInput", [] { Engine::InputSim::PressKey(Engine::KeyCode::Space); },
     [] {
         Engine::World::Step(1.0f / 60.0f);
         return TextForm::Bool(Engine::Input::GetKey(Engine::KeyCode::Space));
     }},
    {"EngineTimeScale", [] { Engine::Time::SetTimeScale(0.25f); },
     [] { return TextForm::Float(Engine::Time::timeScale()); }},
    {"EngineReachability",
     [] { Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable); },
     [] { return TextForm::Bool(Engine::Reachability::IsOffline()); }},
    {"FrameworkLogMask", [] { QVR::Core::Logging::QVLog::SetContextMask(0x7f); },
     [] { return std::to_string(QVR::Core::Logging::QVLog::ContextMask.load()); }},
    {"FrameworkCrossPromotions", [] { QVR::Core::Modules::CrossPromotions_Core::Enabled = false; },
     [] { return TextForm::Bool(QVR::Core::Modules::CrossPromotions_Core::Enabled); }},
    {"AdNetwork", [] { QVR::Ads::Helium::AdNetwork_Helium::IsInitialized = true; },
     [] { return TextForm::Bool(QVR::Ads::Helium::AdNetwork_Helium::IsInitialized); }},
    {"PromotionLocation", [] { QVR::CrossPromotions::PromotionManager::CurrentSceneLocation = "Home"; },
     [] { return QVR::CrossPromotions::PromotionManager::CurrentSceneLocation.value_or("none"); }},
    {"GameLevelEvents", [] { LevelManager::OnLevelComplete.Subscribe([] {}); },
     [] { return std::to_string(LevelManager::OnLevelComplete.Count()); }},
};

// GoogleTest finds this by the argument's type and prints a case by its name instead of its raw
// bytes.
void PrintTo(const StateCase& state, std::ostream* out) { *out << state.name; }

// The fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProcessStateReset : public Testing::EngineFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ProcessStateReset, PutsBackWhatAFreshProcessHolds)
{
    const StateCase& state = GetParam();
    // Read from the running process instead of written here as a constant, so the case need not
    // know the start value.
    const std::string fresh = state.read();
    state.change();
    // Without this, a change that did nothing would let the test pass with no reset at all.
    ASSERT_NE(state.read(), fresh);

    Engine::World::Reset();

    EXPECT_EQ(state.read(), fresh);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Entries, ProcessStateReset, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// Where the first and the last entry of a layer stand in the reset order.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

Span SpanOf(const std::vector<std::string>& order, const std::string& layer)
{
    // An entry starts with its layer's name, a colon and a space. With the colon in the match, a
    // layer whose name begins another layer's name does not take the other's entries.
    const auto starts = [&layer](const std::string& entry) { return entry.rfind(layer + ": ", 0) == 0; };
    const auto first = std::find_if(order.begin(), order.end(), starts);
    const auto last = std::find_if(order.rbegin(), order.rend(), starts);
    EXPECT_NE(first, order.end()) << layer << " resets nothing";
    // Turns the reverse iterator into a forward index: in an order of 10 whose layer fills places
    // 2 to 4, rend() - last is 5, and one less is 4.
    return {static_cast<std::size_t>(first - order.begin()), static_cast<std::size_t>(order.rend() - last - 1)};
}

TEST(GameProcessState, EveryLayerResetsBeforeTheLayersItSitsOn)
{
    const std::vector<std::string> order = Engine::ProcessState::Order();
    std::vector<const Engine::ProcessState::Layer*> layers = Content::GameState().sitsOn;
    // The list grows while it is walked, so it goes by index: push_back may move the elements and
    // would break the iterators of a range-for. Each layer found below is added once, even when
    // several sit on it.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const auto* below : layers[i]->sitsOn) {
            // The upper layer's last entry must come before the lower one's first, so the two may
            // not interleave.
            EXPECT_LT(SpanOf(order, layers[i]->name).last, SpanOf(order, below->name).first)
                << layers[i]->name << " sits on " << below->name;
            if (std::find(layers.begin(), layers.end(), below) == layers.end()) {
                layers.push_back(below);
            }
        }
    }
    EXPECT_EQ(order.back().rfind("Platform: ", 0), 0u);
}

} // namespace
