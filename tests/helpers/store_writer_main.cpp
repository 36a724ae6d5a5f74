// A child process for the store crash test: commits consistent frames until it is killed.
// It says "ready" on stdout once its first frame is on disk, so that every kill lands after
// progress was made.
#include <unistd.h>

#include <cstdio>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "tests/helpers/store_frame.h"

namespace {

// Often enough that some kills land inside a checkpoint.
constexpr int kFramesPerCheckpoint = 64;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_PATH\n", argv[0]);
        return 2;
    }
    try {
        auto store = engine::SqliteStore::open(argv[1]);
        // If the test dies without killing us, stop rather than write forever.
        const pid_t parent = getppid();
        bool announced = false;
        for (int32_t n = store->getInt("n") + 1; getppid() == parent; ++n) {
            leafroad_test::writeFrame(*store, n);
            store->endFrame();
            if (!announced) {
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
                announced = true;
            }
            if (n % kFramesPerCheckpoint == 0) store->checkpoint();
        }
    } catch (const engine::StoreError& e) {
        std::fprintf(stderr, "store_writer_main: %s\n", e.what());
        return 1;
    }
    return 0;
}
