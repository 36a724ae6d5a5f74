// The game's code builds on the standard libraries of both its platforms: the desktop's
// libstdc++ and the web build's libc++ 13, which lacks std::bit_cast, <coroutine> and the range
// algorithms. Each of those has a shim or a plain form; this names the line that forgot it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Banned {
    const char* spelling;
    const char* instead;
};

const Banned kBanned[] = {
    {"std::bit_cast", "engine::bit_cast from engine/util/bit_cast.h"},
    {"#include <bit>", "engine/util/bit_cast.h"},
    {"#include <coroutine>", "engine/util/coroutine.h"},
    {"std::ranges::", "the iterator algorithms of <algorithm>"},
    {"std::views::", "a plain loop"},
};

TEST(PortableLibrary, TheGameUsesOnlyWhatBothStandardLibrariesHave) {
    const fs::path root = fs::path(LEAFROAD_SOURCE_ASSETS).parent_path();
    std::string found;
    for (const char* layer : {"engine", "game", "content", "frontend", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            if (file.filename() == "bit_cast.h" || file.filename() == "coroutine.h") continue;
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                for (const Banned& b : kBanned)
                    if (line.find(b.spelling) != std::string::npos)
                        found += fs::relative(file, root).string() + ":" + std::to_string(number) +
                                 ": " + b.spelling + "; use " + b.instead + "\n";
        }
    }
    EXPECT_EQ(found, "");
}

}  // namespace
