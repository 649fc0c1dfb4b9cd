/*
 * Carries log messages from the static Debug calls through a replaceable handler to a replaceable
 * sink, with standard error as the last resort. The handler belongs to the shared Logger and is
 * guarded by its mutex; the sink is process-wide and guarded by a separate one. Both are copied
 * out under their lock and called after it is released. LogCapture works at the sink end, so it
 * sees what the handlers let through.
 */
#include "Platform/Engine/Log.h"

#include "Platform/Engine/TextForm.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

// A function-local static is built on first use, so logging also works while other static objects
// are still being initialised.
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The reference leads to shared state, so callers hold SinkMutex for as long as they use it.
Debug::Sink& CurrentSink()
{
    static Debug::Sink sink;
    return sink;
}

} // namespace

namespace {
constexpr auto LogTypeNames = Engine::NamesOf<LogType>({{LogType::Error, "Error"},
                                                        {LogType::Assert, "Assert"},
                                                        {LogType::Warning, "Warning"},
                                                        {LogType::Log, "Log"},
                                                        {LogType::Exception, "Exception"}});
} // namespace

const char* LogTypeName(LogType type) { return Engine::TextForm::Enum(LogTypeNames, type, "Log"); }

// The context object is dropped here; an entry carries just a type and a text.
void DefaultLogHandler::LogFormat(LogType type, const Object*, const std::string& message)
{
    Debug::Deliver(LogEntry{type, message});
}

void DefaultLogHandler::LogException(const std::string& exceptionText, const Object*)
{
    Debug::Deliver(LogEntry{LogType::Exception, exceptionText});
}

// Returning a shared_ptr copy keeps the handler alive through a call even if another thread
// replaces it meanwhile.
std::shared_ptr<ILogHandler> Logger::logHandler() const
{
    std::lock_guard lock(mutex_);
    return handler_;
}

void Logger::SetLogHandler(std::shared_ptr<ILogHandler> handler)
{
    std::lock_guard lock(mutex_);
    // Null brings back the default handler, so handler_ is never empty and Log can dereference it
    // unchecked.
    handler_ = handler ? std::move(handler) : defaultHandler_;
}

void Logger::Log(LogType type, const std::string& message, const Object* context)
{
    // The logger's lock is already released here, so a handler may log again or change the handler
    // without deadlocking.
    logHandler()->LogFormat(type, context, message);
}

void Logger::LogException(const std::string& exceptionText, const Object* context)
{
    logHandler()->LogException(exceptionText, context);
}

Logger& Debug::unityLogger()
{
    static Logger logger;
    return logger;
}

void Debug::Log(const std::string& message, const Object* context)
{
    unityLogger().Log(LogType::Log, message, context);
}

void Debug::LogWarning(const std::string& message, const Object* context)
{
    unityLogger().Log(LogType::Warning, message, context);
}

void Debug::LogError(const std::string& message, const Object* context)
{
    unityLogger().Log(LogType::Error, message, context);
}

void Debug::LogException(const std::exception& exception, const Object* context)
{
    unityLogger().LogException(exception.what(), context);
}

void Debug::LogException(const std::exception_ptr& exception, const Object* context)
{
    unityLogger().LogException(ExceptionText(exception), context);
}

Debug::Sink Debug::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    // The old sink has to be moved out before the next line overwrites it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Debug::Deliver(const LogEntry& entry)
{
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Calling a copy outside the lock lets a sink log or call SetSink itself; the mutex is not
        // recursive.
        sink = CurrentSink();
    }
    if (sink) {
        sink(entry);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", LogTypeName(entry.type), entry.message.c_str());
}

std::string ExceptionText(const std::exception_ptr& exception)
{
    if (!exception) {
        return "Exception: (none)";
    }
    try {
        // Rethrowing is how the type behind an exception_ptr is reached; objects not derived from
        // std::exception end in the catch-all.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Exception: unknown exception";
    }
}

// Takes over the sink without forwarding, so captured entries do not reach the previous one. The
// lambda holds this object's address, which is why captures cannot be copied.
LogCapture::LogCapture()
{
    previous_ = Debug::SetSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    });
}

// Each capture puts back the sink it found, so nested captures must end in reverse order of
// creation.
LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        out.push_back(e.message);
    }
    return out;
}

std::vector<std::string> LogCapture::Messages(LogType type) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.type == type) {
            out.push_back(e.message);
        }
    }
    return out;
}

bool LogCapture::Contains(const std::string& message) const
{
    std::lock_guard lock(mutex_);
    // The whole message must match; a substring does not count.
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.message == message; });
}

bool LogCapture::Contains(LogType type, const std::string& message) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace Engine
