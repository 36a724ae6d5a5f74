// Reading a whole file with a bound on its size, and keeping paths from data files inside the
// folder they belong to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Why a file could not be read, in words a person can act on; the message names the file.
class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::string& action, const std::filesystem::path& file, std::string reason)
        : std::runtime_error(action + " " + file.string() + " (" + reason + ")"),
          action_(action),
          reason_(std::move(reason)) {}
    // The cause alone: "No such file or directory", "it is a folder, not a file".
    const std::string& reason() const { return reason_; }
    // The message for a caller that names the file itself: "cannot open file (reason)".
    std::string withoutFile() const { return action_ + " (" + reason_ + ")"; }

private:
    std::string action_;
    std::string reason_;
};

// Far above any file the game reads, far below what would exhaust memory.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// The whole content of `file`, the one way the game reads a file it is given. Anything but a
// regular file (a folder, a FIFO, a device), a file that cannot be opened or read, and a file
// longer than `maxBytes` throw FileReadError; the open never waits.
std::string readFileText(const std::filesystem::path& file, std::size_t maxBytes = kMaxFileBytes);

// Whether a path written in a data file names something under its folder: relative, without a
// ".." step, and not empty.
bool isPlainRelativePath(std::string_view path);

// Whether `root / relative` is inside `root` once every link is followed.
bool resolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace engine
