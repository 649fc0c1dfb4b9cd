/*
 * Records analytics calls in memory and hands the stored callbacks their answers on request. The
 * tracking and start-up calls build a Record and pass it through Accept, which stores it or throws
 * the requested failure; only then do they change anything else. All state sits in one object
 * behind one mutex, which is released before a callback runs.
 */
#include "Platform/Analytics/AnalyticsSdk.h"

#include <mutex>
#include <stdexcept>

namespace Engine::Analytics {

namespace {

// The mutex guards all the other fields, so each access has to hold it.
struct SdkState {
    std::mutex mutex;
    std::vector<AnalyticsSdk::Record> records;
    // Event names wait here until ReportEventsImmediately moves them to sent.
    std::vector<std::string> unsent;
    std::vector<std::string> sent;
    // Zero makes Initialize answer at once with code 0; an empty value holds the answer back.
    std::optional<int> initAnswer = 0;
    std::optional<std::string> failure;
    AnalyticsSdk::AttributionCallback attributionCallback;
    AnalyticsSdk::InitCompletedCallback initCompletedCallback;
    bool initialized = false;
};

SdkState& Sdk()
{
    static SdkState state;
    return state;
}

// Records one call under the lock, or throws the failure a test asked for.
void Accept(AnalyticsSdk::Record record)
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    // Checked before recording, so a failed call leaves no record, and its caller stops before
    // touching other state.
    if (state.failure) {
        throw std::runtime_error(*state.failure);
    }
    state.records.push_back(std::move(record));
}

AnalyticsSdk::Record Make(AnalyticsSdk::Record::Kind kind, std::string name = {})
{
    AnalyticsSdk::Record record;
    record.kind = kind;
    record.name = std::move(name);
    return record;
}

} // namespace

void AnalyticsSdk::PreInitialize(const std::string& appKey) { Accept(Make(Record::Kind::PreInitialize, appKey)); }

// Records the call, stores both callbacks, then delivers the init answer if one is set.
// IsInitialized is already true when the callback runs.
void AnalyticsSdk::Initialize(const std::string& appKey, Settings settings, RemoteConfigSettings remoteConfig)
{
    Record record = Make(Record::Kind::Initialize, appKey);
    record.settings = settings;
    record.remoteConfig = std::move(remoteConfig);
    Accept(std::move(record));
    std::optional<int> answer;
    {
        auto& state = Sdk();
        std::lock_guard lock(state.mutex);
        state.initialized = true;
        state.attributionCallback = settings.attributionCallback;
        state.initCompletedCallback = settings.initCompletedCallback;
        answer = state.initAnswer;
    }
    if (answer) {
        CompleteInitialization(*answer);
    }
}

void AnalyticsSdk::TrackEvent(const std::string& name, const SdkMap& parameters)
{
    Record record = Make(Record::Kind::TrackEvent, name);
    record.parameters = parameters;
    Accept(std::move(record));
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    state.unsent.push_back(name);
}

void AnalyticsSdk::ReportEventsImmediately()
{
    Accept(Make(Record::Kind::ReportImmediately));
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    // Appends in tracking order: after tracking a and b and reporting, sent holds a and b, and a
    // later c stays out until the next report.
    state.sent.insert(state.sent.end(), state.unsent.begin(), state.unsent.end());
    state.unsent.clear();
}

void AnalyticsSdk::TrackAdClick(const AdClick& click)
{
    Record record = Make(Record::Kind::TrackAdClick);
    record.click = click;
    Accept(std::move(record));
}

void AnalyticsSdk::TrackAdImpression(const AdImpression& impression)
{
    Record record = Make(Record::Kind::TrackAdImpression);
    record.impression = impression;
    Accept(std::move(record));
}

void AnalyticsSdk::SetInitAnswer(std::optional<int> code)
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    state.initAnswer = code;
}

// Copies the callback under the lock and runs it after release, so it may call the SDK itself, for
// example to track an event. The callback stays stored and can be delivered again.
bool AnalyticsSdk::CompleteInitialization(int code)
{
    InitCompletedCallback callback;
    {
        auto& state = Sdk();
        std::lock_guard lock(state.mutex);
        callback = state.initCompletedCallback;
    }
    if (!callback) {
        return false;
    }
    callback(code);
    return true;
}

bool AnalyticsSdk::DeliverAttribution(int code, const SdkMap& attribution)
{
    AttributionCallback callback;
    {
        auto& state = Sdk();
        std::lock_guard lock(state.mutex);
        callback = state.attributionCallback;
    }
    if (!callback) {
        return false;
    }
    callback(code, attribution);
    return true;
}

// Affects the calls that go through Accept; the test controls and the readers keep working.
void AnalyticsSdk::FailCalls(std::optional<std::string> message)
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    state.failure = std::move(message);
}

// Returns a copy taken under the lock, so later calls do not change what the caller holds.
std::vector<AnalyticsSdk::Record> AnalyticsSdk::Records()
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    return state.records;
}

std::vector<std::string> AnalyticsSdk::SentEventNames()
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    return state.sent;
}

bool AnalyticsSdk::IsInitialized()
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    return state.initialized;
}

// Fields are cleared one by one because the mutex cannot be assigned, so a new field needs its own
// line here. The init answer goes back to 0, not to empty.
void AnalyticsSdk::Reset()
{
    auto& state = Sdk();
    std::lock_guard lock(state.mutex);
    state.records.clear();
    state.unsent.clear();
    state.sent.clear();
    state.initAnswer = 0;
    state.failure.reset();
    state.attributionCallback = nullptr;
    state.initCompletedCallback = nullptr;
    state.initialized = false;
}

} // namespace Engine::Analytics
