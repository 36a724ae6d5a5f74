// Bounded whole-file reads and the checks of paths named in data files.
#include "engine/util/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& action, const std::filesystem::path& file,
                       std::string reason) {
    throw FileReadError(action, file, std::move(reason));
}

// Closes the descriptor on every way out of readFileText, the throws from fail included; a failed
// open leaves -1, which is not closed.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

}  // namespace

std::string readFileText(const std::filesystem::path& file, std::size_t maxBytes) {
    // Opening a FIFO for reading would wait for a writer, for ever if none comes; without
    // blocking it opens at once, and only a regular file is read.
    const Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0) {
        if (errno == EISDIR) fail("cannot read", file, "it is a folder, not a file");
        fail("cannot open file", file, std::strerror(errno));
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the one read
    // even if the path is replaced meanwhile.
    if (fstat(d.fd, &st) != 0) fail("cannot read", file, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) fail("cannot read", file, kindOf(st.st_mode));
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(d.fd, buf, sizeof buf);
        if (n < 0) {
            // A signal arrived before any byte was read, so the read is simply repeated.
            if (errno == EINTR) continue;
            fail("cannot read", file, std::strerror(errno));
        }
        if (n == 0) break;
        // Checked before appending, so text never exceeds maxBytes and the unsigned subtraction
        // cannot wrap. With a limit of 10 and 8 bytes held, 2 more pass and 3 throw.
        if (static_cast<std::size_t>(n) > maxBytes - text.size())
            fail("cannot read", file, "it is longer than " + std::to_string(maxBytes) + " bytes");
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

bool isPlainRelativePath(std::string_view path) {
    // A NUL would end the path early once it is handed over as a C string.
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path p(path);
    if (p.has_root_path()) return false;
    // Compares whole steps: "a..b" passes, while "a/../b" is refused although it stays inside.
    for (const auto& step : p)
        if (step == "..") return false;
    return true;
}

bool resolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    // The weak form accepts a path whose last steps do not exist yet.
    const auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    const auto full = std::filesystem::weakly_canonical(root / relative, ec);
    if (ec) return false;
    // For base /data, /data/a gives "a", /data2 gives "../data2", and the base itself gives ".",
    // which counts as inside.
    const auto inside = full.lexically_relative(base);
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace engine
