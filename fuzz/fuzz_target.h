// The entry point every fuzz target defines. libFuzzer calls it with generated inputs; the replay
// driver calls it with the files of a corpus. Each target returns 0 and lets only a crash, a
// sanitizer report or an exception the reader should have turned into a message escape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace leafroad_fuzz {

inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace leafroad_fuzz
