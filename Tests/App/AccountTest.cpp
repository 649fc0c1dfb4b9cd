/*
 * Fixes the two output forms of an account entry, an aligned text line and a JSON object. The
 * first test formats entries directly, and the second sends them through Add into string streams.
 */
#include "App/Account.h"

#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(PlayerAccount, TextAndJsonLinesCarryTheSameEntry)
{
    Engine::World::Reset();
    // The time is rounded to two decimals, 12.345 to 12.35. The extra fields appear only in the
    // JSON form, after t, kind and text.
    App::Account::Entry entry{
        12.345, "run", "pickup coins +1 (coins 12)", {{"event", "pickup"}, {"item", "coins"}, {"amount", 1}}};
    EXPECT_EQ(App::Account::TextLine(entry), "   12.35  run       pickup coins +1 (coins 12)");
    EXPECT_EQ(
        App::Account::JsonLine(entry),
        R"j({"t":12.35,"kind":"run","text":"pickup coins +1 (coins 12)","event":"pickup","item":"coins","amount":1})j");

    // The time as the text line rounds it, without the frame sum's float noise.
    App::Account::Entry late{43.76666894927621, "screen", "MainMenu", {}};
    EXPECT_EQ(App::Account::JsonLine(late), R"({"t":43.77,"kind":"screen","text":"MainMenu"})");
    EXPECT_EQ(App::Account::TextLine(late), "   43.77  screen    MainMenu");

    // Quotes and the line break must be escaped so that the entry stays on one JSON line.
    App::Account::Entry odd{0.0, "dialog", "\"No Internet\": say \"hi\"\n", {}};
    EXPECT_EQ(App::Account::JsonLine(odd), R"({"t":0.0,"kind":"dialog","text":"\"No Internet\": say \"hi\"\n"})");
}

TEST(PlayerAccount, EntriesAreWrittenAsTheyComeInTheChosenForm)
{
    Engine::World::Reset();
    std::ostringstream text;
    std::ostringstream json;
    // The flag picks the form: false for text, true for JSON.
    App::Account plain(&text, false);
    App::Account lines(&json, true);
    for (App::Account* account : {&plain, &lines}) {
        account->Add("screen", "MainMenu", {{"screen", "MainMenu"}});
        account->Add("press", "UI/Screens/MainMenu/PrimaryButtons/Run",
                     {{"path", "UI/Screens/MainMenu/PrimaryButtons/Run"}});
    }
    // Add takes no time; after the world reset both entries show zero.
    EXPECT_EQ(text.str(), "    0.00  screen    MainMenu\n"
                          "    0.00  press     UI/Screens/MainMenu/PrimaryButtons/Run\n");
    EXPECT_EQ(json.str(), "{\"t\":0.0,\"kind\":\"screen\",\"text\":\"MainMenu\",\"screen\":\"MainMenu\"}\n"
                          "{\"t\":0.0,\"kind\":\"press\",\"text\":\"UI/Screens/MainMenu/PrimaryButtons/"
                          "Run\",\"path\":\"UI/Screens/MainMenu/PrimaryButtons/Run\"}\n");
}

} // namespace
