#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Logging/ConsoleWriter.h"
#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Engine::LogType;
using QVR::Core::Logging::ConsoleWriter;
using QVR::Core::Logging::QVLog;

namespace {

class QVLogTest : public Testing::EngineFixture {};

// The default mask 2 holds only the Gameplay bit, and 68 is 64 + 4, the bits of QVR and Ads. A new
// channel needs a row here, or the loops over the table will not check it.
struct ChannelCase {
    const QVLog* channel;
    bool onWithDefaultMask;
    bool onWithMask68;
};

const std::vector<ChannelCase>& Channels()
{
    static const std::vector<ChannelCase> cases{
        {&QVLog::GamePlay, true, false},      {&QVLog::QVR, false, true},        {&QVLog::Ads, false, true},
        {&QVLog::RemoteConfig, false, false}, {&QVLog::Analytics, false, false}, {&QVLog::RemoteContent, false, false},
        {&QVLog::Multiplayer, false, false},
    };
    return cases;
}

TEST_F(QVLogTest, ChannelsCarryTheirTagsAndBits)
{
    EXPECT_EQ(QVLog::GamePlay.tag, "Gameplay");
    EXPECT_EQ(QVLog::GamePlay.contextBitValue, 2);
    EXPECT_EQ(QVLog::QVR.tag, "QVR");
    EXPECT_EQ(QVLog::QVR.contextBitValue, 64);
    EXPECT_EQ(QVLog::Ads.contextBitValue, 4);
    EXPECT_EQ(QVLog::RemoteConfig.contextBitValue, 16);
    EXPECT_EQ(QVLog::Analytics.contextBitValue, 32);
    EXPECT_EQ(QVLog::RemoteContent.tag, "RemoteContent");
    EXPECT_EQ(QVLog::RemoteContent.contextBitValue, 256);
    EXPECT_EQ(QVLog::Multiplayer.contextBitValue, 128);
    // The numbers in these names do not give the bit directly: flag_8 is 1 << 9 and flag_29 is 1
    // << 30, while flag_31 is bit 31 itself.
    EXPECT_EQ(QVLog::flag_8, 512);
    EXPECT_EQ(QVLog::flag_29, 1073741824);
    // Bit 31 is the sign bit, so the value is negative as a 32-bit int.
    EXPECT_EQ(QVLog::flag_31, static_cast<std::int32_t>(0x80000000u));
}

TEST_F(QVLogTest, DefaultMaskLetsOnlyGameplayWritePlainEntries)
{
    EXPECT_EQ(QVLog::ContextMask.load(), 2);
    for (const auto& c : Channels()) {
        EXPECT_EQ(c.channel->IsOn(), c.onWithDefaultMask) << c.channel->tag;
    }
}

TEST_F(QVLogTest, GameMask68WritesQvrAndAdsButNotGameplay)
{
    QVLog::SetContextMask(68);
    for (const auto& c : Channels()) {
        EXPECT_EQ(c.channel->IsOn(), c.onWithMask68) << c.channel->tag;
    }

    QVLog::QVR.Log("Runtime : Android");
    QVLog::Ads.LogWarning("slow fill");
    QVLog::GamePlay.Log("hidden");
    QVLog::GamePlay.LogWarning("hidden too");
    // The Gameplay channel is off under 68, yet its error must come through, unlike the two
    // entries before it.
    QVLog::GamePlay.LogError("broken");

    const std::vector<Engine::LogEntry> expected{
        {LogType::Log, "[QVR] Runtime : Android"},
        {LogType::Warning, "[Ads] slow fill"},
        {LogType::Error, "[Gameplay] broken"},
    };
    const auto entries = log.Entries();
    // Stops the test on a wrong count, because the loop below would otherwise index past the end.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].type, expected[i].type) << i;
        EXPECT_EQ(entries[i].message, expected[i].message) << i;
    }
}

