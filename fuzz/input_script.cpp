// The input scripts that --script plays (assets/demo).
#include "content/input_script.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        content::parseInputScript(leafroad_fuzz::textOf(data, size), "script.txt");
    } catch (const content::InputScriptError&) {
    }
    return 0;
}
