#include "App/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

App::ParseResult Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "qvr_play");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayerOptions, GoodValuesAreTaken)
{
    const auto r = Parse({"--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x", "--log-mask", "-1"});
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 42);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.logMask, -1);
}

TEST(PlayerOptions, BadInputNamesTheProblem)
{
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "missing value for --seconds"},
        {{"--seconds", "-1"}, "bad value for --seconds: '-1'"},
        {{"--seconds", "ten"}, "bad value for --seconds: 'ten'"},
        {{"--seed", "1.5"}, "bad value for --seed: '1.5'"},
        {{"--frame-time", "0"}, "bad value for --frame-time: '0'"},
        {{"--data-dir", ""}, "bad value for --data-dir: ''"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.args).error, c.error);
    }
}

} // namespace
