// The kill campaign: starts the store writer again and again, kills it with SIGKILL at a random
// moment of its frames, and checks what each kill left: a store that fails SQLite's integrity
// check or holds no whole frame counts as corrupt, and one whose frame is older than the last
// frame the writer reported committed counts as lost. Prints the counts; exits 1 unless both
// are 0.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "tests/helpers/store_frame.h"
#include "tests/helpers/store_integrity.h"

extern char** environ;

namespace {

constexpr int kMaxRunMicros = 20000;
constexpr int kReadyGuardMs = 20000;

struct Round {
    bool started = false;
    int32_t lastReported = 0;
};

// One writer from start to SIGKILL; the frames it reported, read after it died.
Round killOnce(const std::string& writer, const std::filesystem::path& store, int runMicros) {
    Round r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(store.c_str()),
                    const_cast<char*>("--report"), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return r;
    }
    pollfd p{fds[0], POLLIN, 0};
    // A writer that died before its first frame hangs up instead of saying "ready".
    r.started = poll(&p, 1, kReadyGuardMs) == 1 && (p.revents & POLLIN);
    if (r.started) usleep(static_cast<useconds_t>(runMicros));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Every line but a cut-off last one is a frame the writer had committed.
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    size_t end = out.rfind('\n');
    if (end != std::string::npos) {
        size_t begin = out.rfind('\n', end - 1);
        begin = begin == std::string::npos ? 0 : begin + 1;
        r.lastReported = std::atoi(out.substr(begin, end - begin).c_str());
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROUNDS [SEED]\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1234u);
    std::uniform_int_distribution<int> runMicros(0, kMaxRunMicros);
    const std::string writer =
        (std::filesystem::path(argv[0]).parent_path() / "store_writer_main").string();
    char pattern[] = "/tmp/leafroad-kill-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const std::filesystem::path dir = pattern;
    const auto store = dir / "prefs.sqlite";

    int corrupt = 0, lost = 0, notStarted = 0;
    int32_t lastN = 0;
    for (int round = 0; round < rounds; ++round) {
        const Round r = killOnce(writer, store, runMicros(rng));
        if (!r.started) ++notStarted;
        if (const std::string check = leafroad_test::integrityCheck(store); check != "ok") {
            std::fprintf(stderr, "round %d: integrity check: %s\n", round, check.c_str());
            ++corrupt;
            continue;
        }
        try {
            auto s = engine::SqliteStore::open(store);
            if (const std::string m = leafroad_test::frameMismatch(*s); !m.empty()) {
                std::fprintf(stderr, "round %d: %s\n", round, m.c_str());
                ++corrupt;
                continue;
            }
            const int32_t n = s->getInt("n");
            if (n < r.lastReported || n < lastN) {
                std::fprintf(stderr, "round %d: frame %d on disk, %d was committed\n", round, n,
                             std::max(r.lastReported, lastN));
                ++lost;
            }
            lastN = std::max(lastN, n);
        } catch (const engine::StoreError& e) {
            std::fprintf(stderr, "round %d: %s\n", round, e.what());
            ++corrupt;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::printf("kill campaign: %d rounds, %d corrupt, %d lost, last frame %d", rounds, corrupt,
                lost, lastN);
    if (notStarted) std::printf(", %d writers killed before their first frame", notStarted);
    std::printf("\n");
    return corrupt == 0 && lost == 0 && notStarted == 0 ? 0 : 1;
}
