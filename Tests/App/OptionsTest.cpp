/*
 * Checks the command-line parser through a small helper: the defaults, accepted values and the
 * exact error text for bad input. An empty error string means success, so the tests assert that
 * before they look at the options.
 */
#include "App/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, since the parser receives a full argument array whose first
// element is not an option. The vector is taken by value, so the insertion leaves the caller's
// list alone.
App::ParseResult Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "qvr_play");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayerOptions, NoArgumentsPlayTheStoryOnFromTheSave)
{
    const auto r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.plan, App::Options::Plan::Story);
    EXPECT_EQ(r.options.runs, 2);
    // Unset optionals show that no time limit or script was asked for, as distinct from a zero or
    // an empty name.
    EXPECT_FALSE(r.options.seconds.has_value());
    EXPECT_FALSE(r.options.scriptFile.has_value());
    EXPECT_FALSE(r.options.json);
    EXPECT_EQ(r.options.dataDir, App::DefaultDataDir());
}

TEST(PlayerOptions, GoodValuesAreTaken)
{
    // The -1 after --log-mask must be read as that option's value, not as another option. --unlock
    // is accepted here because --level is present, and --script may stand beside --level.
    const auto r = Parse({"--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x", "--log-mask", "-1", "--json",
                          "--stuck-limit", "4", "--script", "s.txt", "--level", "3", "--unlock"});
    ASSERT_EQ(r.error, "");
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

    // Parsed separately because --endless and --level exclude each other. The lower-case name must
    // come back in its proper spelling, "Underground".
    const auto endless = Parse({"--endless", "underground"});
    ASSERT_EQ(endless.error, "");
    EXPECT_EQ(endless.options.plan, App::Options::Plan::Endless);
    EXPECT_EQ(endless.options.world, "Underground");
}

TEST(PlayerOptions, BadInputNamesTheProblem)
{
    // The first rows cover missing, malformed and out-of-range values: zero is refused for
    // --stuck-limit, --frame-time and --runs, and a fraction for --seed. The later rows cover
    // options that are fine alone but clash or lack a partner, and an unknown option.
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "missing value for --seconds"},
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
    };
    // Whole messages are compared, so rewording one in the parser means changing its row here.
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.args).error, c.error);
    }
}

} // namespace