TEST_F(QVLogTest, MaskZeroSilencesPlainEntriesButNotErrorsOrExceptions)
{
    QVLog::SetContextMask(0);
    for (const auto& c : Channels()) {
        EXPECT_FALSE(c.channel->IsOn()) << c.channel->tag;
        c.channel->Log("plain");
        c.channel->LogWarning("warning");
    }
    QVLog::Analytics.LogError("failed");
    QVLog::Ads.LogException(std::runtime_error("network down"));
    QVLog::QVR.LogException(std::make_exception_ptr(std::logic_error("bad state")));

    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"[Analytics] failed", "[Ads] network down", "[QVR] bad state"}));
    EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"[Ads] network down", "[QVR] bad state"}));
}

TEST_F(QVLogTest, MaskMinusOneSwitchesEveryChannelOn)
{
    // -1 has every bit set, so whatever bits a channel has are found in it.
    QVLog::SetContextMask(-1);
    for (const auto& c : Channels()) {
        EXPECT_TRUE(c.channel->IsOn()) << c.channel->tag;
    }
    QVLog::Multiplayer.Log("lobby");
    EXPECT_TRUE(log.Contains(LogType::Log, "[Multiplayer] lobby"));
}

TEST_F(QVLogTest, WritingTheMaskAloneChangesNoChannel)
{
    QVLog::SetContextMask(68);
    // Each channel keeps its own on/off state, and SetContextMask is what brings it up to date. A
    // plain store to the mask leaves the states from 68 in place.
    QVLog::ContextMask = 0;
    for (const auto& c : Channels()) {
        EXPECT_EQ(c.channel->IsOn(), c.onWithMask68) << c.channel->tag;
    }
    QVLog::QVR.Log("still on");
    EXPECT_TRUE(log.Contains("[QVR] still on"));

    // A channel made now reads the mask as it stands.
    const QVLog late("Late", QVLog::FlagAds);
    EXPECT_FALSE(late.IsOn());
}

TEST_F(QVLogTest, ChannelIsOnWhenAllOfItsBitsAreInTheMask)
{
    QVLog::SetContextMask(QVLog::FlagAds | QVLog::FlagQVR);
    EXPECT_TRUE(QVLog("Both", QVLog::FlagAds | QVLog::FlagQVR).IsOn());
    // The channel's bits are 4 + 32 = 36, and 68 & 36 leaves only 4. One matching bit is not
    // enough.
    EXPECT_FALSE(QVLog("OneMissing", QVLog::FlagAds | QVLog::FlagAnalytics).IsOn());

    QVLog::SetContextMask(0);
    // Without bits there is nothing the mask could lack, so the channel is on even under mask 0.
    QVLog noBits("Always", QVLog::FlagNone);
    EXPECT_TRUE(noBits.IsOn());
    noBits.Log("written");
    EXPECT_TRUE(log.Contains("[Always] written"));
}

TEST_F(QVLogTest, IsOnCanBeSetDirectlyUntilTheNextMask)
{
    QVLog::Analytics.SetIsOn(true);
    QVLog::Analytics.Log("Registered listener: X");
    EXPECT_TRUE(log.Contains("[Analytics] Registered listener: X"));

    // Mask 2 lacks the Analytics bit 32, so applying it replaces the state set by hand.
    QVLog::SetContextMask(2);
    EXPECT_FALSE(QVLog::Analytics.IsOn());
}

TEST_F(QVLogTest, WorldResetPutsTheDefaultMaskBack)
{
    QVLog::SetContextMask(68);
    // Three pieces of state are disturbed: the mask, one channel's own switch and the logger's
    // handler. The reset has to restore each of them.
    QVLog::GamePlay.SetIsOn(false);
    ConsoleWriter::Enable(QVLog::logger());

    Engine::World::Reset();

    EXPECT_EQ(QVLog::ContextMask.load(), 2);
    for (const auto& c : Channels()) {
        EXPECT_EQ(c.channel->IsOn(), c.onWithDefaultMask) << c.channel->tag;
    }
    EXPECT_EQ(QVLog::logger().logHandler(), QVLog::logger().defaultHandler());
}

