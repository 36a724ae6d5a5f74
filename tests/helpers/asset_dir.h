// A scratch assets folder for tests that load data files: a TempDir that writes files into it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tests/engine/temp_dir.h"

namespace leafroad_test {

class AssetDir : public TempDir {
public:
    // Writes `text` to the file at `relative`, creating its folders.
    void write(std::string_view relative, std::string_view text) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

}  // namespace leafroad_test
