// Finding the fonts on this system: a CJK font for every text, the colour emoji font for glyph
// sprites.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace frontend {

// The font for Chinese text: `setting` (the --font option) when not empty, else $LEAFROAD_FONT,
// else WenQuanYi Micro Hei where Debian installs it, else the first font fontconfig lists for
// Chinese. Throws FrontendError naming the package to install when there is none, or naming the
// file when a given path does not exist.
std::filesystem::path findTextFont(const std::string& setting);

// Noto Color Emoji where Debian installs it, else where fontconfig knows it; nullopt without.
std::optional<std::filesystem::path> findEmojiFont();

// The glyph size at which the emoji font holds its bitmaps.
constexpr int kEmojiPointSize = 109;

}  // namespace frontend
