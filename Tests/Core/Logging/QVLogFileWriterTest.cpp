#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Logging/QVLogFileWriter.h"

#include "Platform/Engine/Log.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Engine::LogType;
using QVR::Core::Logging::QVLog;
using QVR::Core::Logging::QVLogFileWriter;

namespace fs = std::filesystem;

namespace {

class QVLogFileWriterTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("qvlog-" + std::string(info->name()));
        // An earlier run that was cut short may have left files here.
        fs::remove_all(folder);
        // The default mask lets only the Gameplay channel write plain entries. These tests log
        // through others, such as QVR and Analytics, so all bits are switched on.
        QVLog::SetContextMask(-1);
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        fs::remove_all(folder);
    }

    static std::string Read(const fs::path& path)
    {
        // A file that cannot be opened yields an empty string, which then shows up as a failed
        // comparison.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

// The clock stands at 12:00:00 unless a test moves it.
constexpr const char* LogPrefix = "[12:00:00]\t[Log]\t";

TEST_F(QVLogFileWriterTest, ForwardsEveryEntryAndWritesItToTheFile)
{
    const auto path = folder / "logs" / "session.txt";
    const auto previous = QVLog::logger().logHandler();

    const auto writer = QVLogFileWriter::EnableFileWriter(path.string(), QVLog::logger(), false);
    EXPECT_EQ(QVLog::logger().logHandler(), writer);
    EXPECT_EQ(writer->defaultLogHandler(), previous);

    QVLog::QVR.Log("Application Quit");
    QVLog::Ads.LogError("no fill");
    QVLog::RemoteConfig.LogException(std::runtime_error("parse failed"));
    QVLog::Flush();

    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"[QVR] Application Quit", "[Ads] no fill", "[RemoteConfig] parse failed"}));
    EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"[RemoteConfig] parse failed"}));
    EXPECT_EQ(Read(path), "[12:00:00]\t[Log]\t[QVR] Application Quit\n"
                          "[12:00:00]\t[Err]\t[Ads] no fill\n"
                          "[12:00:00]\t[Exc]\t[RemoteConfig] parse failed\n");
    EXPECT_EQ(writer->currentBufferSize(), 0u);
}

TEST_F(QVLogFileWriterTest, FlushesOnlyOnceMoreThanAThousandCharactersAreWritten)
{
    const auto path = folder / "buffered.txt";
    const auto writer = QVLogFileWriter::EnableFileWriter(path.string(), QVLog::logger(), false);

    // Each entry is exactly 100 characters: the 17-character prefix, "[QVR] " and 77 more.
    const std::string message(77, 'x');
    for (int i = 0; i < 10; ++i) {
        QVLog::QVR.Log(message);
    }
    // Ten entries make exactly 1000, which is not yet over the limit. The eleventh makes 1100 and
    // sends everything to the file.
    EXPECT_EQ(writer->currentBufferSize(), 1000u);
    EXPECT_EQ(fs::file_size(path), 0u);

    QVLog::QVR.Log(message);
    EXPECT_EQ(writer->currentBufferSize(), 0u);
    // The line break is in the file but not in the buffer count: 11 lines of 100 characters plus a
    // break are 1111 bytes.
    EXPECT_EQ(fs::file_size(path), 11u * 101u);
    EXPECT_EQ(Read(path).substr(0, 101), LogPrefix + std::string("[QVR] ") + message + "\n");
}

TEST_F(QVLogFileWriterTest, DisableGivesTheLoggerBackItsHandlerAndClosesTheFile)
{
    const auto path = folder / "closed.txt";
    const auto previous = QVLog::logger().logHandler();
    QVLogFileWriter::EnableFileWriter(path.string(), QVLog::logger(), false);
    QVLog::QVR.Log("before");

    QVLog::DisposeAll();
    QVLog::QVR.Log("after");

    EXPECT_EQ(QVLog::logger().logHandler(), previous);
    // Closing the writer has written out the buffered "before", while "after" went only to the
    // engine's handler.
    EXPECT_EQ(Read(path), LogPrefix + std::string("[QVR] before\n"));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[QVR] before", "[QVR] after"}));

    // A second call finds no file writer and leaves the handler alone.
    QVLog::DisposeAll();
    EXPECT_EQ(QVLog::logger().logHandler(), previous);
}

