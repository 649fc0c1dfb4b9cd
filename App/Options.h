#pragma once

#include <optional>
#include <string>

namespace App {

// The content store built with the player.
std::string DefaultContentDir();
// The backend's documents the loopback host answers with (the project's Content/Backend).
std::string DefaultBackendDir();

struct Options {
    // What the session plays: the menus from the save's state on (default), one story level, or one
    // endless world.
    enum class Plan { Story, Level, Endless };

    Plan plan = Plan::Story;
    int runs = 2;          // Story: runs to play before the session ends
    int level = -1;        // Level: the level number as the game shows it ("Lv. N"; 0 = tutorial)
    std::string world;     // Endless: Village, Forest, Mountain, Underground or Palace
    std::string character; // chosen on the character screen before the first run; empty = the saved one
    bool unlock = false;   // developer option: prepare the save so that --level N is unlocked
    std::optional<std::string> scriptFile;
    std::optional<double> seconds; // game time after which the session ends as planned
    double stuckLimit = 30.0;      // seconds a screen may stay unchanged before the session fails
    double sessionLimit = 1800.0;  // seconds a plan may take before the session fails
    float frameTime = 1.0f / 60.0f;
    int seed = 1;
    std::string dataDir;
    std::optional<int> logMask;
    bool offline = false;                         // play as a device without network: no loopback host, no reachability
    std::string contentDir = DefaultContentDir(); // the content store the loopback host serves
    bool noFill = false;                          // no ad network fills: the SDK answers "No Fill", no test ads
    bool testAds = false;                         // a debug build whose test ad network serves the ads
    std::optional<std::string> analyticsLog;      // where to write what the analytics adapters sent
    bool json = false;
    bool log = false; // the engine's plain log lines join the account
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the arguments were good
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string Usage();
// "qvr_play 1.0.0 (engine 1.0.0-headless)"
std::string VersionLine();
std::string DefaultDataDir();
// "forest" -> "Forest"; empty when the name is none of the five worlds.
std::string WorldName(const std::string& name);

} // namespace App
