// One frame of the crash-test writer: keys that must always agree with each other on disk, and
// the check that they do. Shared by the writer program and the test that kills it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/store/preference_store.h"

namespace leafroad_test {

// Up to a few pages long, so that a frame's commit spans several pages of the file.
inline std::string frameText(int32_t n) {
    const std::string stamp = std::to_string(n) + ":";
    return stamp + std::string(static_cast<size_t>(n) * 37 % 9000, static_cast<char>('a' + n % 26));
}

inline void writeFrame(engine::PreferenceStore& store, int32_t n) {
    store.setInt("n", n);
    store.setString("text", frameText(n));
    store.setFloat("half", static_cast<float>(n) * 0.5f);
    // Odd frames add a key and even frames delete it, so deletes ride in the same commits.
    if (n % 2 != 0)
        store.setInt("odd", n);
    else
        store.deleteKey("odd");
    store.setInt("copy", n);
}

// Empty when the store holds one whole frame (or nothing yet), else what disagrees.
inline std::string frameMismatch(const engine::PreferenceStore& store) {
    if (!store.hasKey("n")) {
        const bool empty = !store.hasKey("copy") && !store.hasKey("text") && !store.hasKey("half");
        return empty ? "" : "keys present without \"n\"";
    }
    const int32_t n = store.getInt("n", -1);
    if (store.getInt("copy", -1) != n) return "\"copy\" differs from \"n\" = " + std::to_string(n);
    if (store.getString("text") != frameText(n))
        return "\"text\" is not frame " + std::to_string(n);
    if (store.getFloat("half", -1) != static_cast<float>(n) * 0.5f)
        return "\"half\" is not frame " + std::to_string(n);
    if (store.hasKey("odd") != (n % 2 != 0) || (n % 2 != 0 && store.getInt("odd") != n))
        return "\"odd\" is wrong for frame " + std::to_string(n);
    return "";
}

}  // namespace leafroad_test
