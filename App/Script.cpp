/*
 * Turns the text of a script into a list of timed steps, or into one error that names the file and
 * line. Load reads the file and hands its text to Parse, which strips comments and outer blanks
 * from each line and passes what is left to ParseLine. That cuts off the time, then the action,
 * and keeps the remainder as the argument. Reading stops at the first problem and drops the steps
 * read so far, so `error` has to be tested first: an empty list can also come from an empty
 * script.
 */
#include "App/Script.h"

#include "Platform/Engine/TextForm.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

namespace App {

namespace {

// Carriage returns count as blanks, because getline can leave one at the end of a line that came
// from a file with Windows line endings.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest)
{
    // Expects trimmed text, since a leading blank would make the first word empty.
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = Trim(text.substr(end));
    return text.substr(0, end);
}

// Reads "5" as seconds from the start and "+5" as seconds after the previous step. The plus is
// removed by hand because from_chars does not accept one, so "++5" fails.
bool ParseSeconds(std::string_view text, ScriptStep& step)
{
    if (!text.empty() && text.front() == '+') {
        step.relative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, step.seconds);
    // The number must fill the whole word, so "5s" is refused. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    return ec == std::errc() && ptr == end && std::isfinite(step.seconds) && step.seconds >= 0.0;
}

// The problem with one line, or empty when it reads.
std::string ParseLine(std::string_view text, ScriptStep& step)
{
    std::string_view rest;
    const std::string_view when = FirstWord(text, rest);
    if (!ParseSeconds(when, step)) {
        return "'" + std::string(when) + "' is not a time (seconds, or +seconds after the previous step)";
    }
    if (rest.empty()) {
        return "an action must follow the time";
    }
    std::string_view argument;
    const std::string_view action = FirstWord(rest, argument);
    // Inner blanks stay in the argument: "2 press UI/Main Menu/Play" gives the path "UI/Main
    // Menu/Play".
    step.argument = std::string(argument);
    using Action = ScriptStep::Action;
    if (action == "press" || action == "wait") {
        step.action = action == "press" ? Action::Press : Action::Wait;
        if (argument.empty()) {
            return std::string(action) + (action == "press" ? " needs a button path" : " needs a screen name");
        }
        return "";
    }
    if (action == "swipe") {
        step.action = Action::Swipe;
        // A wrong direction has to be caught here, because ScriptPlayer turns any word it does not
        // know into an upward swipe.
        if (argument != "up" && argument != "down" && argument != "left" && argument != "right") {
            return "swipe needs up, down, left or right, not '" + std::string(argument) + "'";
        }
        return "";
    }
    if (action == "doubletap" || action == "back" || action == "end") {
        step.action = action == "doubletap" ? Action::DoubleTap : action == "back" ? Action::Back : Action::End;
        if (!argument.empty()) {
            return std::string(action) + " takes no argument";
        }
        return "";
    }
    return "unknown action '" + std::string(action) + "'";
}

} // namespace

namespace {
// ParseLine compares against its own literals, so a new or renamed action has to be changed in
// both places.
constexpr auto ScriptStepActionTexts =
    Engine::TextsOf<ScriptStep::Action>({{ScriptStep::Action::Press, "press"},
                                         {ScriptStep::Action::Swipe, "swipe"},
                                         {ScriptStep::Action::DoubleTap, "doubletap"},
                                         {ScriptStep::Action::Back, "back"},
                                         {ScriptStep::Action::Wait, "wait"},
                                         {ScriptStep::Action::End, "end"}});
} // namespace

std::string ToString(ScriptStep::Action action) { return Engine::TextForm::Enum(ScriptStepActionTexts, action, "end"); }

Script Script::Parse(const std::string& fileName, const std::string& text)
{
    Script script;
    script.fileName = fileName;
    std::istringstream lines(text);
    std::string raw;
    double lastAbsolute = 0.0;
    for (int number = 1; std::getline(lines, raw); ++number) {
        std::string_view line = raw;
        // A hash starts a comment anywhere in the line, so an argument cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = Trim(line);
        if (line.empty()) {
            continue;
        }
        ScriptStep step;
        step.line = number;
        std::string problem = ParseLine(line, step);
        // Absolute times must not run backwards: a step cannot happen before the one above it.
        if (problem.empty() && !step.relative) {
            // Equal times pass. After 4 and +3, a step at 2 fails because it is compared with 4:
            // the relative step leaves the mark alone, as its time depends on when the step before
            // it really runs.
            if (step.seconds < lastAbsolute) {
                problem = "time " + std::string(FirstWord(line, line)) + " is earlier than the step before";
            } else {
                lastAbsolute = step.seconds;
            }
        }
        if (!problem.empty()) {
            script.steps.clear();
            script.error = fileName + ":" + std::to_string(number) + ": " + problem;
            return script;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

Script Script::Load(const std::string& fileName)
{
    std::ifstream file(fileName);
    if (!file) {
        Script script;
        script.error = fileName + ": cannot be read";
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(fileName, text.str());
}

} // namespace App
