// The tables under assets/DataAssets, each read from the input and checked as the game loads
// them: the same text stands for all four files in a scratch assets folder.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/resources.h"
#include "fuzz/fuzz_target.h"
#include "game/data/data_assets.h"

namespace {

// A folder of its own for each process, removed when the process ends.
struct ScratchAssets {
    ScratchAssets() {
        std::string pattern = std::filesystem::temp_directory_path() / "leafroad-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        root = pattern;
        std::filesystem::create_directories(root / "DataAssets");
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchAssets scratch;
    const std::filesystem::path& root = scratch.root;
    for (std::string_view asset :
         {leaf::kWeaponsItemAsset, leaf::kEmptyItemAsset, leaf::kItemAsset, leaf::kSkillsAsset}) {
        std::ofstream out(root / engine::Resources::fileName(asset), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Resources resources(root);
    leaf::checkAllData(resources);
    return 0;
}
