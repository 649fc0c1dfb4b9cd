#include "DataManagementFixture.h"

#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Engine::Json;
using Engine::LogType;
using Engine::PlayerPrefs;
using QVR::Core::DataManagement::QVPlayerPrefs;

namespace {

// Written out in full instead of being taken from Key(), so a change of the key format, which
// would cut players off from their saved data, fails here. The part before the underscore is the
// application identifier the tests run under.
constexpr const char* StoreKey = "com.quorvel.runner_QVPlayerPrefs";
constexpr const char* BackupKey = "com.quorvel.runner_QVPlayerPrefs_backup";

class QVPlayerPrefsTest : public Testing::DataManagementFixture {};

TEST_F(QVPlayerPrefsTest, AnEmptyStoreSavesTheTextBracesUnderTheAppsKey)
{
    EXPECT_EQ(QVPlayerPrefs::Key(), StoreKey);
    std::vector<std::string> saved;
    QVPlayerPrefs::OnGameDataSave.Subscribe([&saved](const Json& data) { saved.push_back(data.dump()); });

    QVPlayerPrefs::Save();

    EXPECT_EQ(PlayerPrefs::GetString(StoreKey, "none"), "{}");
    EXPECT_EQ(saved, std::vector<std::string>{"{}"});
    Boot();
    // Nothing here calls PlayerPrefs::Save(), so the text outlives the restart only if
    // QVPlayerPrefs::Save() also flushes the engine's store.
    EXPECT_EQ(PlayerPrefs::GetString(StoreKey, "none"), "{}");
}

TEST_F(QVPlayerPrefsTest, TheKeyFollowsTheApplicationIdentifier)
{
    Engine::Application::SetIdentifier("com.example.other");
    QVPlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::HasKey("com.example.other_QVPlayerPrefs"));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoreKey));
}

