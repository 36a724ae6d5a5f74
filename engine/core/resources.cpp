// Where data assets are found and how a file's text is read.
#include "engine/core/resources.h"

#include <cstdlib>

#include "engine/core/data_root.h"
#include "engine/util/file_text.h"

namespace engine {

namespace {

std::filesystem::path defaultRoot() {
    if (const char* env = std::getenv("LEAFROAD_ASSETS"); env && *env) return env;
    return dataRoot() / "assets";
}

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
    // Names of files come from data files and scenes too; none may reach outside the folder.
    if (!isPlainRelativePath(file))
        throw DataError(std::string(file), "", "expected a path inside the assets folder");
    try {
        return readFileText(root_ / std::filesystem::path(file));
    } catch (const FileReadError& e) {
        throw DataError(std::string(file), "", e.what());
    }
}

}  // namespace engine
