#include "App/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace App {

namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& out)
{
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quorvel-runner";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quorvel-runner";
    }
    return ".quorvel-runner";
}

std::string Usage()
{
    return "usage: qvr_play [options]\n"
           "  --seconds S      game time to play, in seconds (default 10)\n"
           "  --frame-time T   real seconds per frame (default 1/60)\n"
           "  --seed N         seed of the engine's random generator (default 1)\n"
           "  --data-dir DIR   where the save data lives (default " +
           DefaultDataDir() +
           ")\n"
           "  --log-mask N     the framework's log context mask for this session\n"
           "  --help           this text\n";
}

ParseResult ParseOptions(int argc, const char* const* argv)
{
    ParseResult result;
    Options& o = result.options;
    o.dataDir = DefaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                result.error = "missing value for " + std::string(arg);
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto bad = [&](std::string_view v) {
            result.error = "bad value for " + std::string(arg) + ": '" + std::string(v) + "'";
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0.0) {
                bad(v);
                return result;
            }
        } else if (arg == "--frame-time") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.frameTime) || !std::isfinite(o.frameTime) || o.frameTime <= 0.0f || o.frameTime > 1.0f) {
                bad(v);
                return result;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.seed)) {
                bad(v);
                return result;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return result;
            if (v.empty()) {
                bad(v);
                return result;
            }
            o.dataDir = std::string(v);
        } else if (arg == "--log-mask") {
            if (!value(v)) return result;
            int mask = 0;
            if (!ParseNumber(v, mask)) {
                bad(v);
                return result;
            }
            o.logMask = mask;
        } else {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

} // namespace App
