/*
 * Filters tagged messages by channel and passes them to the platform logger. SetContextMask
 * decides which built-in channels are on, and each call then reads only its channel's atomic flag.
 * The functions that flush, close or reset look at the handler currently in front of the logger,
 * so a file writer hidden behind another handler is not reached by Flush or DisposeAll.
 */
#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Core/Scripts/Core/Logging/ConsoleWriter.h"
#include "Core/Scripts/Core/Logging/QVLogFileWriter.h"

#include "Platform/Engine/Log.h"

#include <array>
#include <memory>
#include <mutex>

namespace QVR::Core::Logging {

// With the default mask 2 only this channel starts on: 2 & ~2 is 0, while for Ads 4 & ~2 leaves 4.
// Because of constinit, a tag must fit the string's in-place buffer, since heap memory cannot
// outlast constant initialisation.
constinit QVLog QVLog::GamePlay("Gameplay", QVLog::FlagGamePlay, QVLog::DefaultContextMask);
constinit QVLog QVLog::QVR("QVR", QVLog::FlagQVR, QVLog::DefaultContextMask);
constinit QVLog QVLog::Ads("Ads", QVLog::FlagAds, QVLog::DefaultContextMask);
constinit QVLog QVLog::RemoteConfig("RemoteConfig", QVLog::FlagRemoteConfig, QVLog::DefaultContextMask);
constinit QVLog QVLog::Analytics("Analytics", QVLog::FlagAnalytics, QVLog::DefaultContextMask);
constinit QVLog QVLog::RemoteContent("RemoteContent", QVLog::FlagRemoteContent, QVLog::DefaultContextMask);
constinit QVLog QVLog::Multiplayer("Multiplayer", QVLog::FlagMultiplayer, QVLog::DefaultContextMask);

namespace {

// SetContextMask recomputes just the channels listed here, so a new built-in channel must be added
// too. Channels made with the public constructor are not in the list and follow a later mask only
// when their own Init is called.
const std::array<QVLog*, 7>& Channels()
{
    static const std::array<QVLog*, 7> channels{&QVLog::GamePlay,     &QVLog::QVR,       &QVLog::Ads,
                                                &QVLog::RemoteConfig, &QVLog::Analytics, &QVLog::RemoteContent,
                                                &QVLog::Multiplayer};
    return channels;
}

// Two threads setting the mask at once must not leave channels computed from different masks.
std::mutex& MaskMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

// A new process starts with the default mask and the engine's own handler in front of the logger.
void QVLog::ResetStatics()
{
    SetContextMask(DefaultContextMask);
    auto& logger = QVLog::logger();
    // Peels handlers off one by one. A file writer in front of a console writer takes two passes:
    // the first restores the console writer, the second clears it, as it keeps no predecessor to
    // give back.
    for (;;) {
        const auto handler = logger.logHandler();
        if (std::dynamic_pointer_cast<QVLogFileWriter>(handler)) {
            QVLogFileWriter::DisableFileWriter(logger);
        } else if (std::dynamic_pointer_cast<ConsoleWriter>(handler)) {
            logger.SetLogHandler(nullptr);
        } else {
            break;
        }
    }
}

QVLog::QVLog(std::string tag, std::int32_t bitValue) : tag(std::move(tag)), contextBitValue(bitValue), isOn_(false)
{
    Init();
}

void QVLog::Init() { SetIsOn((contextBitValue & ~ContextMask.load(std::memory_order_relaxed)) == 0); }

void QVLog::SetContextMask(std::int32_t mask)
{
    // Held over the store and the loop together, so that all listed channels are computed from one
    // mask.
    std::lock_guard lock(MaskMutex());
    ContextMask.store(mask, std::memory_order_relaxed);
    for (QVLog* channel : Channels()) {
        channel->Init();
    }
}

void QVLog::Log(const std::string& message, const Engine::Object* context) const
{
    if (IsOn()) {
        logger().Log(Engine::LogType::Log, Entry(message), context);
    }
}

void QVLog::Log(const char* message, const Engine::Object* context) const
{
    // A null message is logged as an empty one, since building a string from a null pointer is
    // undefined.
    Log(std::string(message != nullptr ? message : ""), context);
}

void QVLog::LogWarning(const std::string& message, const Engine::Object* context) const
{
    if (IsOn()) {
        logger().Log(Engine::LogType::Warning, Entry(message), context);
    }
}

void QVLog::LogError(const std::string& message, const Engine::Object* context) const
{
    logger().Log(Engine::LogType::Error, Entry(message), context);
}

void QVLog::LogException(const std::exception& exception, const Engine::Object* context) const
{
    logger().LogException(Entry(exception.what()), context);
}

void QVLog::LogException(const std::exception_ptr& exception, const Engine::Object* context) const
{
    logger().LogException(Entry(Engine::ExceptionText(exception)), context);
}

void QVLog::Flush()
{
    if (auto writer = std::dynamic_pointer_cast<QVLogFileWriter>(logger().logHandler())) {
        writer->Flush();
    }
}

void QVLog::DisposeAll() { QVLogFileWriter::DisableFileWriter(logger()); }

Engine::Logger& QVLog::logger() { return Engine::Debug::unityLogger(); }

std::string QVLog::Entry(const std::string& message) const { return "[" + tag + "] " + message; }

} // namespace QVR::Core::Logging
