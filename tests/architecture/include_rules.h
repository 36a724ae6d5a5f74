// The include rules of the tree: which folder may include which, and the check that finds the
// includes breaking them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace leaftest {

// Folders listed lowest first: a file may include its own folder and those listed before it.
// Sub-folder orders apply inside one layer (e.g. "engine" with {"util", "json", "core"});
// a sub-folder missing from its layer's order may include only itself and the layers below.
struct IncludeRules {
    std::vector<std::string> layers;
    std::vector<std::pair<std::string, std::vector<std::string>>> subfolders;
};

struct IncludeBreak {
    std::string file;  // relative to the root
    int line = 0;
    std::string include;
    std::string why;
};

// Reads every .h and .cpp under the rules' layers of root and returns each include of a project
// header ("layer/…") that points up a layer or against its layer's sub-folder order.
std::vector<IncludeBreak> findIncludeBreaks(const std::filesystem::path& root,
                                            const IncludeRules& rules);

std::string describe(const IncludeBreak& b);

}  // namespace leaftest
