// The player's command line: the input is its arguments, one a line.
#include "Fuzz/FuzzTarget.h"

#include "App/Options.h"

#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args{"qvr_play"};
    std::istringstream lines(Fuzz::Text(data, size));
    for (std::string line; std::getline(lines, line);) {
        args.push_back(line);
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    (void)App::ParseOptions(static_cast<int>(argv.size()), argv.data());
    return 0;
}
