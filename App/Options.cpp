/*
 * Turns the command line into options and supplies the texts the player prints about itself.
 * ParseOptions sets the default folders, then reads the arguments from left to right and returns
 * at the first error, leaving its message in the result. Options with a value share one reader,
 * which takes both the equals form and the two-argument form. Conflicts between options are judged
 * after the last argument, so those checks do not depend on the order in which the options were
 * given.
 */
#include "App/Options.h"

#include "Platform/Engine/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace App {

namespace {

// WorldName answers with these spellings. The usage text and the unknown world message repeat the
// list by hand, so a change here has to be made there as well.
constexpr std::array<const char*, 5> Worlds{"Village", "Forest", "Mountain", "Underground", "Palace"};

template <typename T>
bool ParseNumber(std::string_view text, T& out)
{
    // An empty text, as in "--seed=", is no number.
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: for "12x" from_chars stops at the x, short of the end,
    // and the answer is false although out already holds 12. Leading spaces and a plus sign are
    // refused too, and a value too large for T comes back as an error code.
    return ec == std::errc() && ptr == end;
}

// Real seconds per frame: "0.02" or a fraction such as "1/60"; more than 0, at most 1.
bool ParseFrameTime(std::string_view text, float& out)
{
    float value = 0.0f;
    // Split at the first slash, so "1/60" gives about 0.0167, while "1/2/3" fails because "2/3" is
    // not a number by itself.
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        float numerator = 0.0f;
        float denominator = 0.0f;
        if (!ParseNumber(text.substr(0, slash), numerator) || !ParseNumber(text.substr(slash + 1), denominator) ||
            denominator == 0.0f) {
            return false;
        }
        value = numerator / denominator;
    } else if (!ParseNumber(text, value)) {
        return false;
    }
    // from_chars also reads "inf" and "nan". A nan answers false to both comparisons, so the
    // finite test is what stops it.
    if (!std::isfinite(value) || value <= 0.0f || value > 1.0f) {
        return false;
    }
    // Written only after every check, so a refused text leaves the caller's frame time as it was.
    out = value;
    return true;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF, which a plain char can hold for bytes outside ASCII.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::string WorldName(const std::string& name)
{
    for (const char* world : Worlds) {
        // Both sides are lowered, so "FOREST" and "forest" both answer "Forest".
        if (Lower(world) == Lower(name)) {
            return world;
        }
    }
    // The empty string means no such world; ParseOptions tests for it.
    return "";
}

std::string DefaultDataDir()
{
    // A variable that is set but empty counts as unset; otherwise the folder would land directly
    // under the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quorvel-runner";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quorvel-runner";
    }
    // With neither variable to go by, the folder is relative to the working directory.
    return ".quorvel-runner";
}

std::string VersionLine()
{
    return "qvr_play " + Engine::Application::version() + " (engine " + Engine::Application::engineVersion() + ")";
}

