#include "App/LogWatch.h"

#include "App/Account.h"

#include "Platform/Engine/HttpClient.h"

namespace App {

namespace {

constexpr std::string_view PreferencesTag = "PlayerPrefs: ";

} // namespace

bool LogWatch::IsDesignedFallback(const Engine::LogEntry& entry)
{
    switch (entry.type) {
    case Engine::LogType::Exception:
        // The Java bridge's stand-in throws for the missing native library; the game's wrappers
        // catch, log and fall back.
        return entry.message.starts_with("java.");
    case Engine::LogType::Error:
        // The engine's HTTP client reaches only loopback in this build; the framework logs the
        // refusal and goes on offline.
        return entry.message.find(Engine::HttpClient::NetworkOffError) != std::string::npos ||
               entry.message.find(std::string(OfflineHost) + "/") != std::string::npos;
    default: return false;
    }
}

void LogWatch::SetFault(const std::string& fault)
{
    if (fault_.empty()) {
        fault_ = fault;
    }
}

// The framework's own lines about content groups: sizes, cache use, failures.
static bool IsContentLine(const std::string& message)
{
    return message.starts_with("ContentGroupHandle") || message.starts_with("Addressables: ") ||
           message.starts_with("ASSET IS RELEASED");
}

void LogWatch::Take(const Engine::LogEntry& entry)
{
    const std::string type = Engine::LogTypeName(entry.type);
    if (IsDesignedFallback(entry)) {
        if (FirstTime(entry.message)) {
            const std::string prefix = entry.type == Engine::LogType::Exception ? "exception: " : "";
            account_.Add("fallback", prefix + entry.message, {{"type", type}, {"message", entry.message}});
        }
        return;
    }
    switch (entry.type) {
    case Engine::LogType::Exception:
        SetFault(entry.message);
        if (FirstTime(entry.message)) {
            account_.Add("error", "exception: " + entry.message, {{"type", type}, {"message", entry.message}});
        }
        return;
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
        if (FirstTime(entry.message)) {
            account_.Add("error", entry.message, {{"type", type}, {"message", entry.message}});
        }
        return;
    case Engine::LogType::Warning:
        // A save file that could not be read, and where the old one was kept, is news to the
        // player even without --log.
        if (entry.message.starts_with(PreferencesTag) && FirstTime(entry.message)) {
            account_.Add("save", entry.message.substr(PreferencesTag.size()),
                         {{"type", type}, {"message", entry.message}});
            return;
        }
        break;
    case Engine::LogType::Log: break;
    }
    if (IsContentLine(entry.message)) {
        account_.Add("content", entry.message, {{"type", type}, {"message", entry.message}});
        return;
    }
    if (log_) {
        account_.Add("log", entry.message, {{"type", type}, {"message", entry.message}});
    }
}

} // namespace App
