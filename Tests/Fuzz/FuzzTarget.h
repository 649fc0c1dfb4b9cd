#pragma once

// One parser of outside input under the fuzzer. Built with libFuzzer where the compiler has it;
// elsewhere ReplayMain.cpp drives the same entry point over a corpus and its mutants.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace Fuzz