// Built anew on each call because it shows the data folder that the current environment gives. The
// other defaults it names, such as 2 runs or the 30 second stuck limit, are typed into the text,
// so they have to be changed together with the values in Options.
std::string Usage()
{
    return "usage: qvr_play [options]\n"
           "Plays the game headless and prints an account of the session. With no options the autopilot\n"
           "plays on from the save: on a fresh install the first-run flow, the tutorial level and the next\n"
           "story level; on a later session the next two story levels.\n"
           "\n"
           "  --runs N          story runs to play before the session ends (default 2); --runs 40 on a\n"
           "                    fresh save plays the whole story to its final fight and its ending\n"
           "  --level N         play story level N as the game numbers it (\"Lv. N\"; 0 is the tutorial\n"
           "                    level); the level must be unlocked in the save, else exit code 2, and\n"
           "                    level 0 must not have been played yet (the game offers it once)\n"
           "  --unlock          with --level, --endless or --script: prepare the save first (consent given, the\n"
           "                    tutorials done, levels up to N unlocked); a developer option\n"
           "  --endless WORLD   play one endless run in Village, Forest, Mountain, Underground or Palace;\n"
           "                    a save before the end of the first-run flow is prepared as --unlock does\n"
           "  --character NAME  choose this character (or costume) on the character screen first, and buy\n"
           "                    an ability upgrade when the coins allow; it must be unlocked, else exit\n"
           "                    code 2 (--unlock unlocks it)\n"
           "  --script FILE     replace the autopilot with a timed list of gestures and presses (below)\n"
           "  --seconds S       end the session as planned after S seconds of game time\n"
           "  --stuck-limit S   fail (exit 1) when the screen shows no change for S seconds (default 30)\n"
           "  --session-limit S fail (exit 1) when the plan has not ended after S seconds (default 1800)\n"
           "  --json            write the account as JSON lines instead of text\n"
           "  --log             let the engine's plain log lines join the account (errors always do)\n"
           "  --frame-time T    real seconds per frame, as 0.02 or 1/60 (default 1/60)\n"
           "  --seed N          seed of the engine's random generator (default 1): the sounds picked, the\n"
           "                    jump variant, the music track and the portal colour; the tracks, the\n"
           "                    autopilot and so the account do not depend on it\n"
           "  --data-dir DIR    where the save data lives (default $XDG_DATA_HOME/quorvel-runner, else\n"
           "                    ~/.local/share/quorvel-runner; here " +
           DefaultDataDir() +
           ")\n"
           "  --log-mask N      the framework's log context mask for this session\n"
           "  --version         the player's version\n"
           "  --offline         play as a device without network (no loopback services, no probe answer)\n"
           "  --no-fill         no ad network fills: every ad load answers \"No Fill\" and no test ads\n"
           "                    show (default: the ad SDK fills each load after a second)\n"
           "  --test-ads        play as a debug build: the test ad network serves every ad, and the\n"
           "                    autopilot takes its \"Grant Reward\" or presses \"Close\"\n"
           "  --content-dir DIR the content store to serve for the downloadable worlds (default " +
           DefaultContentDir() +
           ")\n"
           "  --analytics-log FILE  write there what the analytics adapters sent: every call that\n"
           "                    reached the attribution SDK and the native analytics library\n"
           "  --help            this text\n"
           "Each option's value may also follow an equals sign (--data-dir=DIR); a value that starts with\n"
           "two dashes must.\n"
           "\n"
           "Script files: one step a line, '#' starts a comment, blank lines are skipped.\n"
           "  <when> <action> [argument]\n"
           "  when:   12.5 = seconds since the session started; +1.5 = seconds after the previous step\n"
           "  press PATH        press a UI button like a finger, e.g. press UI/DialogBox/PopUp/Default\n"
           "  swipe DIRECTION   up, down, left or right\n"
           "  doubletap         two quick taps (fires the special ability)\n"
           "  back              the device's back key\n"
           "  wait SCREEN       hold the following steps until SCREEN is the current screen\n"
           "  end               end the session as planned\n"
           "The session also ends one frame after the last step. A script is bound by --stuck-limit too.\n"
           "A press at a path that names no object is a bad script; a press that cannot count says why.\n"
           "\n"
           "Account kinds: screen, dialog, panels, loading, press, gesture, script, tutorial, run, result,\n"
           "analytics (ad requests, loads, impressions and revenue among them), ad (a full-screen ad on\n"
           "screen and closed, with its reward), wallet, error (something went wrong), fallback (a designed fallback "
           "of this machine:\n"
           "the Java bridge without its native library, the network-off notice), log (with --log), stuck,\n"
           "session, save.\n"
           "\n"
           "Exit codes: 0 the session ended as planned; 1 the game failed (an exception, a stuck screen,\n"
           "the plan not done in time, the save not written); 2 bad arguments, a bad script (the message\n"
           "names the line) or a level the save has not unlocked; 3 (scripts/play) the player could not\n"
           "be built; 4 the data folder is in use by another session (one session at a time over a save).\n";
}

std::string DefaultBackendDir()
{
#ifdef QVR_BACKEND_DIR
    // The build can fix the folder through this macro; without it the name is relative to the
    // working directory.
    return QVR_BACKEND_DIR;
#else
    return "backend";
#endif
}

std::string DefaultContentDir()
{
#ifdef QVR_CONTENT_DIR
    return QVR_CONTENT_DIR;
#else
    return "content";
#endif
}