TEST_F(QVPlayerPrefsTest, SaveWritesIndentedJsonInSetOrderAndTheNextProcessReadsItBack)
{
    QVPlayerPrefs::Set("name", "Toran");
    QVPlayerPrefs::Set("level", 12);
    QVPlayerPrefs::Set("big", std::numeric_limits<std::int64_t>::min());
    QVPlayerPrefs::Set("ratio", 0.1f);
    QVPlayerPrefs::Set("sound", true);
    Json nested = Json::object();
    nested["a"] = Json::array({1, 2});
    QVPlayerPrefs::Set("nested", nested);

    QVPlayerPrefs::Save();

    EXPECT_EQ(PlayerPrefs::GetString(StoreKey), "{\n"
                                                "  \"name\": \"Toran\",\n"
                                                "  \"level\": 12,\n"
                                                "  \"big\": -9223372036854775808,\n"
                                                "  \"ratio\": 0.1,\n"
                                                "  \"sound\": true,\n"
                                                "  \"nested\": {\n"
                                                "    \"a\": [\n"
                                                "      1,\n"
                                                "      2\n"
                                                "    ]\n"
                                                "  }\n"
                                                "}");
    Boot();
    EXPECT_EQ(QVPlayerPrefs::GetString("name", ""), "Toran");
    EXPECT_EQ(QVPlayerPrefs::GetInt("level", 0), 12);
    EXPECT_EQ(QVPlayerPrefs::GetLong("big", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(QVPlayerPrefs::GetFloat("ratio", 0.0f), 0.1f);
    EXPECT_TRUE(QVPlayerPrefs::GetBool("sound", false));
    EXPECT_EQ(QVPlayerPrefs::GetToken("nested"), nested);
    const Json loaded = QVPlayerPrefs::GetGloabalData();
    Json order = Json::array();
    for (const auto& [key, value] : loaded.items()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, Json::array({"name", "level", "big", "ratio", "sound", "nested"}));
}

TEST_F(QVPlayerPrefsTest, NothingReachesTheDiskBeforeSave)
{
    QVPlayerPrefs::SetInt("level", 3);
    // Flushing the engine's store does not help: pending members enter it only through
    // QVPlayerPrefs::Save().
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasKey(StoreKey));
    Boot();
    EXPECT_FALSE(QVPlayerPrefs::HasKey("level"));
}

TEST_F(QVPlayerPrefsTest, GettersReadEachMembersTextForm)
{
    QVPlayerPrefs::SetString("digits", "12");
    QVPlayerPrefs::SetString("letters", "twelve");
    QVPlayerPrefs::SetString("truth", "TRUE");
    QVPlayerPrefs::Set("real", 2.5);
    QVPlayerPrefs::SetFloat("whole", 3.0f);
    QVPlayerPrefs::Set("flag", false);
    QVPlayerPrefs::Set("list", Json::array({1, "a"}));
    QVPlayerPrefs::Set("nothing", Json());

    EXPECT_EQ(QVPlayerPrefs::GetInt("digits", -1), 12);
    EXPECT_EQ(QVPlayerPrefs::GetLong("digits", -1), 12);
    EXPECT_EQ(QVPlayerPrefs::GetDouble("digits", -1), 12.0);
    EXPECT_EQ(QVPlayerPrefs::GetInt("letters", -1), -1);
    EXPECT_EQ(QVPlayerPrefs::GetFloat("letters", -1.0f), -1.0f);
    // The default is false, so true can only come from matching "TRUE" without regard to case.
    EXPECT_TRUE(QVPlayerPrefs::GetBool("truth", false));
    EXPECT_FALSE(QVPlayerPrefs::GetBool("digits", false));
    // The text form "2.5" is no integer, so the default is returned instead of a truncated 2. The
    // float 3.0 has the text "3" and does read as an int below.
    EXPECT_EQ(QVPlayerPrefs::GetInt("real", -1), -1);
    EXPECT_EQ(QVPlayerPrefs::GetDouble("real", -1), 2.5);
    EXPECT_EQ(QVPlayerPrefs::GetInt("whole", -1), 3);
    EXPECT_EQ(QVPlayerPrefs::GetInt("missing", -1), -1);
    // A member holding JSON null answers the default, just as a missing one does.
    EXPECT_EQ(QVPlayerPrefs::GetInt("nothing", -1), -1);

    EXPECT_EQ(QVPlayerPrefs::GetString("digits", "d"), "12");
    EXPECT_EQ(QVPlayerPrefs::GetString("real", "d"), "2.5");
    EXPECT_EQ(QVPlayerPrefs::GetString("whole", "d"), "3");
    // A bool's text form is capitalised, unlike the false written in the saved JSON.
    EXPECT_EQ(QVPlayerPrefs::GetString("flag", "d"), "False");
    EXPECT_EQ(QVPlayerPrefs::GetString("list", "d"), "[\n  1,\n  \"a\"\n]");
    EXPECT_EQ(QVPlayerPrefs::GetString("missing", "d"), "d");
    EXPECT_EQ(QVPlayerPrefs::GetString("nothing", "d"), "d");

    // The type of the default picks the conversion, so the same member "digits" can be read as an
    // int or as a 64-bit integer.
    EXPECT_EQ(QVPlayerPrefs::Get("digits", 0), 12);
    EXPECT_EQ(QVPlayerPrefs::Get("digits", std::int64_t{0}), 12);
    EXPECT_EQ(QVPlayerPrefs::Get("real", 0.0), 2.5);
    EXPECT_EQ(QVPlayerPrefs::Get("whole", 0.0f), 3.0f);
    EXPECT_TRUE(QVPlayerPrefs::Get("truth", false));
    // A literal default has to select the string form; a pointer would also convert to bool, which
    // must not win.
    EXPECT_EQ(QVPlayerPrefs::Get("letters", "d"), "twelve");
    EXPECT_EQ(QVPlayerPrefs::Get("missing", std::string("d")), "d");
}

TEST_F(QVPlayerPrefsTest, TheTokenGetterReadsStringMembersAsJson)
{
    QVPlayerPrefs::SetString("text", R"({"coins": 5})");
    QVPlayerPrefs::SetString("plain", "hello");
    QVPlayerPrefs::SetInt("number", 7);

    // A string member is parsed if its text is JSON. "hello" is not, so it comes back as the plain
    // string.
    EXPECT_EQ(QVPlayerPrefs::GetToken("text")["coins"], 5);
    EXPECT_EQ(QVPlayerPrefs::GetToken("plain"), Json("hello"));
    EXPECT_EQ(QVPlayerPrefs::GetToken("number"), Json(7));
    EXPECT_TRUE(QVPlayerPrefs::GetToken("missing").is_null());
    // Asking with a JSON default still gives null for a missing key, not the [1] passed in.
    EXPECT_TRUE(QVPlayerPrefs::Get("missing", Json::array({1})).is_null());
}

TEST_F(QVPlayerPrefsTest, DeleteAndGlobalDataReplaceTheMembers)
{
    QVPlayerPrefs::SetInt("a", 1);
    QVPlayerPrefs::SetInt("b", 2);
    QVPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(QVPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(QVPlayerPrefs::HasKey("b"));

    Json copy = QVPlayerPrefs::GetGloabalData();
    copy["b"] = 99;
    // Editing the copy leaves the store at 2; changes have to go in through the setters or
    // SetGlobalData.
    EXPECT_EQ(QVPlayerPrefs::GetInt("b", 0), 2);

    Json incoming = Json::object();
    // "z" is set before "y" so that sorted output would fail. The old member "b" must be gone too,
    // as the object is replaced and not merged.
    incoming["z"] = "last";
    incoming["y"] = 1;
    QVPlayerPrefs::SetGlobalData(incoming);
    EXPECT_EQ(QVPlayerPrefs::GetGloabalData().dump(), R"({"z":"last","y":1})");
    // Not saved by itself.
    EXPECT_FALSE(PlayerPrefs::HasKey(StoreKey));

    QVPlayerPrefs::DeleteAll();
    EXPECT_EQ(QVPlayerPrefs::GetGloabalData(), Json::object());
}

TEST_F(QVPlayerPrefsTest, SaveListenersSeeTheLiveObjectAndMayHandItBack)
{
    QVPlayerPrefs::SetInt("score", 5);
    std::vector<std::string> seen;
    QVPlayerPrefs::OnGameDataSave.Subscribe([&seen](const Json& data) {
        seen.push_back(data.dump());
        // The listener passes the store's own object back while Save() is running. A SetGlobalData
        // that cleared the members before copying would lose the score.
        QVPlayerPrefs::SetGlobalData(data);
    });

    QVPlayerPrefs::Save();
    QVPlayerPrefs::SetInt("score", 6);
    QVPlayerPrefs::Save();

    EXPECT_EQ(seen, (std::vector<std::string>{R"({"score":5})", R"({"score":6})"}));
    EXPECT_EQ(QVPlayerPrefs::GetInt("score", 0), 6);

    // A new process starts without the old listeners.
    Boot();
    QVPlayerPrefs::Save();
    // Still 2, so the save after the restart did not reach the listener.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(QVPlayerPrefsTest, UnreadableSavedTextStartsEmptyAndIsKeptAside)
{
    // The first text fails to parse, while the others are valid JSON but not objects. Both kinds
    // must end the same way.
    const std::vector<std::string> unreadable{"not json {", "[1, 2]", "12", "\"text\""};
    for (const auto& text : unreadable) {
        SCOPED_TRACE(text);
        // Also removes the backup of the previous round. If it stayed, the next text would go to a
        // numbered key and the expected message would not match.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(StoreKey, text);
        PlayerPrefs::Save();
        Boot();
        // Cleared after Boot(), so the warning checked below must come from the first use of the
        // store.
        log.Clear();

        EXPECT_EQ(QVPlayerPrefs::GetGloabalData(), Json::object());
        EXPECT_EQ(log.Messages(LogType::Warning),
                  std::vector<std::string>{"QVPlayerPrefs: the saved data under \"com.quorvel.runner_QVPlayerPrefs\" "
                                           "is not a JSON object; kept it under "
                                           "\"com.quorvel.runner_QVPlayerPrefs_backup\" and started empty"});
        EXPECT_TRUE(log.Messages(LogType::Error).empty());

        QVPlayerPrefs::SetInt("fresh", 1);
        QVPlayerPrefs::Save();
        Boot();
        // Saving has replaced the unreadable text under the main key, so the backup now holds the
        // only copy.
        EXPECT_EQ(PlayerPrefs::GetString(StoreKey), "{\n  \"fresh\": 1\n}");
        EXPECT_EQ(PlayerPrefs::GetString(BackupKey), text);
    }
}

TEST_F(QVPlayerPrefsTest, AnEarlierBackupIsNeverOverwritten)
{
    PlayerPrefs::SetString(StoreKey, "first broken");
    PlayerPrefs::Save();
    Boot();
    QVPlayerPrefs::Save();

    PlayerPrefs::SetString(StoreKey, "second broken");
    PlayerPrefs::Save();
    Boot();
    // Two launches that read the same text before any save keep one copy of it.
    EXPECT_FALSE(QVPlayerPrefs::HasKey("x"));
    Boot();
    log.Clear();
    EXPECT_FALSE(QVPlayerPrefs::HasKey("x"));
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "QVPlayerPrefs: the saved data under \"com.quorvel.runner_QVPlayerPrefs\" "
                             "is not a JSON object; kept it under "
                             "\"com.quorvel.runner_QVPlayerPrefs_backup1\" and started empty"));
    QVPlayerPrefs::Save();
    Boot();

    EXPECT_EQ(PlayerPrefs::GetString(BackupKey), "first broken");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(BackupKey) + "1"), "second broken");
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(BackupKey) + "2"));
    EXPECT_EQ(PlayerPrefs::GetString(StoreKey), "{}");
}

TEST_F(QVPlayerPrefsTest, AnEmptySavedTextIsSimplyAnEmptyStore)
{
    PlayerPrefs::SetString(StoreKey, "");
    // As the first use, SetInt loads the saved text before it adds the member.
    QVPlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(QVPlayerPrefs::GetInt("a", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(BackupKey));
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());
}

} // namespace
