// Killing a process in the middle of its frames must leave the SQLite store healthy: it opens,
// it holds one whole frame, and it never falls back to an older frame than a previous kill left.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/temp_dir.h"
#include "tests/helpers/store_frame.h"
#include "tests/helpers/store_integrity.h"

extern char** environ;

namespace {

constexpr int kRounds = 25;
constexpr int kMaxRunMicros = 6000;
// Only a guard against a hung child; the test never measures how long anything took.
constexpr int kReadyGuardMs = 20000;

// The writer as a child process whose stdout comes back through a pipe.
class Writer {
public:
    explicit Writer(const std::filesystem::path& store) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string exe = std::string(LEAFROAD_HELPER_DIR) + "/store_writer_main";
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(store.c_str()), nullptr};
        const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        if (rc != 0) throw std::runtime_error("cannot start " + exe + ": " + std::strerror(rc));
    }
    ~Writer() {
        if (pid_ > 0) killAndReap();
        close(out_);
    }

    // True once the child has committed its first frame; false if it died or hung first.
    bool waitReady() {
        pollfd p{out_, POLLIN, 0};
        char c;
        return poll(&p, 1, kReadyGuardMs) == 1 && read(out_, &c, 1) == 1;
    }

    // True when the child was still running, i.e. the kill landed mid-work.
    bool killAndReap() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

TEST(SqliteStoreCrash, KilledWriterLeavesAWholeFrameAndNeverGoesBack) {
    leafroad_test::TempDir dir;
    const auto path = dir / "prefs.db";
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> runMicros(0, kMaxRunMicros);
    int32_t lastN = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            Writer writer(path);
            ASSERT_TRUE(writer.waitReady()) << "the writer never committed a frame";
            usleep(static_cast<useconds_t>(runMicros(rng)));
            ASSERT_TRUE(writer.killAndReap()) << "the writer stopped before it was killed";
        }
        ASSERT_EQ(leafroad_test::integrityCheck(path), "ok");
        auto store = engine::SqliteStore::open(path);
        ASSERT_EQ(leafroad_test::frameMismatch(*store), "");
        const int32_t n = store->getInt("n");
        // The writer announced a committed frame before the kill, so each round gains ground.
        ASSERT_GT(n, lastN);
        lastN = n;
    }
}

}  // namespace
