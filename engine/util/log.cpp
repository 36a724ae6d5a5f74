// The engine log's sinks.
#include "engine/util/log.h"

namespace engine {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::filesystem::path& path, std::uintmax_t rotateAt) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    if (file_) std::fclose(file_);
    file_ = f;
    path_ = path;
    rotateAt_ = rotateAt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    size_ = ec ? 0 : size;
    if (size_ >= rotateAt_) rotate();
    return true;
}

void Log::rotate() {
    std::fclose(file_);
    std::filesystem::path old = path_;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(path_, old, ec);
    // When the rename fails the file is started over rather than left to grow.
    file_ = std::fopen(path_.c_str(), ec ? "w" : "a");
    size_ = 0;
}

void Log::line(std::string_view text) {
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        size_ += text.size() + 1;
        if (size_ >= rotateAt_) rotate();
    }
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (!capture_) return;
    // Dropping the older half at once keeps the cost of a line constant on average.
    if (keep_ > 0 && lines_.size() >= 2 * keep_)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(keep_));
    lines_.emplace_back(text);
}

bool Log::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
