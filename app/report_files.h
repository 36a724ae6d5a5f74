// Writing a report's files: a text file, and a chart rendered offscreen by the game's renderer.
#pragma once

#include <filesystem>
#include <string>

#include "content/simulation/chart_scene.h"

namespace app {

// Throw frontend::FrontendError when the file cannot be written.
void writeFile(const std::filesystem::path& file, const std::string& text);
// Needs an SDL session; `font` is the --font option.
void writeChart(const content::Chart& chart, const std::filesystem::path& file,
                const std::string& font);

}  // namespace app