TEST_F(QVLogFileWriterTest, NewPathEndsTheOldFileAndStartsTheNewOne)
{
    const auto first = folder / "first.txt";
    const auto second = folder / "next" / "second.txt";
    const auto writer = QVLogFileWriter::EnableFileWriter(first.string(), QVLog::logger(), false);
    QVLog::QVR.Log("one");

    writer->SetFilePath(second.string());
    QVLog::QVR.Log("two");
    QVLog::DisposeAll();

    EXPECT_EQ(writer->filePath(), second.string());
    EXPECT_EQ(Read(first),
              LogPrefix + std::string("[QVR] one\n") + LogPrefix + "New Log Path : " + second.string() + "\n");
    EXPECT_EQ(Read(second), LogPrefix + std::string("Continued from Log Path : ") + first.string() + "\n" + LogPrefix +
                                "[QVR] two\n");
    EXPECT_TRUE(log.Contains(LogType::Log, "New Log Path : " + second.string()));
    EXPECT_TRUE(log.Contains(LogType::Log, "Continued from Log Path : " + first.string()));
}

TEST_F(QVLogFileWriterTest, EnablingOverAnExistingFileTruncatesIt)
{
    const auto path = folder / "reused.txt";
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the writer opens the file.
    std::ofstream(path) << "old session\n";

    QVLogFileWriter::EnableFileWriter(path.string(), QVLog::logger(), false);
    QVLog::QVR.Log("fresh");
    QVLog::DisposeAll();

    EXPECT_EQ(Read(path), LogPrefix + std::string("[QVR] fresh\n"));
}

TEST_F(QVLogFileWriterTest, FileThatCannotBeCreatedFailsAndLeavesTheLoggerAlone)
{
    fs::create_directories(folder);
    // A regular file stands where the path below needs a directory, so the log file cannot be
    // created whatever the user's permissions.
    std::ofstream(folder / "plain-file") << "x";
    const auto previous = QVLog::logger().logHandler();

    EXPECT_ANY_THROW(
        QVLogFileWriter::EnableFileWriter((folder / "plain-file" / "log.txt").string(), QVLog::logger(), false));
    // The handler may be swapped only once the file is open; otherwise the logger would be left
    // with a writer that cannot write.
    EXPECT_EQ(QVLog::logger().logHandler(), previous);
}

TEST_F(QVLogFileWriterTest, WorldResetRemovesAnInstalledWriter)
{
    const auto previous = QVLog::logger().logHandler();
    QVLogFileWriter::EnableFileWriter((folder / "reset.txt").string(), QVLog::logger(), true);

    // There is no DisposeAll() here: the reset alone has to take the writer off the logger.
    Engine::World::Reset();

    EXPECT_EQ(QVLog::logger().logHandler(), previous);
}

TEST_F(QVLogFileWriterTest, EntriesFromManyThreadsReachTheFileWhole)
{
    constexpr int Threads = 6;
    constexpr int LinesPerThread = 300;
    const auto path = folder / "threads.txt";
    QVLogFileWriter::EnableFileWriter(path.string(), QVLog::logger(), false);

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The thread number is captured by value because the loop moves on while the thread runs.
        // LinesPerThread is a constant expression and needs no capture.
        threads.emplace_back([t] {
            for (int i = 0; i < LinesPerThread; ++i) {
                QVLog::Analytics.Log("t" + std::to_string(t) + "-" + std::to_string(i));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Called after the joins, so no entry can arrive once the file is closed; it also writes out
    // what is still buffered.
    QVLog::DisposeAll();

    std::istringstream lines(Read(path));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Two entries mixed together would leave a line without the full prefix at its start. Lost
        // or merged lines show in the count, which must reach 6 * 300 = 1800.
        ASSERT_EQ(line.rfind(LogPrefix + std::string("[Analytics] t"), 0), 0u) << line;
        ++count;
    }
    EXPECT_EQ(count, Threads * LinesPerThread);
    EXPECT_EQ(log.Entries().size(), static_cast<std::size_t>(Threads * LinesPerThread));
}

} // namespace