// On failure the options hold whatever was read before the bad argument, so the error has to be
// looked at before they are used.
ParseResult ParseOptions(int argc, const char* const* argv)
{
    ParseResult result;
    Options& o = result.options;
    // Set before the loop so that a given option replaces them. When an option is repeated, the
    // last value stays.
    o.dataDir = DefaultDataDir();
    o.contentDir = DefaultContentDir();
    // The run count has a default, so its value alone cannot tell whether --runs was given; the
    // check at the end needs to know.
    bool runsGiven = false;
    // The first entry is the program's own name.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // "--opt=value" is the same as "--opt value", and lets a value start with dashes.
        std::optional<std::string_view> inlineValue;
        // The split is at the first equals sign, so "--data-dir=a=b" keeps "a=b" as the value. An
        // argument without two leading dashes is left whole.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // Taken after the split, so messages name the option without its value.
        const std::string name(arg);
        // Fetches the current option's value, and sets the error itself when there is none. An
        // inline value may be empty and still counts as given, so callers that need text test for
        // that.
        auto value = [&](std::string_view& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                result.error = "missing value for " + name;
                return false;
            }
            const std::string_view next = argv[i + 1];
            // Only two dashes mark an option. In "--level -1" the -1 is taken as the value and
            // then refused by the range check, with a message that fits better than a missing
            // value.
            if (next.starts_with("--")) {
                result.error = "missing value for " + name + " (the next argument is the option '" + std::string(next) +
                               "'; write " + name + "=" + std::string(next) + " for a value that starts with dashes)";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            out = argv[++i];
            return true;
        };
        // For options without a value: "--json=1" is refused instead of having its value dropped.
        auto flag = [&] {
            if (inlineValue) {
                result.error = name + " takes no value";
                return false;
            }
            return true;
        };
        auto bad = [&](std::string_view v) { result.error = "bad value for " + name + ": '" + std::string(v) + "'"; };
        auto seconds = [&](double& out, bool allowZero) {
            std::string_view v;
            if (!value(v)) {
                return false;
            }
            // ParseNumber has already written out when the range is tested, so after a refusal a
            // limit may hold the refused number; the error then ends the parse.
            if (!ParseNumber(v, out) || !std::isfinite(out) || out < 0.0 || (!allowZero && out == 0.0)) {
                bad(v);
                return false;
            }
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            if (!flag()) return result;
            o.help = true;
        } else if (arg == "--version") {
            if (!flag()) return result;
            o.version = true;
        } else if (arg == "--seconds") {
            // Read into a local so that the option is set only by a value that passed. Zero is
            // allowed here, while the two limits must be above it.
            double s = 0.0;
            if (!seconds(s, true)) return result;
            o.seconds = s;
        } else if (arg == "--stuck-limit") {
            if (!seconds(o.stuckLimit, false)) return result;
        } else if (arg == "--session-limit") {
            if (!seconds(o.sessionLimit, false)) return result;
        } else if (arg == "--frame-time") {
            if (!value(v)) return result;
            if (!ParseFrameTime(v, o.frameTime)) {
                bad(v);
                return result;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return result;
            // Text that is no number, or one that does not fit the seed's type, ends here.
            if (!ParseNumber(v, o.seed)) {
                bad(v);
                return result;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return result;
            // An empty value comes from "--data-dir=" or from an empty quoted argument.
            if (v.empty()) {
                bad(v);
                return result;
            }
            o.dataDir = std::string(v);
        } else if (arg == "--content-dir") {
            if (!value(v)) return result;
            if (v.empty()) {
                bad(v);
                return result;
            }
            o.contentDir = std::string(v);
        } else if (arg == "--analytics-log") {
            if (!value(v)) return result;
            if (v.empty()) {
                bad(v);
                return result;
            }
            o.analyticsLog = std::string(v);
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--no-fill") {
            o.noFill = true;
        } else if (arg == "--test-ads") {
            o.testAds = true;
        } else if (arg == "--log-mask") {
            if (!value(v)) return result;
            int mask = 0;
            if (!ParseNumber(v, mask)) {
                bad(v);
                return result;
            }
            o.logMask = mask;
        } else if (arg == "--runs") {
            if (!value(v)) return result;
            // Zero runs are refused: a story session plays at least one.
            if (!ParseNumber(v, o.runs) || o.runs < 1) {
                bad(v);
                return result;
            }
            runsGiven = true;
        } else if (arg == "--level") {
            if (!value(v)) return result;
            // Level 0 is valid, being the tutorial level.
            if (!ParseNumber(v, o.level) || o.level < 0) {
                bad(v);
                return result;
            }
            o.plan = Options::Plan::Level;
        } else if (arg == "--endless") {
            if (!value(v)) return result;
            // Stores the listed spelling, not the typed one, so later code can compare it exactly.
            o.world = WorldName(std::string(v));
            if (o.world.empty()) {
                result.error =
                    "unknown world '" + std::string(v) + "' (Village, Forest, Mountain, Underground or Palace)";
                return result;
            }
            o.plan = Options::Plan::Endless;
        } else if (arg == "--character") {
            if (!value(v)) return result;
            if (v.empty()) {
                bad(v);
                return result;
            }
            // Only emptiness is refused here; the name is not looked up in the roster at this
            // point.
            o.character = v;
        } else if (arg == "--unlock") {
            if (!flag()) return result;
            o.unlock = true;
        } else if (arg == "--script") {
            if (!value(v)) return result;
            if (v.empty()) {
                bad(v);
                return result;
            }
            o.scriptFile = std::string(v);
        } else if (arg == "--json") {
            if (!flag()) return result;
            o.json = true;
        } else if (arg == "--log") {
            if (!flag()) return result;
            o.log = true;
        } else {
            // Quotes the argument as typed, with any "=value" part. The index has not moved, since
            // no value was read. A bare word such as "Forest" ends here too.
            result.error = "unknown option '" + std::string(argv[i]) + "'";
            return result;
        }
    }
    // Both would set the plan and the later one would win, so the pair is refused. The test reads
    // the values themselves, in which level 0 counts as given.
    if (o.level >= 0 && !o.world.empty()) {
        result.error = "--level and --endless name two different runs; give one";
    } else if (o.unlock && o.plan == Options::Plan::Story && !o.scriptFile) {
        // Unlocking needs a target: "--unlock" alone leaves the story plan and is refused, while
        // "--unlock --level 5" or a script passes.
        result.error = "--unlock goes with --level, --endless or --script";
    } else if (runsGiven && o.plan != Options::Plan::Story) {
        // A level or endless plan is a single run, so a count beside it is refused, even one equal
        // to the default.
        result.error = "--runs goes with the story plan, not with --level or --endless";
    }
    return result;
}

} // namespace App
