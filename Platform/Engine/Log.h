#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

// The entry type's name as the engine prints it ("Error", "Assert", "Warning", "Log", "Exception").
const char* LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

// Front of the engine logger; framework writers put themselves here and forward to the previous one.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, const std::string& message) = 0;
    virtual void LogException(const std::string& exceptionText, const Object* context) = 0;
};

// Delivers entries to the device log: the installed sink, or standard error by default.
class DefaultLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::string& exceptionText, const Object* context) override;
};

class Logger {
public:
    std::shared_ptr<ILogHandler> logHandler() const;
    void SetLogHandler(std::shared_ptr<ILogHandler> handler);
    std::shared_ptr<ILogHandler> defaultHandler() const { return defaultHandler_; }

    void Log(LogType type, const std::string& message, const Object* context = nullptr);
    void LogException(const std::string& exceptionText, const Object* context = nullptr);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<ILogHandler> defaultHandler_ = std::make_shared<DefaultLogHandler>();
    std::shared_ptr<ILogHandler> handler_ = defaultHandler_;
};

// The engine log. Safe to call from any thread.
class Debug {
public:
    static Logger& unityLogger();
    static void Log(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string& message, const Object* context = nullptr);
    static void LogError(const std::string& message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void LogException(const std::exception_ptr& exception, const Object* context = nullptr);

    using Sink = std::function<void(const LogEntry&)>;
    // Replaces where entries end up; returns the previous sink. An empty sink means standard error.
    static Sink SetSink(Sink sink);
    static void Deliver(const LogEntry& entry);
};

// The text an exception writes into the log.
std::string ExceptionText(const std::exception_ptr& exception);

// Records every entry that reaches the device log while it lives; tests assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(const std::string& message) const;
    bool Contains(LogType type, const std::string& message) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Debug::Sink previous_;
};

} // namespace Engine
