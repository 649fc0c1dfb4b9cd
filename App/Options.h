#pragma once

#include <optional>
#include <string>

namespace App {

struct Options {
    double seconds = 10.0;
    float frameTime = 1.0f / 60.0f;
    int seed = 1;
    std::string dataDir;
    std::optional<int> logMask;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the arguments were good
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string Usage();
std::string DefaultDataDir();

} // namespace App