TEST_F(QVLogTest, DisposeAllWithoutFileWriterChangesNothing)
{
    auto console = std::make_shared<ConsoleWriter>();
    QVLog::logger().SetLogHandler(console);

    // DisposeAll() takes off a file writer only, so a handler of another kind has to stay
    // installed.
    QVLog::DisposeAll();
    QVLog::Flush();

    EXPECT_EQ(QVLog::logger().logHandler(), console);
}

class ConsoleWriterTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fixed time with single digits, so the expected lines also show that each part is
        // padded to two digits.
        Engine::Clock::SetNow(Engine::DateTime(2026, 3, 4, 7, 8, 9));
        QVLog::logger().SetLogHandler(writer);
    }

    // Must stay declared before the writer, whose initialiser takes this stream: members are built
    // in the order of their declaration.
    std::ostringstream out;
    std::shared_ptr<ConsoleWriter> writer = std::make_shared<ConsoleWriter>(out);
};

TEST_F(ConsoleWriterTest, WritesOneLineWithTimeAndTypePerEntry)
{
    QVLog::SetContextMask(-1);
    QVLog::QVR.Log("Application Quit");
    QVLog::Ads.LogWarning("late");
    QVLog::Ads.LogError("no fill");
    QVLog::QVR.LogException(std::runtime_error("boom"));
    QVLog::logger().Log(LogType::Assert, "checked");

    // The tag for an exception is [EXC] here but [Exc] in the file writer's lines. The assert
    // entry has no channel tag because it went straight to the logger.
    EXPECT_EQ(out.str(), "[07:08:09]\t[Log]\t[QVR] Application Quit\n"
                         "[07:08:09]\t[War]\t[Ads] late\n"
                         "[07:08:09]\t[Err]\t[Ads] no fill\n"
                         "[07:08:09]\t[EXC]\t[QVR] boom\n"
                         "[07:08:09]\t[Ass]\tchecked\n");
    // The console writer replaces the engine's handler rather than forwarding to it.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConsoleWriterTest, EnableInstallsANewConsoleWriter)
{
    ConsoleWriter::Enable(QVLog::logger());
    const auto handler = QVLog::logger().logHandler();
    // The fixture still holds its own writer, so a new object cannot have the same address by
    // chance.
    EXPECT_NE(handler, writer);
    EXPECT_NE(std::dynamic_pointer_cast<ConsoleWriter>(handler), nullptr);
}

TEST_F(ConsoleWriterTest, LinesFromManyThreadsStayWhole)
{
    constexpr int Threads = 8;
    constexpr int LinesPerThread = 250;
    QVLog::SetContextMask(QVLog::FlagQVR);

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < LinesPerThread; ++i) {
                QVLog::QVR.Log("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    // Another thread keeps re-applying masks that leave QVR on, as a native callback might.
    std::thread masks([] {
        for (int i = 0; i < 500; ++i) {
            // Both masks contain the QVR bit, so no line may be lost. A SetContextMask that
            // switched channels off for a moment before setting them would drop some.
            QVLog::SetContextMask(i % 2 == 0 ? -1 : QVLog::FlagQVR);
        }
    });
    for (auto& thread : threads) {
        thread.join();
    }
    // All threads have to be finished before the stream is read below.
    masks.join();

    std::istringstream lines(out.str());
    std::set<std::string> seen;
    std::string line;
    while (std::getline(lines, line)) {
        const std::string prefix = "[07:08:09]\t[Log]\t[QVR] thread ";
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        EXPECT_TRUE(seen.insert(line.substr(prefix.size())).second) << line;
    }
    // 8 * 250 = 2000 different lines mean that none was lost or cut short into another.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Threads * LinesPerThread));
    EXPECT_EQ(seen.count("7 line 249"), 1u);
}

} // namespace
