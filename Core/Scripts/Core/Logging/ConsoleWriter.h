#pragma once

#include "Platform/Engine/Log.h"

#include <iostream>
#include <mutex>
#include <ostream>
#include <string>

namespace QVR::Core::Logging {

// Writes every entry as one line "[HH:mm:ss]\t[Log]\t<message>" to the standard output. Entries
// arrive from native callback threads too, so the shared builder is guarded.
class ConsoleWriter final : public Engine::ILogHandler {
public:
    explicit ConsoleWriter(std::ostream& out = std::cout) : out_(out) {}

    // Replaces the logger's handler; the previous one gets nothing any more.
    static void Enable(Engine::Logger& logger);

    void LogFormat(Engine::LogType type, const Engine::Object* context, const std::string& message) override;
    void LogException(const std::string& exceptionText, const Engine::Object* context) override;

    // "[HH:mm:ss]\t[<typeText>]\t" at the clock's local time; the file writer shares it.
    static void AppendPrefix(std::string& builder, const std::string& typeText);
    // The first three letters of the type's name: Err, Ass, War, Log, Exc.
    static std::string TypeText(Engine::LogType type);

private:
    void WriteLine(const std::string& typeText, const std::string& message);

    std::mutex mutex_;
    std::string sb;
    std::ostream& out_;
};

} // namespace QVR::Core::Logging
