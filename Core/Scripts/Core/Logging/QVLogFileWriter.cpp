/*
 * Copies log entries to a text file while passing them on to the handler that was there before.
 * Forwarding happens first and outside the mutex; only the file, the builder, the path and the
 * counter are touched under it. CreateWriter and CloseWriter expect the caller to hold the mutex,
 * which is not recursive. After Dispose entries are still forwarded but no longer written.
 */
#include "Core/Scripts/Core/Logging/QVLogFileWriter.h"

#include "Core/Scripts/Core/Logging/ConsoleWriter.h"

#include <filesystem>
#include <stdexcept>

namespace QVR::Core::Logging {

QVLogFileWriter::QVLogFileWriter(const std::string& path)
    : _defaultLogHandler(Engine::Debug::unityLogger().logHandler())
{
    std::lock_guard lock(mutex_);
    CreateWriter(path);
}

QVLogFileWriter::~QVLogFileWriter() { Dispose(); }

std::shared_ptr<QVLogFileWriter> QVLogFileWriter::EnableFileWriter(const std::string& fileName, Engine::Logger& logger,
                                                                   bool appendStackTrace)
{
    auto writer = std::make_shared<QVLogFileWriter>(fileName);
    // Replaces the handler the constructor took from the platform logger, as the logger passed in
    // may be another one. This is done before the writer is installed, so the first entry through
    // the logger already finds its forward target.
    writer->_defaultLogHandler = logger.logHandler();
    writer->_appendStackTrace = appendStackTrace;
    logger.SetLogHandler(writer);
    return writer;
}

void QVLogFileWriter::DisableFileWriter(Engine::Logger& logger)
{
    auto writer = std::dynamic_pointer_cast<QVLogFileWriter>(logger.logHandler());
    if (!writer) {
        return;
    }
    // The logger is switched back before the file closes, so new entries go straight to the old
    // handler. The local pointer keeps the writer alive for Dispose.
    logger.SetLogHandler(writer->_defaultLogHandler);
    writer->Dispose();
}

void QVLogFileWriter::LogFormat(Engine::LogType type, const Engine::Object* context, const std::string& message)
{
    if (_defaultLogHandler) {
        _defaultLogHandler->LogFormat(type, context, message);
    }
    WriteToFile(type, message);
}

void QVLogFileWriter::LogException(const std::string& exceptionText, const Engine::Object* context)
{
    if (_defaultLogHandler) {
        _defaultLogHandler->LogException(exceptionText, context);
    }
    WriteToFile(Engine::LogType::Exception, exceptionText);
}

void QVLogFileWriter::SetFilePath(const std::string& newPath)
{
    // Logged before the lock is taken: WriteToFile locks the same mutex and would block on itself
    // inside the block below. The closing entry is outside the block for the same reason.
    LogFormat(Engine::LogType::Log, nullptr, "New Log Path : " + newPath);
    std::string oldPath;
    {
        std::lock_guard lock(mutex_);
        oldPath = filePath_;
        CloseWriter();
        CreateWriter(newPath);
    }
    LogFormat(Engine::LogType::Log, nullptr, "Continued from Log Path : " + oldPath);
}

void QVLogFileWriter::Flush()
{
    std::lock_guard lock(mutex_);
    if (_writer.is_open()) {
        _writer.flush();
    }
    currentBufferSize_ = 0;
}

void QVLogFileWriter::Dispose()
{
    std::lock_guard lock(mutex_);
    CloseWriter();
}

std::string QVLogFileWriter::filePath() const
{
    std::lock_guard lock(mutex_);
    return filePath_;
}

std::size_t QVLogFileWriter::currentBufferSize() const
{
    std::lock_guard lock(mutex_);
    return currentBufferSize_;
}

void QVLogFileWriter::CreateWriter(const std::string& path)
{
    const std::filesystem::path file(path);
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path() && !std::filesystem::exists(file.parent_path())) {
        std::filesystem::create_directories(file.parent_path());
    }
    _writer.open(file, std::ios::out | std::ios::trunc);
    if (!_writer.is_open()) {
        throw std::runtime_error("Could not create the log file " + path);
    }
    filePath_ = path;
    sb.clear();
    currentBufferSize_ = 0;
}

void QVLogFileWriter::CloseWriter()
{
    if (_writer.is_open()) {
        _writer.flush();
        _writer.close();
    }
    currentBufferSize_ = 0;
}

void QVLogFileWriter::WriteToFile(Engine::LogType type, const std::string& message)
{
    std::lock_guard lock(mutex_);
    if (!_writer.is_open()) {
        return;
    }
    ConsoleWriter::AppendPrefix(sb, ConsoleWriter::TypeText(type));
    sb += message;
    _writer << sb << '\n';
    currentBufferSize_ += sb.size();
    sb.clear();
    // The count covers prefix and message but not the line break. With a limit of 1000, three
    // entries of 400 characters give 400, 800 and 1200, so the third one flushes.
    if (currentBufferSize_ > maxBufferSize) {
        _writer.flush();
        currentBufferSize_ = 0;
    }
}

} // namespace QVR::Core::Logging
