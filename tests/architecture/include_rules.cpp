// Scans the tree's quoted includes against the layer and sub-folder orders.
#include "tests/architecture/include_rules.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace leaftest {

namespace fs = std::filesystem;

namespace {

// Position of name in order, or -1.
int rankOf(const std::vector<std::string>& order, const std::string& name) {
    // The position is the rank: with {"util", "core"} util is 0 and core 1, so a larger number
    // sits higher.
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// The result points into rules and is valid only as long as rules is. Null means the layer has no
// order, which subBreak takes as no restriction.
const std::vector<std::string>* subOrderOf(const IncludeRules& rules, const std::string& layer) {
    for (const auto& [name, order] : rules.subfolders)
        if (name == layer) return &order;
    return nullptr;
}

// The first two folders of a path relative to the root: layer and sub-folder (empty for a file
// directly in the layer).
std::pair<std::string, std::string> placeOf(const std::string& path) {
    // "engine/core/world.h" gives engine and core, "engine/top.h" gives engine and an empty
    // sub-folder, and a bare "world.h" is returned whole as the layer, which then has no rank.
    const size_t a = path.find('/');
    if (a == std::string::npos) return {path, ""};
    const size_t b = path.find('/', a + 1);
    return {path.substr(0, a), b == std::string::npos ? "" : path.substr(a + 1, b - a - 1)};
}

// Returns the reason why a file in sub-folder from may not include one in to, or an empty string
// when it may. Both must be non-empty and lie in the same layer, which the caller checks first.
std::string subBreak(const IncludeRules& rules, const std::string& layer, const std::string& from,
                     const std::string& to) {
    // Comes before the ranks are looked at, so that a sub-folder outside the order can still
    // include itself.
    if (from == to) return {};
    const std::vector<std::string>* order = subOrderOf(rules, layer);
    if (!order) return {};
    const int a = rankOf(*order, from);
    const int b = rankOf(*order, to);
    // Must come before the comparison, since -1 would otherwise rank below every listed
    // sub-folder. When neither name is listed, the reason given is about the including side.
    if (a < 0)
        return layer + "/" + from + " is in no sub-folder order, so it may include only itself";
    if (b < 0)
        return layer + "/" + to +
               " is in no sub-folder order, so no other sub-folder may include it";
    if (b > a) return layer + "/" + to + " sits above " + layer + "/" + from;
    return {};
}

}  // namespace

std::vector<IncludeBreak> findIncludeBreaks(const fs::path& root, const IncludeRules& rules) {
    // Captures the path of a quoted include; one in angle brackets does not match. Static, so the
    // pattern is compiled only once.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<IncludeBreak> breaks;
    std::vector<fs::path> files;
    for (const std::string& layer : rules.layers) {
        // The directory iterator throws on a folder that does not exist, so a layer absent from
        // root is passed over.
        if (!fs::is_directory(root / layer)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
        }
    }
    // Directory iteration has no set order; sorting makes the breaks come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string rel = fs::relative(f, root).generic_string();
        const auto [layer, sub] = placeOf(rel);
        const int layerRank = rankOf(rules.layers, layer);
        std::ifstream in(f);
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            // The target is judged by its path alone, read as relative to root; the file it names
            // need not exist.
            const std::string target = m[1];
            const auto [toLayer, toSub] = placeOf(target);
            const int toRank = rankOf(rules.layers, toLayer);
            if (toRank < 0) continue;  // a system or third-party header
            std::string why;
            // A higher layer is a break whatever the sub-folders are. Within one layer the order
            // counts only when both files lie in a sub-folder, so "engine/top.h" may include
            // "engine/core/world.h".
            if (toRank > layerRank)
                why = toLayer + "/ is a layer above " + layer + "/";
            else if (toRank == layerRank && !sub.empty() && !toSub.empty())
                why = subBreak(rules, layer, sub, toSub);
            if (!why.empty()) breaks.push_back({rel, n, target, why});
        }
    }
    return breaks;
}

// Gives "file:line: includes ...". The scratch-tree tests compare this text word for word, so a
// change of wording must be made there too.
std::string describe(const IncludeBreak& b) {
    return b.file + ":" + std::to_string(b.line) + ": includes \"" + b.include + "\": " + b.why;
}

}  // namespace leaftest
