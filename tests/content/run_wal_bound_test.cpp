// A long run on the real SQLite store: fifty shop stops, each saving the run as the leave button
// saves it, and the write-ahead log stays within a few saves however long the run goes, because
// checkpoints follow the saves instead of waiting for the next scene load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

constexpr int kShopStops = 50;
// The log may hold the save being written, the one before it that a checkpoint is still
// copying, and the size the log is cut back to when it starts over.
constexpr std::uintmax_t kLogSizeLimit = 4u << 20;
constexpr int kSavesInTheLog = 3;

std::uintmax_t sizeOf(const std::filesystem::path& p) {
    std::error_code ec;
    const std::uintmax_t n = std::filesystem::file_size(p, ec);
    return ec ? 0 : n;
}

TEST(RunWal, FiftyShopSavesKeepTheLogWithinAFewSaves) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    auto wal = path;
    wal += "-wal";
    RunSceneWorld scene;
    auto store = std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(path));
    scene.world.setStore(store);
    engine::UiPointer pointer{scene.world};
    scene.load();
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();

    std::uintmax_t largestSave = 0, largestLog = 0;
    for (int stop = 1; stop <= kShopStops; ++stop) {
        SCOPED_TRACE("shop stop " + std::to_string(stop));
        ASSERT_TRUE(scene.playToShop(5 * stop, 120));
        ASSERT_TRUE(pointer.click(content::kShopLeavePath));
        scene.world.tick();
        const auto text = store->getString(leaf::prefkey::PlayData);
        ASSERT_TRUE(text);
        largestSave = std::max<std::uintmax_t>(largestSave, text->size());
        largestLog = std::max(largestLog, sizeOf(wal));
    }
    const std::uintmax_t bound = kLogSizeLimit + kSavesInTheLog * largestSave;
    std::printf("largest run save %ju bytes, largest log %ju bytes, bound %ju bytes\n", largestSave,
                largestLog, bound);
    EXPECT_LE(largestLog, bound);
    store->waitForCheckpoint();
    EXPECT_LE(sizeOf(wal), bound);
}

}  // namespace
}  // namespace leafroad_test
