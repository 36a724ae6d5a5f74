// A child process for the store crash test and the kill campaign: commits consistent frames
// until it is killed. It says "ready" on stdout once its first frame is on disk, so that every
// kill lands after progress was made; with --report it then prints the number of every frame
// it committed, so that the campaign can tell whether a committed frame was lost.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "tests/helpers/store_frame.h"

namespace {

// Often enough that some kills land inside a checkpoint.
constexpr int kFramesPerCheckpoint = 64;

}  // namespace

int main(int argc, char** argv) {
    const bool report = argc == 3 && std::string(argv[2]) == "--report";
    if (argc != 2 && !report) {
        std::fprintf(stderr, "usage: %s STORE_PATH [--report]\n", argv[0]);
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
            if (report) {
                std::printf("%d\n", n);
                std::fflush(stdout);
            }
            if (n % kFramesPerCheckpoint == 0) store->checkpoint();
        }
    } catch (const engine::StoreError& e) {
        std::fprintf(stderr, "store_writer_main: %s\n", e.what());
        return 1;
    }
    return 0;
}
