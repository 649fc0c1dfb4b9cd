#pragma once

#include "Platform/Engine/Json.h"
#include "Platform/RemoteConfig/ConfigResponse.h"
#include "Platform/RemoteConfig/RuntimeConfig.h"

#include <optional>
#include <string>

namespace Engine::RemoteConfig {

// The far end of the headless remote-configuration service: what a fetch is answered with, and how
// many frames the answer takes to arrive.
//
// By default every environment is served the JSON object in
// Application::persistentDataPath()/remote_config.json, for example
//     { "interstitial_level": 3, "enable_banner_ads": false, "notification_config": {"config": []} }
// No file: the fetch succeeds with no keys. A file that is not a JSON object: an error line in the
// log and a failed fetch with no keys.
//
// Tests script the answer instead; the script holds for every fetch until changed, and a new world
// (World::Reset) puts the defaults back. Precedence: a scripted failure, then values scripted for the
// fetch's environment, then values scripted for every environment, then the file.
class ConfigServer {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr int DefaultDelayFrames = 1;

    // What one fetch gets; a config of none leaves the fetched configuration as it was.
    struct Answer {
        ConfigResponse response;
        std::optional<RuntimeConfig> config;
    };

    // Back to the file, dropping scripted values and failures.
    static void ServeFile();
    // Every environment gets these keys; `values` must be a JSON object.
    static void ServeValues(Json values);
    static void ServeValues(const std::string& environmentId, Json values);
    static void ServeFailure(std::string error);
    // Frames between the fetch and its completion; at least 1, so it always lands in a later frame.
    static void SetDelayFrames(int frames);
    static int DelayFrames();

    static std::string FilePath();

    // The answer to a fetch sent now for `environmentId` (empty: the service's default environment).
    static Answer Respond(const std::string& environmentId);

    static void Reset();
};

} // namespace Engine::RemoteConfig
