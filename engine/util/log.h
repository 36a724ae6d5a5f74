// The engine log: the game's diagnostic lines, to a file, optionally echoed to stderr, and kept
// in memory for tests that read what was written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void line(std::string_view text);
    // Appends to this file from now on; returns false when it cannot be opened. Once the file
    // passes `rotateAt` bytes it becomes "<name>.1" (replacing the one before) and a new file
    // starts, so the log never holds more than about twice that.
    static constexpr std::uintmax_t kRotateAt = 4 << 20;
    bool openFile(const std::filesystem::path& path, std::uintmax_t rotateAt = kRotateAt);
    void setEcho(bool echo) { echo_ = echo; }
    // Keeps the lines in memory: every line (tests), or at least the latest `keep` of them.
    void setCapture(bool capture, size_t keep = 0) {
        capture_ = capture;
        keep_ = keep;
    }
    const std::vector<std::string>& captured() const { return lines_; }
    bool contains(std::string_view text) const;
    void clearCaptured() { lines_.clear(); }

private:
    void rotate();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::uintmax_t rotateAt_ = kRotateAt;
    std::uintmax_t size_ = 0;
    bool echo_ = false;
    bool capture_ = false;
    size_t keep_ = 0;  // 0: no bound
    std::vector<std::string> lines_;
};

}  // namespace engine
