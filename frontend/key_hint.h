// The line along the window's bottom edge that names the keys working on the page shown, set at
// a size that stays legible at the window's scale, or left out where it cannot be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace frontend {

inline constexpr float kKeyHintPixels = 12;  // the smallest legible line, in window pixels
// Canvas units under the skill names, at the canvas's bottom edge, that the line may take.
inline constexpr float kKeyHintStrip = 18;

// The words for the keys that would press something now, from a set of engine::shortcutBit
// (engine::reachableShortcuts); F11 always works in a window.
std::string keyHintText(uint32_t shortcuts);

// The line's height in canvas units when a canvas unit is `outputScale` window pixels: the
// legible height, or nothing when that would not fit the strip.
std::optional<float> keyHintSize(float outputScale);

}  // namespace frontend
