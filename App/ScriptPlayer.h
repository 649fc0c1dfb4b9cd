#pragma once

#include "App/Finger.h"
#include "App/Script.h"

#include <cstddef>
#include <string>

namespace App {

class Account;

// Runs a script's steps at their times, in place of the autopilot. Times count from `origin`
// (game seconds): the home scene's arrival after the splash.
class ScriptPlayer {
public:
    ScriptPlayer(Script script, Finger& finger, Account& account, double origin = 0.0)
        : script_(std::move(script)), finger_(finger), account_(account), origin_(origin), previous_(origin)
    {}

    // Runs every step that is due; call once before every frame.
    void Tick();
    bool Ended() const { return ended_; }
    // "<file>:<line>: <problem>" for a step that cannot be played (a press at a path that names
    // no object); the script ends there.
    const std::string& BadStep() const { return badStep_; }

private:
    Script script_;
    Finger& finger_;
    Account& account_;
    std::size_t next_ = 0;
    double origin_ = 0.0;
    double previous_ = 0.0; // when the last step ran
    bool waiting_ = false;
    bool ended_ = false;
    std::string badStep_;
};

} // namespace App
