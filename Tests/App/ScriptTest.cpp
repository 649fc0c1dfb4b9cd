/*
 * Parses press scripts from text and checks the steps or the error that come out. Good input must
 * give one step per line that holds an action, with its source line, time, action and argument.
 * Bad input must give a message that starts with file and line, and no steps at all. Loading from
 * disk is covered by the case of a file that cannot be read.
 */
#include "App/Script.h"

#include <gtest/gtest.h>

namespace {

using Action = App::ScriptStep::Action;

TEST(PlayerScript, GoodLinesBecomeTimedSteps)
{
    const App::Script script = App::Script::Parse("run.txt", "# the first run\n"
                                                             "\n"
                                                             "1.5 press UI/DialogBox/PopUp/Default\n"
                                                             "+0.5   swipe left   # dodge\n"
                                                             "+0 doubletap\n"
                                                             "3 wait Gameplay\n"
                                                             "+2 back\n"
                                                             "10 press UI/Screens/Level Select/Levels/Level 1\n"
                                                             "10 end\n");
    ASSERT_EQ(script.error, "");
    // Has to be an ASSERT, because the loop below indexes the steps by the length of the expected
    // table.
    ASSERT_EQ(script.steps.size(), 7u);
    // An offset is kept as written, not summed: "+0.5" after the step at 1.5 is stored as relative
    // with 0.5 seconds, not as 2.0.
    const struct {
        int line;
        bool relative;
        double seconds;
        Action action;
        const char* argument;
    } expected[] = {
        {3, false, 1.5, Action::Press, "UI/DialogBox/PopUp/Default"},
        {4, true, 0.5, Action::Swipe, "left"},
        {5, true, 0.0, Action::DoubleTap, ""},
        {6, false, 3.0, Action::Wait, "Gameplay"},
        {7, true, 2.0, Action::Back, ""},
        {8, false, 10.0, Action::Press, "UI/Screens/Level Select/Levels/Level 1"},
        {9, false, 10.0, Action::End, ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const App::ScriptStep& step = script.steps[i];
        EXPECT_EQ(step.line, expected[i].line) << i;
        EXPECT_EQ(step.relative, expected[i].relative) << i;
        EXPECT_DOUBLE_EQ(step.seconds, expected[i].seconds) << i;
        EXPECT_EQ(step.action, expected[i].action) << i;
        EXPECT_EQ(step.argument, expected[i].argument) << i;
    }
}

TEST(PlayerScript, ABadLineIsNamedByFileAndLineAndNothingIsKept)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"soon press Ok\n", "s.txt:1: 'soon' is not a time (seconds, or +seconds after the previous step)"},
        {"1 swipe up\n-2 swipe up\n", "s.txt:2: '-2' is not a time (seconds, or +seconds after the previous step)"},
        {"# c\n\n2\n", "s.txt:3: an action must follow the time"},
        {"1 jump\n", "s.txt:1: unknown action 'jump'"},
        {"1 swipe sideways\n", "s.txt:1: swipe needs up, down, left or right, not 'sideways'"},
        {"1 swipe\n", "s.txt:1: swipe needs up, down, left or right, not ''"},
        {"1 press\n", "s.txt:1: press needs a button path"},
        {"1 wait\n", "s.txt:1: wait needs a screen name"},
        {"1 end now\n", "s.txt:1: end takes no argument"},
        {"1 doubletap twice\n", "s.txt:1: doubletap takes no argument"},
        {"5 swipe up\n+1 swipe up\n4 swipe down\n", "s.txt:3: time 4 is earlier than the step before"},
        {"+ swipe up\n", "s.txt:1: '+' is not a time (seconds, or +seconds after the previous step)"},
        {"1e999 end\n", "s.txt:1: '1e999' is not a time (seconds, or +seconds after the previous step)"},
    };
    for (const auto& c : cases) {
        const App::Script script = App::Script::Parse("s.txt", c.text);
        EXPECT_EQ(script.error, c.error) << c.text;
        EXPECT_TRUE(script.steps.empty()) << c.text;
    }
}

TEST(PlayerScript, AMissingFileIsReported)
{
    // A file that cannot be read has no line to blame, so the message holds the path without a
    // line number.
    const App::Script script = App::Script::Load("/nonexistent/qvr/script.txt");
    EXPECT_EQ(script.error, "/nonexistent/qvr/script.txt: cannot be read");
}

} // namespace
