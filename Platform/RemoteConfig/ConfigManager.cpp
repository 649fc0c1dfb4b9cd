/*
 * Queues configuration fetches and delivers their answers from a component's Update, so completion
 * follows the world's frames. FetchConfigs makes sure the dispatcher exists, takes the answer from
 * ConfigServer at once and stores it with the frame it is due; DeliverDue later applies it and
 * raises FetchCompleted. One function-local ManagerState holds the queue, the current
 * configuration and the status, and a world reset empties it.
 */
#include "Platform/RemoteConfig/ConfigManager.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"
#include "Platform/RemoteConfig/ConfigServer.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Engine::RemoteConfig {

namespace {

struct PendingFetch {
    std::int64_t dueFrame = 0;
    ConfigServer::Answer answer;
};

struct ManagerState {
    std::string environmentId;
    RuntimeConfig config;
    ConfigRequestStatus status = ConfigRequestStatus::None;
    std::deque<PendingFetch> pending;
    std::vector<std::string> fetchedEnvironments;
    Ref<Component> dispatcher;
};

ManagerState& State()
{
    static ManagerState state;
    return state;
}

// Runs during static initialization, so the hook is in place without any call from the program.
[[maybe_unused]] const bool resetHookRegistered = [] {
    World::AddResetHook([] { ConfigManager::Reset(); });
    return true;
}();

void DeliverDue()
{
    auto& state = State();
    // Only the front is tested, which keeps completion in sending order. A fetch due at frame 12
    // queued behind one due at frame 13 waits until 13.
    while (!state.pending.empty() && state.pending.front().dueFrame <= Time::frameCount()) {
        // The entry leaves the queue before listeners run, so one that calls FetchConfigs changes
        // the queue harmlessly; its new fetch is due at least one frame later and cannot prolong
        // this loop.
        PendingFetch fetch = std::move(state.pending.front());
        state.pending.pop_front();
        if (fetch.answer.config) {
            state.config = std::move(*fetch.answer.config);
        }
        // While others wait, requestStatus() stays Pending even though the listener's response
        // already says Success or Failed.
        state.status = state.pending.empty() ? fetch.answer.response.requestStatus : ConfigRequestStatus::Pending;
        ConfigManager::FetchCompleted.Invoke(fetch.answer.response);
    }
}

// Answers reach the program from the frame driver, as a device SDK posts them to the main loop.
class FetchDispatcher final : public Component {
protected:
    void Update() override { DeliverDue(); }
};

void EnsureDispatcher()
{
    auto& state = State();
    // The Ref reads empty once the host is destroyed, so the next fetch builds a new one.
    if (state.dispatcher) {
        return;
    }
    GameObject& host = GameObject::Create("RemoteConfigService");
    Object::DontDestroyOnLoad(&host);
    state.dispatcher = &host.AddComponent<FetchDispatcher>();
}

} // namespace

void ConfigManager::SetEnvironmentID(std::string environmentId) { State().environmentId = std::move(environmentId); }

std::string ConfigManager::EnvironmentID() { return State().environmentId; }

void ConfigManager::FetchConfigs(const Json& userAttributes, const Json& appAttributes)
{
    (void)userAttributes;
    (void)appAttributes;
    auto& state = State();
    EnsureDispatcher();
    state.fetchedEnvironments.push_back(state.environmentId);
    state.pending.push_back(
        PendingFetch{Time::frameCount() + ConfigServer::DelayFrames(), ConfigServer::Respond(state.environmentId)});
    state.status = ConfigRequestStatus::Pending;
}

// The reference is to the live configuration; a later successful fetch or Reset replaces its
// contents in place.
const RuntimeConfig& ConfigManager::appConfig() { return State().config; }

ConfigRequestStatus ConfigManager::requestStatus() { return State().status; }

int ConfigManager::FetchCount() { return static_cast<int>(State().fetchedEnvironments.size()); }

int ConfigManager::PendingFetches() { return static_cast<int>(State().pending.size()); }

std::vector<std::string> ConfigManager::FetchedEnvironments() { return State().fetchedEnvironments; }

void ConfigManager::Reset()
{
    FetchCompleted.Clear();
    State() = ManagerState{};
}

} // namespace Engine::RemoteConfig
