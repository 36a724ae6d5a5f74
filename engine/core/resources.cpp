// Where data assets are found and how a file's text is read.
#include "engine/core/resources.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/data_root.h"

namespace engine {

namespace {

std::filesystem::path defaultRoot() {
    if (const char* env = std::getenv("LEAFROAD_ASSETS"); env && *env) return env;
    return dataRoot() / "assets";
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Resources::Resources() : root_(defaultRoot()) {}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

void Resources::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cache_.clear();
}

std::string Resources::fileName(std::string_view path) {
    return std::string(path) + ".json";
}

std::string Resources::readText(std::string_view file) const {
    std::filesystem::path full = root_ / std::filesystem::path(file);
    auto fail = [&](int err) {
        return DataError(std::string(file), "",
                         "cannot open file " + full.string() + " (" + std::strerror(err) + ")");
    };
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(full.c_str(), "rb"));
    if (!f) throw fail(errno);
    std::string text;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
    if (std::ferror(f.get())) throw fail(errno);
    return text;
}

}  // namespace engine
