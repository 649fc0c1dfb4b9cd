#pragma once

#include "Platform/Engine/Log.h"

#include <set>
#include <string>

namespace App {

class Account;

// Sorts what the engine logs during a session into the account: errors and exceptions (each text
// once) as `error`, the designed fallbacks of this machine (the Java bridge's `java.*` exceptions
// without the native library, the network-off notice) as `fallback`, the preferences store's
// notices (a save that could not be read and where it was kept) as `save`, the content groups' lines
// as `content`, and with `log` on the
// plain lines as `log`. The first exception that is not a designed fallback is the session's fault.
class LogWatch {
public:
    LogWatch(Account& account, bool log) : account_(account), log_(log) {}

    void Take(const Engine::LogEntry& entry);

    const std::string& Fault() const { return fault_; }
    void SetFault(const std::string& fault);

    static bool IsDesignedFallback(const Engine::LogEntry& entry);

    // Where an offline device would have fetched its content and promotions from: nothing answers
    // there, so a failure that names it is the device being offline, not a fault.
    static constexpr const char* OfflineHost = "http://127.0.0.1:9";

private:
    bool FirstTime(const std::string& message) { return seen_.insert(message).second; }

    Account& account_;
    bool log_;
    std::string fault_;
    std::set<std::string> seen_;
};

} // namespace App
