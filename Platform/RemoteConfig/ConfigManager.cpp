/*
 * Queues remote configuration requests and hands out their answers on later frames. FetchConfigs
 * gets the answer from ConfigServer immediately but holds it back with a due frame. A component's
 * Update then delivers what is due: configuration first, then status, then the event, so
 * subscribers already see the new values. All of it shares one static state without locks.
 */
#include "Platform/RemoteConfig/ConfigManager.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/RemoteConfig/ConfigServer.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Engine::RemoteConfig {

namespace {

struct PendingFetch {
    // Absolute frame number: a request at frame 100 with a delay of 3 is due at 103.
    std::int64_t dueFrame = 0;
    ConfigServer::Answer answer;
};

struct ManagerState {
    std::string environmentId;
    RuntimeConfig config;
    ConfigRequestStatus status = ConfigRequestStatus::None;
    std::deque<PendingFetch> pending;
    std::vector<std::string> fetchedEnvironments;
    // Reads empty once the component is destroyed, which makes the next fetch create a new host.
    Ref<Component> dispatcher;
};

ManagerState& Fetches()
{
    static ManagerState state;
    return state;
}

void DeliverDue()
{
    auto& state = Fetches();
    // Only the front is tested, so answers keep request order: one due at 103 behind one due at
    // 105 waits until 105.
    while (!state.pending.empty() && state.pending.front().dueFrame <= Time::frameCount()) {
        // Taken off the queue before the event, since a subscriber may call FetchConfigs or Reset
        // and change the queue.
        PendingFetch fetch = std::move(state.pending.front());
        state.pending.pop_front();
        // An answer without a configuration leaves the previous one in place.
        if (fetch.answer.config) {
            state.config = std::move(*fetch.answer.config);
        }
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
    auto& state = Fetches();
    if (state.dispatcher) {
        return;
    }
    GameObject& host = GameObject::Create("RemoteConfigService");
    Object::DontDestroyOnLoad(&host);
    state.dispatcher = &host.AddComponent<FetchDispatcher>();
}

} // namespace

void ConfigManager::SetEnvironmentID(std::string environmentId) { Fetches().environmentId = std::move(environmentId); }

std::string ConfigManager::EnvironmentID() { return Fetches().environmentId; }

void ConfigManager::FetchConfigs(const Json& userAttributes, const Json& appAttributes)
{
    (void)userAttributes;
    (void)appAttributes;
    auto& state = Fetches();
    EnsureDispatcher();
    state.fetchedEnvironments.push_back(state.environmentId);
    // The environment is read now; a later SetEnvironmentID does not affect queued requests.
    state.pending.push_back(
        PendingFetch{Time::frameCount() + ConfigServer::DelayFrames(), ConfigServer::Respond(state.environmentId)});
    state.status = ConfigRequestStatus::Pending;
}

const RuntimeConfig& ConfigManager::appConfig() { return Fetches().config; }

ConfigRequestStatus ConfigManager::requestStatus() { return Fetches().status; }

int ConfigManager::FetchCount() { return static_cast<int>(Fetches().fetchedEnvironments.size()); }

int ConfigManager::PendingFetches() { return static_cast<int>(Fetches().pending.size()); }

std::vector<std::string> ConfigManager::FetchedEnvironments() { return Fetches().fetchedEnvironments; }

void ConfigManager::Reset()
{
    // Subscribers must register again afterwards, and fetches still queued never raise the event.
    FetchCompleted.Clear();
    Fetches() = ManagerState{};
}

} // namespace Engine::RemoteConfig
