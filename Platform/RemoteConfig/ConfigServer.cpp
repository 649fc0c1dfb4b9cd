/*
 * Builds the answer to each fetch from one script state, which the setters write and Respond reads
 * under a single mutex. Respond takes the first scripted entry that applies and otherwise reads
 * the file afresh. Each path ends in Succeed or Fail, so a config is present exactly when the
 * status is Success.
 */
#include "Platform/RemoteConfig/ConfigServer.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Engine::RemoteConfig {

namespace {

struct ServerState {
    std::optional<std::string> failure;
    std::optional<Json> values;
    std::map<std::string, Json> valuesByEnvironment;
    int delayFrames = ConfigServer::DefaultDelayFrames;
};

std::mutex& StateMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The returned reference is to shared state, so a caller holds StateMutex for as long as it uses
// it.
ServerState& Scripted()
{
    static ServerState state;
    return state;
}

Json RequireObject(Json values)
{
    if (!values.is_object()) {
        throw std::invalid_argument("remote configuration values must be a JSON object");
    }
    return values;
}

ConfigServer::Answer Succeed(Json values)
{
    return {ConfigResponse{ConfigRequestStatus::Success, ""}, RuntimeConfig(std::move(values))};
}

// The nullopt differs from an empty configuration: a success with no keys replaces what was
// fetched before, a failure does not.
ConfigServer::Answer Fail(std::string error)
{
    return {ConfigResponse{ConfigRequestStatus::Failed, std::move(error)}, std::nullopt};
}

ConfigServer::Answer FromFile()
{
    const std::string path = ConfigServer::FilePath();
    // With an error code, exists() does not throw; a path that cannot be examined yields false and
    // is answered like a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Debug::Log("Remote config: no file at " + path + ", the fetch has no keys");
        return Succeed(Json::object());
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that exists but cannot be opened leaves failbit set without eofbit, and ends here.
    if (!in.good() && !in.eof()) {
        const std::string error = "Remote config: " + path + " could not be read, the fetch has no keys";
        Debug::LogError(error);
        return Fail(error);
    }
    std::string parseError;
    Json values = ParseJson(text.str(), &parseError);
    if (values.is_discarded()) {
        const std::string error =
            "Remote config: " + path + " is not valid JSON (" + parseError + "), the fetch has no keys";
        Debug::LogError(error);
        return Fail(error);
    }
    if (!values.is_object()) {
        const std::string error = "Remote config: " + path + " does not hold a JSON object, the fetch has no keys";
        Debug::LogError(error);
        return Fail(error);
    }
    return Succeed(std::move(values));
}

} // namespace

// The frame delay survives this call; Reset restores it as well.
void ConfigServer::ServeFile()
{
    std::lock_guard lock(StateMutex());
    auto& state = Scripted();
    state.failure.reset();
    state.values.reset();
    state.valuesByEnvironment.clear();
}

void ConfigServer::ServeValues(Json values)
{
    // Checked before the lock is taken and anything is stored, so a throw leaves the earlier
    // script in place.
    Json checked = RequireObject(std::move(values));
    std::lock_guard lock(StateMutex());
    Scripted().values = std::move(checked);
}

void ConfigServer::ServeValues(const std::string& environmentId, Json values)
{
    Json checked = RequireObject(std::move(values));
    std::lock_guard lock(StateMutex());
    Scripted().valuesByEnvironment[environmentId] = std::move(checked);
}

void ConfigServer::ServeFailure(std::string error)
{
    // Scripted values stay stored but hidden behind the failure. Calling ServeValues afterwards
    // does not lift it; ServeFile or Reset does.
    std::lock_guard lock(StateMutex());
    Scripted().failure = std::move(error);
}

void ConfigServer::SetDelayFrames(int frames)
{
    std::lock_guard lock(StateMutex());
    // Zero and negative counts become 1: -3 gives 1, while 4 stays 4.
    Scripted().delayFrames = frames < 1 ? 1 : frames;
}

int ConfigServer::DelayFrames()
{
    std::lock_guard lock(StateMutex());
    return Scripted().delayFrames;
}

std::string ConfigServer::FilePath()
{
    return (std::filesystem::path(Application::persistentDataPath()) / FileName).string();
}

ConfigServer::Answer ConfigServer::Respond(const std::string& environmentId)
{
    std::unique_lock lock(StateMutex());
    const auto& state = Scripted();
    if (state.failure) {
        return Fail(*state.failure);
    }
    if (const auto it = state.valuesByEnvironment.find(environmentId); it != state.valuesByEnvironment.end()) {
        return Succeed(it->second);
    }
    if (state.values) {
        return Succeed(*state.values);
    }
    // The scripted branches copy their data while locked. The file needs no shared state, so the
    // lock is dropped before the slow read, and `state` must not be used past this point.
    lock.unlock();
    return FromFile();
}

void ConfigServer::Reset()
{
    std::lock_guard lock(StateMutex());
    Scripted() = ServerState{};
}

} // namespace Engine::RemoteConfig
