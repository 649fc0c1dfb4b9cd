/*
 * Feeds argument lists written in place to the command-line parser and reads back the options it
 * fills in and the error text it returns. An empty error means the line was accepted, so the tests
 * of good input look at it before trusting the longer results. Rejected input is kept in a table
 * that pairs an argument list with its complete message, so rewording a message in the parser
 * means changing the table too.
 */
#include "App/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list comes by value, so the call can add to its own copy and a test can pass a braced list.
App::ParseResult Parse(std::vector<const char*> args)
{
    // A real argv starts with the program name. Without this entry the first option of a test
    // would stand in that place; with it, an empty list still gives an argc of 1.
    args.insert(args.begin(), "qvr_play");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayerOptions, NoArgumentsPlayTheStoryOnFromTheSave)
{
    const auto r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.plan, App::Options::Plan::Story);
    EXPECT_EQ(r.options.runs, 2);
    EXPECT_FALSE(r.options.seconds.has_value());
    EXPECT_FALSE(r.options.scriptFile.has_value());
    EXPECT_FALSE(r.options.json);
    EXPECT_EQ(r.options.dataDir, App::DefaultDataDir());
}

TEST(PlayerOptions, GoodValuesAreTaken)
{
    const auto r =
        Parse({"--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x", "--log-mask", "-1", "--json",
               "--stuck-limit", "4", "--script", "s.txt", "--level", "3", "--unlock", "--character", "Nessa"});
    ASSERT_EQ(r.error, "");
    // Dereferencing an empty optional is undefined, so the ASSERT on the error above has to stop
    // the test before this line when parsing failed.
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 42);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.logMask, -1);
    EXPECT_TRUE(r.options.json);
    EXPECT_DOUBLE_EQ(r.options.stuckLimit, 4.0);
    EXPECT_EQ(r.options.scriptFile, "s.txt");
    EXPECT_EQ(r.options.plan, App::Options::Plan::Level);
    EXPECT_EQ(r.options.level, 3);
    EXPECT_TRUE(r.options.unlock);
    EXPECT_EQ(r.options.character, "Nessa");

    // With an equals sign a value may start with two dashes, which the separate form refuses in
    // the table below. A single dash is no obstacle there: "-1" is taken as the log mask.
    const auto joined = Parse({"--data-dir=--odd", "--frame-time=1/30", "--seconds=3", "--log-mask", "-1"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.dataDir, "--odd");
    EXPECT_FLOAT_EQ(joined.options.frameTime, 1.0f / 30.0f);
    EXPECT_DOUBLE_EQ(*joined.options.seconds, 3.0);
    EXPECT_EQ(joined.options.logMask, -1);

    EXPECT_FLOAT_EQ(Parse({"--frame-time", "1/60"}).options.frameTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Parse({"--frame-time", "0.02"}).options.frameTime, 0.02f);
    EXPECT_TRUE(Parse({"--version"}).options.version);

    const auto endless = Parse({"--endless", "underground"});
    ASSERT_EQ(endless.error, "");
    EXPECT_EQ(endless.options.plan, App::Options::Plan::Endless);
    // The world was typed in lower case and comes back in the spelling the game uses.
    EXPECT_EQ(endless.options.world, "Underground");
}

TEST(PlayerOptions, BadInputNamesTheProblem)
{
    // Several rows sit on an edge: 0 is refused for the stuck limit, the frame time and the runs,
    // "1.5" is no seed, and "2/1" is refused as a frame time although it divides cleanly.
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "missing value for --seconds"},
        {{"--character"}, "missing value for --character"},
        {{"--seconds", "-1"}, "bad value for --seconds: '-1'"},
        {{"--seconds", "ten"}, "bad value for --seconds: 'ten'"},
        {{"--stuck-limit", "0"}, "bad value for --stuck-limit: '0'"},
        {{"--seed", "1.5"}, "bad value for --seed: '1.5'"},
        {{"--frame-time", "0"}, "bad value for --frame-time: '0'"},
        {{"--data-dir", ""}, "bad value for --data-dir: ''"},
        {{"--level", "-1"}, "bad value for --level: '-1'"},
        {{"--runs", "0"}, "bad value for --runs: '0'"},
        {{"--endless", "Moon"}, "unknown world 'Moon' (Village, Forest, Mountain, Underground or Palace)"},
        {{"--level", "1", "--endless", "Forest"}, "--level and --endless name two different runs; give one"},
        {{"--unlock"}, "--unlock goes with --level, --endless or --script"},
        {{"--runs", "3", "--endless", "Forest"}, "--runs goes with the story plan, not with --level or --endless"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--fast=1"}, "unknown option '--fast=1'"},
        {{"--data-dir", "--json"},
         "missing value for --data-dir (the next argument is the option '--json'; write --data-dir=--json for a "
         "value that starts with dashes)"},
        {{"--seconds="}, "bad value for --seconds: ''"},
        {{"--json=yes"}, "--json takes no value"},
        {{"--frame-time", "1/0"}, "bad value for --frame-time: '1/0'"},
        {{"--frame-time", "2/1"}, "bad value for --frame-time: '2/1'"},
        {{"--frame-time", "1/"}, "bad value for --frame-time: '1/'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.args).error, c.error);
    }
}

} // namespace
