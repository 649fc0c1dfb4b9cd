/*
 * Checks the key and value store against a real file in a temporary folder. The fixture points the
 * application's data path at a folder for the test, then resets the store so that its next use
 * reads from there. Tests fill the file through the setters and Save, or put text in place by
 * hand, and read back through the getters. Restart drops what is in memory, so that values seen
 * after it must have come from the file. Where loading or saving is meant to go wrong, a
 * LogCapture made just before the call collects the messages.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs that go on at the same time apart, and the test name does so
        // within a run. Ids are reused, so a folder of that name may be left from earlier and is
        // removed first.
        folder_ = fs::temp_directory_path() / ("qvr-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        UseFolder(folder_);
    }

    void TearDown() override
    {
        // Store and path belong to the whole process, so both are put back before the folder goes
        // and the next test starts.
        PlayerPrefs::Reset();
        Application::Reset();
        fs::remove_all(folder_);
    }

    // The path is set before the reset, so the store's next use finds the new file. Reset writes
    // nothing: values that were not saved are gone.
    static void UseFolder(const fs::path& folder)
    {
        Application::SetPersistentDataPath(folder.string());
        PlayerPrefs::Reset();
    }

    fs::path File() const { return folder_ / "playerprefs.json"; }

    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of its statement, before the store can look at the file.
    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Binary mode leaves the bytes unchanged. A missing file and an empty one both give an empty
    // string.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // What a new process would see.
    static void Restart() { PlayerPrefs::Reset(); }

    fs::path folder_;
};

TEST_F(PlayerPrefsTest, ValuesReadBackExactlyAfterARestart)
{
    const int ints[] = {0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // These are values a text format easily loses: the sign of zero, the smallest denormal, the
    // largest finite value, and infinities, for which JSON has no number.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            0x1.5c87fap-84f};
    // The length 10 keeps the part after the nul; without it the string would end after three
    // characters.
    const std::string strings[] = {"", "plain", "ünïcødé ✓ 🎮", "quote\" back\\slash\nnew line",
                                   std::string("nul\0inside", 10)};
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        // Each string is key and value at once, so escaping is tested on both sides of an entry.
        PlayerPrefs::SetString(strings[i], strings[i]);
    }
    // NaN equals nothing, itself included, and its bits are not compared, so it stays out of the
    // table and is checked with isnan.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());

    Restart();

    for (std::size_t i = 0; i < std::size(ints); ++i) {
        // 12345 is not among the stored values, so a lost key cannot pass by way of the default.
        EXPECT_EQ(ints[i], PlayerPrefs::GetInt("int" + std::to_string(i), 12345));
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = PlayerPrefs::GetFloat("float" + std::to_string(i), 12345.0f);
        // Compares bits, because == would accept 0.0 for -0.0.
        EXPECT_EQ(0, std::memcmp(&floats[i], &back, sizeof(float))) << floats[i] << " read back as " << back;
    }
    for (const auto& s : strings) {
        EXPECT_EQ(s, PlayerPrefs::GetString(s, "missing"));
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

// Nothing is converted between types: the int 5 is not read as 5.0, and the string 7 is not parsed
// as a number. A key of another type acts like an absent one.
TEST_F(PlayerPrefsTest, AKeyReadUnderAnotherTypeGivesTheDefault)
{
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "7");

    EXPECT_EQ(2.5f, PlayerPrefs::GetFloat("coins", 2.5f));
    EXPECT_EQ("none", PlayerPrefs::GetString("coins", "none"));
    EXPECT_EQ(3, PlayerPrefs::GetInt("volume", 3));
    EXPECT_EQ(-1, PlayerPrefs::GetInt("name", -1));
    EXPECT_EQ(0, PlayerPrefs::GetInt("absent"));
    EXPECT_EQ("", PlayerPrefs::GetString("absent"));

    // A key holds one entry, not one per type, so the float replaces the int and GetInt falls back
    // to 0.
    PlayerPrefs::SetFloat("coins", 1.25f);
    EXPECT_EQ(1.25f, PlayerPrefs::GetFloat("coins"));
    EXPECT_EQ(0, PlayerPrefs::GetInt("coins"));
}

TEST_F(PlayerPrefsTest, NothingReachesTheFileUntilSave)
{
    PlayerPrefs::SetInt("level", 3);
    EXPECT_FALSE(fs::exists(File()));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));

    PlayerPrefs::SetInt("level", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The 5 stays in memory alone, so the restart brings back the saved 4.
    PlayerPrefs::SetInt("level", 5);
    Restart();
    EXPECT_EQ(4, PlayerPrefs::GetInt("level"));
}

TEST_F(PlayerPrefsTest, TheFileIsReadOnFirstUseAndAgainOnLoad)
{
    Write(File(), R"({"format":1,"values":{"best":{"type":"int","value":812},"who":{"type":"string","value":"ada"}}})");
    EXPECT_EQ(812, PlayerPrefs::GetInt("best"));

    Write(File(), R"({"format":1,"values":{"best":{"type":"int","value":900}}})");
    // The first read put the file's values in memory, so a change on disk goes unnoticed until
    // Load.
    EXPECT_EQ(812, PlayerPrefs::GetInt("best"));
    PlayerPrefs::SetString("unsaved", "x");

    // Load replaces the values in memory instead of merging into them: who is not in the new file
    // and unsaved never reached it, so both vanish.
    PlayerPrefs::Load();
    EXPECT_EQ(900, PlayerPrefs::GetInt("best"));
    EXPECT_FALSE(PlayerPrefs::HasKey("who"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, DeletionsPersistOnceSaved)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("b");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    // Like a set value, a deletion needs a Save to outlast a restart.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(3, PlayerPrefs::GetInt("c"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, ATemporaryLeftByACrashIsIgnored)
{
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A finished save leaves no temporary behind.
    EXPECT_FALSE(fs::exists(folder_ / "playerprefs.json.tmp"));

    // A later save died half way through its temporary.
    Write(folder_ / "playerprefs.json.tmp", R"({"format":1,"values":{"coins":{"type":"in)");
    Restart();
    LogCapture log;
    // The capture is in place before this first read, so it would show a warning about the
    // half-written temporary.
    EXPECT_EQ(10, PlayerPrefs::GetInt("coins"));
    EXPECT_TRUE(log.Entries().empty());

    PlayerPrefs::SetInt("coins", 11);
    // The leftover temporary must not block the next save either.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(11, PlayerPrefs::GetInt("coins"));
}

TEST_F(PlayerPrefsTest, ABrokenFileIsMovedAsideAndTheStoreStartsEmpty)
{
    struct Case {
        std::string text;
        std::string reason;
    };
    // The first two texts do not parse; the others are valid JSON of the wrong shape. 2147483648
    // is one more than the largest int, and 1e300 is far beyond the largest float, about 3.4e38.
    // One bad entry is enough to reject the whole file.
    const Case cases[] = {
        {"", "not JSON"},
        {R"({"format":1,"values":{"a":{"type":"int","value":1})", "not JSON"},
        {"[1,2,3]", "not a preferences file"},
        {R"({"format":1,"values":3})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"int","value":"1"}}})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"int","value":2147483648}}})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"int","value":1.5}}})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"float","value":1e300}}})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"bool","value":true}}})", "not a preferences file"},
        {R"({"format":1,"values":{"a":{"type":"string"}}})", "not a preferences file"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        Write(File(), c.text);
        // Without this the empty store from the case before would stay in memory and the new text
        // would not be read.
        Restart();
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << c.text;

        // Copies set aside earlier stay where they are, so each new one takes the next number:
        // .corrupt, then .corrupt1, .corrupt2 and so on.
        const std::string aside = File().string() + ".corrupt" + (i == 0 ? "" : std::to_string(i));
        const std::vector<std::string> expected{"PlayerPrefs: " + File().string() + " is " + c.reason +
                                                "; moved it to " + aside + " and started empty"};
        EXPECT_EQ(expected, log.Messages(LogType::Warning)) << c.text;
        EXPECT_FALSE(fs::exists(File())) << c.text;
        EXPECT_EQ(c.text, Read(aside)) << c.text;
    }

    // The store works normally afterwards.
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(2, PlayerPrefs::GetInt("a"));
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingFolder)
{
    // Two levels are missing, so creating just the last folder would not do.
    UseFolder(folder_ / "deeper" / "still");
    PlayerPrefs::SetString("k", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(folder_ / "deeper" / "still" / "playerprefs.json"));
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderFailsTheSaveAndKeepsTheValues)
{
    // A folder below a plain file can be created by nobody, not even root.
    Write(folder_ / "plain-file", "x");
    const fs::path blocked = folder_ / "plain-file" / "data";
    UseFolder(blocked);
    PlayerPrefs::SetInt("coins", 99);

    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());

    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(1u, errors.size());
    const std::string prefix = "PlayerPrefs: could not save " + (blocked / "playerprefs.json").string() + ": ";
    // Just the start of the message is fixed; the text after it is a reason that must not be
    // empty.
    EXPECT_EQ(prefix, errors[0].substr(0, prefix.size()));
    EXPECT_GT(errors[0].size(), prefix.size());
    // A failed save leaves the value in memory, so it can still be read.
    EXPECT_EQ(99, PlayerPrefs::GetInt("coins"));
}

// Each thread writes its own key while all of them read keys of others, so a lost write shows as a
// final value other than 200. The store has not been used since its reset, so its first use falls
// inside the threads too.
TEST_F(PlayerPrefsTest, ThreadsMayReadAndWriteAtOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value, as the loop goes on changing its variable while the
        // thread runs.
        threads.emplace_back([t] {
            const std::string key = "thread" + std::to_string(t);
            for (int i = 1; i <= 200; ++i) {
                PlayerPrefs::SetInt(key, i);
                PlayerPrefs::GetInt("thread0");
                PlayerPrefs::HasKey("thread3");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(200, PlayerPrefs::GetInt("thread" + std::to_string(t)));
    }
}

} // namespace
} // namespace Engine
