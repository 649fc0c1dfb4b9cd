// Runs a fuzz target without libFuzzer: every file of the corpus folders and files given, then a
// fixed number of mutants of each (bytes flipped, inserted, removed, repeated, cut), from a fixed
// seed so that a run repeats. "-mutations=N" sets the number (default 64); other "-" flags, which
// libFuzzer would take, are ignored.

#include "Fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A xorshift generator and the edits drawn from it. The state carries over from mutant to mutant
// and from file to file, so getting one mutant again takes the same files in the same order with
// the same number of mutants.
struct Mutator {
    // Must not be zero, or the shifts and xors in Next would give zero for ever.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;

    std::uint64_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Gives 0 to bound - 1; a bound of 0 gives 0 without a draw, as the remainder would divide by
    // zero.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(Next() % bound); }

    // Works on its own copy, so the caller's bytes stay unchanged for the next mutant.
    std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> input)
    {
        const int edits = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < edits; ++i) {
            // One past the end is a valid place: inserts append there, while the flip and the
            // erase have to guard against it.
            const std::size_t at = Below(input.size() + 1);
            switch (Below(6)) {
            case 0:
                if (!input.empty()) {
                    input[std::min(at, input.size() - 1)] ^= static_cast<std::uint8_t>(1u << Below(8));
                }
                break;
            case 1:
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(Next()));
                break;
            case 2:
                if (at < input.size()) {
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            // The length is cut to what follows the position: with 10 bytes, at = 8 and a drawn
            // length of 5, the piece is 2 bytes. At the end it is empty and the inserts add
            // nothing.
            case 3: {
                // A piece repeated: nesting, long lines, long numbers.
                const std::size_t length =
                    std::min<std::size_t>(Below(16) + 1, input.size() - std::min(at, input.size()));
                // Copied out first, because an insert may move the buffer.
                const std::vector<std::uint8_t> piece(input.begin() + static_cast<std::ptrdiff_t>(at),
                                                      input.begin() + static_cast<std::ptrdiff_t>(at + length));
                // At most 63 copies of 16 bytes, so one edit adds no more than 1008 bytes.
                for (std::size_t n = Below(64); n > 0; --n) {
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
                }
                break;
            }
            // The position never exceeds the size, so this only shortens, down to nothing at 0.
            case 4: input.resize(at); break;
            default: {
                static const char* const Tokens[] = {"[",  "{", "\"",  "\\",   "1e999",      "-1", "nan", "inf",
                                                     "\n", "=", "../", "\xff", "2147483648", "0x", "--"};
                const std::string token = Tokens[Below(std::size(Tokens))];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
                break;
            }
            }
        }
        return input;
    }
};

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    int mutations = 64;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-mutations=", 0) == 0) {
            // The number starts after the 11 characters of the flag. Text that is no number gives
            // 0, which runs the files without mutants.
            mutations = std::max(0, std::atoi(arg.c_str() + 11));
        } else if (arg.rfind('-', 0) == 0) {
            continue;
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    inputs.push_back(entry.path());
                }
            }
        } else {
            inputs.emplace_back(arg);
        }
    }
    // A folder is listed in no fixed order and the mutants depend on the order of the files, so a
    // run repeats only with this sort.
    std::sort(inputs.begin(), inputs.end());
    // An empty corpus folder is an error, so that a run over nothing does not pass for a good one.
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz replay: no corpus given\n");
        return 2;
    }
    Mutator mutator;
    long runs = 0;
    for (const auto& file : inputs) {
        const std::vector<std::uint8_t> input = ReadAll(file);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
        for (int m = 0; m < mutations; ++m) {
            const std::vector<std::uint8_t> mutant = mutator.Mutate(input);
            LLVMFuzzerTestOneInput(mutant.data(), mutant.size());
            ++runs;
        }
    }
    std::printf("fuzz replay: %zu corpus inputs, %ld runs\n", inputs.size(), runs);
    return 0;
}
