/*
 * Keeps a stored catalogue in step with the one on the host. SetMetadata starts an update and,
 * without waiting for its downloads, parses the copy in the preferences. UpdateMetadata compares
 * version texts, downloads the catalogue when they differ, stores both values and calls
 * SetMetadata again to deliver it. A catalogue that parsing flushes has its version remembered,
 * which stops repeated downloads.
 */
#include "CrossPromotions/Scripts/MetadataFetchService.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Networking/Network.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace QVR::CrossPromotions {

namespace {

constexpr const char* MetadataKey = "metadata";
constexpr const char* VersionKey = "metadata_version";

Core::Modules::RC_Variable<std::string>& RemoteHost()
{
    return Core::Modules::RC_Variable<std::string>::Get("crosspromo_host");
}

// https, or plain http to this machine's own loopback (the tests' and the player's file hosts).
bool SecureOrLoopback(const std::string& host)
{
    if (host.rfind("https://", 0) == 0) {
        // The scheme alone is 8 characters, so at least one more must follow it.
        return host.size() > 8;
    }
    // Each prefix ends in a colon or slash, so a longer host name that merely begins with
    // "localhost" does not match. The bare forms are compared whole below.
    for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
        if (host.rfind(loopback, 0) == 0) {
            return true;
        }
    }
    return host == "http://127.0.0.1" || host == "http://localhost";
}

// The scheme and host only: an address may carry tokens.
std::string Origin(const std::string& url)
{
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return "(not an address)";
    }
    const auto end = url.find_first_of("/?#", scheme + 3);
    return url.substr(0, end);
}

std::string StoreName()
{
    const CoreConfig* config = CoreConfig::Instance();
    switch (config != nullptr ? config->platform() : CoreConfig::Platform::Google_PlayStore) {
    case CoreConfig::Platform::Amazon_AppStore: return "amazon";
    case CoreConfig::Platform::Apple_AppStore: return "apple";
    default: return "google";
    }
}

// An error that is present but empty counts as success.
bool Failed(const Engine::HttpRequest& request) { return request.error() && !request.error()->empty(); }

} // namespace

std::optional<std::string> MetadataFetchService::Host()
{
    const std::string remote = RemoteHost().Value(defaultHost);
    if (SecureOrLoopback(remote)) {
        return remote;
    }
    Engine::Debug::LogError("crosspromo_host is not an https address and is not used: " + Origin(remote));
    // The default is a changeable setting, so it passes the same test. When the remote value
    // equals it, that test has already failed.
    if (remote != defaultHost && SecureOrLoopback(defaultHost)) {
        return defaultHost;
    }
    return std::nullopt;
}

std::optional<std::string> MetadataFetchService::Address(const std::string& file)
{
    const auto host = Host();
    if (!host) {
        return std::nullopt;
    }
    return *host + "/" + StoreName() + "/" + Engine::Application::identifier() + "/" + file;
}

std::optional<std::string> MetadataFetchService::VersionUrl() { return Address("version.txt"); }
std::optional<std::string> MetadataFetchService::MetadataUrl() { return Address("metadata.json"); }

// The callback may run more than once: first for the stored copy, then again after a download. It
// receives null when the stored object fails to parse.
void MetadataFetchService::SetMetadata(Callback callback)
{
    if (QVRManager* host = QVRManager::Instance()) {
        host->StartCoroutine(UpdateMetadata(callback));
    }
    const std::string stored = Engine::PlayerPrefs::GetString(MetadataKey, "");
    // With nothing stored there is no callback yet; it comes once UpdateMetadata has saved a
    // catalogue and called back in here.
    if (stored.empty()) {
        return;
    }
    const Engine::Json json = Engine::ParseJson(stored);
    if (json.is_discarded() || !json.is_object()) {
        return;
    }
    std::shared_ptr<MetaData> data = MetaData::Parse(json);
    if (callback) {
        callback(data);
    }
    Core::Logging::QVLog::QVR.Log("Metadata is set. Current version: " +
                                  Engine::PlayerPrefs::GetString(VersionKey, ""));
}

Engine::Routine MetadataFetchService::UpdateMetadata(Callback callback)
{
    const auto versionUrl = VersionUrl();
    const auto metadataUrl = MetadataUrl();
    if (!versionUrl || !metadataUrl) {
        co_return;
    }
    auto versionCheck = Core::DataManagement::Network::GET(*versionUrl);
    co_await versionCheck->Wait();
    if (Failed(versionCheck->request())) {
        Engine::Debug::LogError("Failed to fetch version from " + *versionUrl);
        co_return;
    }
    // Versions are compared as exact text, with no ordering: a lower number or an added line break
    // also counts as a change.
    const std::string latest = versionCheck->request().text();
    const std::string current = Engine::PlayerPrefs::GetString(VersionKey, "");
    if (latest == current) {
        Engine::Debug::Log("Metadata is up to date. Current version: " + current);
        co_return;
    }
    // A flush also deletes the stored version, so the comparison above cannot catch a rejected
    // one.
    if (rejectedVersion_ && latest == *rejectedVersion_) {
        // Downloading it again would only be rejected again, and again.
        Engine::Debug::Log("Metadata version " + latest + " was rejected in this session; not downloading it again");
        co_return;
    }
    Engine::Debug::Log("Metadata is outdated. Current version: " + current + ", Latest version: " + latest);
    auto download = Core::DataManagement::Network::GET(*metadataUrl);
    co_await download->Wait();
    if (Failed(download->request())) {
        Engine::Debug::LogError("Failed to fetch metadata from " + *metadataUrl);
        Engine::Debug::LogError(*download->request().error());
        co_return;
    }
    // Both values must be stored before SetMetadata, which reads the catalogue and starts another
    // update. That update finds the new version already current and ends there.
    Engine::PlayerPrefs::SetString(MetadataKey, download->request().text());
    Engine::PlayerPrefs::SetString(VersionKey, latest);
    Engine::PlayerPrefs::Save();
    Engine::Debug::Log("Metadata updated. Current version: " + latest);
    SetMetadata(callback);
    // Parsing flushes the key on a version mismatch, so its absence right after SetMetadata marks
    // this version as rejected.
    if (!Engine::PlayerPrefs::HasKey(MetadataKey)) {
        rejectedVersion_ = latest;
    }
}

// Both keys go together: a version left behind would make the next update report a missing
// catalogue as up to date.
void MetadataFetchService::FlushCache()
{
    Engine::Debug::Log("Flushing metadata cache...");
    Engine::PlayerPrefs::DeleteKey(MetadataKey);
    Engine::PlayerPrefs::DeleteKey(VersionKey);
    Engine::PlayerPrefs::Save();
}

void MetadataFetchService::Reset() { rejectedVersion_.reset(); }

} // namespace QVR::CrossPromotions
