// Finding the font on this system that every text is drawn with: a CJK font.
#pragma once

#include <filesystem>
#include <string>

namespace frontend {

// The font for Chinese text: `setting` (the --font option) when not empty, else $LEAFROAD_FONT,
// else WenQuanYi Micro Hei where Debian installs it, else the first font fontconfig lists for
// Chinese. Throws FrontendError naming the package to install when there is none, or naming the
// file when a given path does not exist.
std::filesystem::path findTextFont(const std::string& setting);

}  // namespace frontend
