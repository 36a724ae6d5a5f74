// Bounded whole-file reads and the checks of paths named in data files.
#include "engine/util/file_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {

namespace {

// Reads files in binary chunks up to a byte limit, and judges relative paths in two ways: by their
// text alone, then against the real folders on disk. Read failures leave through one throwing
// helper, while the path checks answer false.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void fail(const std::string& action, const std::filesystem::path& file,
                       std::string reason) {
    throw FileReadError(action, file, std::move(reason));
}

}  // namespace

std::string readFileText(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    // Opening a folder for reading can succeed on POSIX systems, so it is ruled out first. A
    // missing file passes here and gets its reason from fopen.
    if (std::filesystem::is_directory(file, ec))
        fail("cannot read", file, "it is a folder, not a file");
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) fail("cannot open file", file, std::strerror(errno));
    std::string text;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
        // The text never exceeds the limit, so the subtraction cannot wrap: with a limit of 10 and
        // 8 held, reading 3 throws.
        if (n > maxBytes - text.size())
            fail("cannot read", file, "it is longer than " + std::to_string(maxBytes) + " bytes");
        text.append(buf, n);
    }
    if (std::ferror(f.get())) fail("cannot read", file, std::strerror(errno));
    return text;
}

bool isPlainRelativePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path p(path);
    // Joining a rooted path to a folder would discard the folder.
    if (p.has_root_path()) return false;
    for (const auto& step : p)
        if (step == "..") return false;
    return true;
}

bool resolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    const auto full = std::filesystem::weakly_canonical(root / relative, ec);
    if (ec) return false;
    const auto inside = full.lexically_relative(base);
    // For base /a, /b becomes ../b and is refused; the base itself becomes "." and passes.
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace engine
