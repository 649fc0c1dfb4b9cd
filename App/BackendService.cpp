/*
 * Loads two JSON documents from a folder and registers a POST handler for each on the loopback
 * host. Both are read before either route is added, so a failed install adds neither. From then on
 * the handlers answer from memory, and later edits to the files do not change the replies.
 */
#include "App/BackendService.h"

#include "App/LoopbackHost.h"

#include "Platform/Engine/Json.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace App {

namespace {

std::optional<Engine::Json> ReadObject(const std::filesystem::path& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "the backend document " + path.string() + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    Engine::Json document = Engine::ParseJson(text.str(), &parseError);
    if (!document.is_object()) {
        error = "the backend document " + path.string() + " is not a JSON object" +
                (parseError.empty() ? std::string() : ": " + parseError);
        return std::nullopt;
    }
    return document;
}

} // namespace

bool BackendService::Install(LoopbackHost& host, const std::string& folder, std::string& error)
{
    const std::optional<Engine::Json> preConfig = ReadObject(std::filesystem::path(folder) / PreConfigFile, error);
    if (!preConfig) {
        return false;
    }
    const std::optional<Engine::Json> adConfig = ReadObject(std::filesystem::path(folder) / AdConfigFile, error);
    if (!adConfig) {
        return false;
    }
    LoopbackHost* server = &host;
    // The document is captured by value because preConfig is local to Install, while the handler
    // runs after it has returned.
    host.AddPost(PreConfigPath, [server, document = *preConfig](const httplib::Request&, httplib::Response& response) {
        // Each request fills in its own copy and asks for the base URL only then, so the URL need
        // not be settled at install time. An "ad_config_url" already in the file is overwritten.
        Engine::Json reply = document;
        reply["ad_config_url"] = server->BaseUrl() + AdConfigPath;
        response.set_content(Engine::DumpJson(reply), "application/json");
    });
    host.AddPost(AdConfigPath,
                 [text = Engine::DumpJson(*adConfig)](const httplib::Request&, httplib::Response& response) {
                     response.set_content(text, "application/json");
                 });
    return true;
}

} // namespace App
