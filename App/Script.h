#pragma once

#include <string>
#include <vector>

namespace App {

// A timed list of gestures and button presses that replaces the autopilot (format in Usage()).
struct ScriptStep {
    enum class Action { Press, Swipe, DoubleTap, Back, Wait, End };

    int line = 0;
    bool relative = false; // `seconds` counts from the previous step, not from the session start
    double seconds = 0.0;
    Action action = Action::End;
    std::string argument; // the path of a press, the direction of a swipe, the screen of a wait
};

struct Script {
    std::string fileName;
    std::vector<ScriptStep> steps;
    std::string error; // "<file>:<line>: <problem>"; empty when the whole text read

    static Script Parse(const std::string& fileName, const std::string& text);
    static Script Load(const std::string& fileName);
};

std::string ToString(ScriptStep::Action action);

} // namespace App
