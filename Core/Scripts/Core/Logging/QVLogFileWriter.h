#pragma once

#include "Platform/Engine/Log.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace QVR::Core::Logging {

// A log handler that forwards every entry to the handler it was put in front of and also writes it,
// as one line in the console writer's form, to a text file. The file is flushed once more than
// maxBufferSize characters were written since the last flush, or when asked. Entries arrive from
// native callback threads too, so the builder, the file and the counter are guarded by one mutex.
class QVLogFileWriter final : public Engine::ILogHandler {
public:
    static constexpr std::size_t DefaultMaxBufferSize = 1000;

    // Opens (creating its folder, truncating the file) `path`; the platform logger's current
    // handler becomes the one entries are forwarded to. Throws when the file cannot be created.
    explicit QVLogFileWriter(const std::string& path);
    ~QVLogFileWriter() override;
    QVLogFileWriter(const QVLogFileWriter&) = delete;
    QVLogFileWriter& operator=(const QVLogFileWriter&) = delete;

    // Puts a new writer for `fileName` in front of the logger's current handler.
    static std::shared_ptr<QVLogFileWriter> EnableFileWriter(const std::string& fileName, Engine::Logger& logger,
                                                             bool appendStackTrace);
    // When the logger's handler is a file writer: gives the logger back the handler that writer
    // forwards to, then closes the file. Nothing otherwise.
    static void DisableFileWriter(Engine::Logger& logger);

    void LogFormat(Engine::LogType type, const Engine::Object* context, const std::string& message) override;
    void LogException(const std::string& exceptionText, const Engine::Object* context) override;

    // Goes on in a new file; the old file ends with the new path and the new one starts with the old.
    void SetFilePath(const std::string& newPath);
    void Flush();
    void Dispose();

    const std::shared_ptr<Engine::ILogHandler>& defaultLogHandler() const { return _defaultLogHandler; }
    std::string filePath() const;
    std::size_t currentBufferSize() const;
    // Kept for a device build whose runtime can walk the stack; the standard library of this build
    // has no stack-trace source, so entries are written without one.
    bool appendStackTrace() const { return _appendStackTrace; }

    const std::size_t maxBufferSize = DefaultMaxBufferSize;

private:
    void CreateWriter(const std::string& path);
    void CloseWriter();
    void WriteToFile(Engine::LogType type, const std::string& message);

    std::shared_ptr<Engine::ILogHandler> _defaultLogHandler;
    bool _appendStackTrace = false;

    mutable std::mutex mutex_;
    std::ofstream _writer;
    std::string sb;
    std::string filePath_;
    std::size_t currentBufferSize_ = 0;
};

} // namespace QVR::Core::Logging
