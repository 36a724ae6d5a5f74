// The header of the WAV clips under assets/audio, as the data check reads it.
#include "engine/audio/wav_file.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::parseWav(leafroad_fuzz::textOf(data, size), "audio/x.wav");
    } catch (const engine::DataError&) {
    }
    return 0;
}
