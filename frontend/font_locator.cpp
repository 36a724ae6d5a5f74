// Font lookup through a fixed Debian path and fontconfig's command line.
#include "frontend/font_locator.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "frontend/frontend_error.h"

namespace frontend {

namespace {

namespace fs = std::filesystem;

const char* const kDebianCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool isFile(const fs::path& p) {
    // The error_code overload answers false for a path it cannot examine instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The first file fc-list prints for the pattern; fc-match would answer with its best guess even
// when nothing covers the language, so the list is the honest question.
std::optional<fs::path> fontconfigFirst(const char* pattern) {
    std::string cmd = std::string("fc-list '") + pattern + "' file 2>/dev/null";
    struct Closer {
        void operator()(std::FILE* f) const { pclose(f); }
    };
    // The closer runs on every way out, so returning at the first hit still closes the pipe and
    // waits for the child.
    std::unique_ptr<std::FILE, Closer> pipe(popen(cmd.c_str(), "r"));
    if (!pipe) return std::nullopt;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string l(line);
        // A line reads like "/fonts/a.ttc: ", and cutting at the last colon keeps a colon that is
        // part of the path.
        size_t colon = l.rfind(':');
        if (colon == std::string::npos) continue;
        fs::path p = l.substr(0, colon);
        if (isFile(p)) return p;
    }
    return std::nullopt;
}

}  // namespace

fs::path findTextFont(const std::string& setting) {
    auto given = [](const std::string& path, const char* from) {
        if (!isFile(path))
            throw FrontendError(std::string("font not found: ") + path + " (given by " + from +
                                ")");
        return fs::path(path);
    };
    if (!setting.empty()) return given(setting, "--font");
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("LEAFROAD_FONT"); env && *env)
        return given(env, "LEAFROAD_FONT");
    if (isFile(kDebianCjkFont)) return kDebianCjkFont;
    if (auto p = fontconfigFirst(":lang=zh")) return *p;
    throw FrontendError(
        "no font for Chinese text was found. Install one with "
        "'sudo apt-get install fonts-wqy-microhei', or name a font file with --font PATH "
        "or LEAFROAD_FONT.");
}

}  // namespace frontend
