// One game per data folder: the lock is taken once, says who holds it, and goes with its holder;
// it is never written through a link nor into anything but a file of its own; a second real
// game started on a folder in use says so and exits with a failure without touching the store.
#include "engine/store/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "engine/store/store_error.h"
#include "tests/engine/temp_dir.h"

extern char** environ;

namespace {

using engine::InstanceLock;

TEST(InstanceLock, IsTakenOnceSaysWhoHoldsItAndGoesWithItsHolder) {
    leafroad_test::TempDir dir;
    {
        auto first = InstanceLock::take(dir.path());
        ASSERT_TRUE(first);
        std::string holder;
        EXPECT_FALSE(InstanceLock::take(dir.path(), &holder));
        EXPECT_EQ(holder, std::to_string(getpid()));
    }
    EXPECT_TRUE(InstanceLock::take(dir.path())) << "free again once the holder is gone";
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Planted {
    const char* name;
    // Puts something in the lock file's place; `victim` is a file of the user's with content.
    void (*plant)(const std::filesystem::path& lock, const std::filesystem::path& victim);
    const char* reason;
};

const Planted kPlanted[] = {
    {"a symbolic link to a file of the user's",
     [](const auto& lock, const auto& victim) { std::filesystem::create_symlink(victim, lock); },
     "is a symbolic link"},
    {"a symbolic link to nothing yet",
     [](const auto& lock, const auto& victim) {
         std::filesystem::create_symlink(victim.parent_path() / "made-by-the-link", lock);
     },
     "is a symbolic link"},
    {"a hard link to a file of the user's",
     [](const auto& lock, const auto& victim) { std::filesystem::create_hard_link(victim, lock); },
     "has another name"},
    {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
     "is not a regular file"},
};

TEST(InstanceLock, RefusesWhatIsNotAFileOfItsOwnAndWritesNothingThrough) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.name);
        leafroad_test::TempDir dir;
        std::filesystem::create_directories(dir / "data");
        const auto victim = dir / "notes.txt";
        std::ofstream(victim) << "the user's own words\n";
        p.plant(dir / "data" / "leafroad.lock", victim);
        try {
            InstanceLock::take(dir / "data");
            ADD_FAILURE() << "the lock was taken";
        } catch (const engine::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(p.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(contentOf(victim), "the user's own words\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "made-by-the-link"));
    }
}

TEST(InstanceLock, ALockFileLeftBehindIsWrittenOverInPlace) {
    leafroad_test::TempDir dir;
    std::ofstream(dir / "leafroad.lock") << "4194303\n";
    {
        auto lock = InstanceLock::take(dir.path());
        ASSERT_TRUE(lock);
        std::string holder;
        EXPECT_FALSE(InstanceLock::take(dir.path(), &holder));
        EXPECT_EQ(holder, std::to_string(getpid()));
    }
}

// The game program, its stderr read back when it ends.
struct Game {
    pid_t pid = -1;
    std::filesystem::path err;

    Game(const std::filesystem::path& dataDir, const std::string& frames,
         const std::filesystem::path& errFile)
        : err(errFile) {
        const std::string exe = std::string(LEAFROAD_HELPER_DIR) + "/leafroad";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string dirArg = dataDir.string();
        const char* argv[] = {exe.c_str(),  "--headless",   "--frames", frames.c_str(),
                              "--data-dir", dirArg.c_str(), nullptr};
        posix_spawn(&pid, exe.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The exit status, or -1 when it did not exit by itself.
    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string stderrText() const {
        std::ifstream in(err);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST(InstanceLock, ASecondGameOnTheSameFolderSaysSoAndExitsWithAFailure) {
    leafroad_test::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    // Long enough to be still playing when the second one starts; killed at the end.
    Game first(data, "100000000", dir / "first.err");
    // The first game has the folder once its pid is in the lock file, which it writes only after
    // taking the lock. Trying the lock from here could take it from under the starting game.
    const auto lockFile = data / "leafroad.lock";
    bool held = false;
    for (int i = 0; i < 2000 && !held; ++i) {
        std::ifstream in(lockFile);
        std::string pid;
        in >> pid;
        held = pid == std::to_string(first.pid);
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(held) << "the first game never took the folder: " << first.stderrText();

    Game second(data, "60", dir / "second.err");
    EXPECT_EQ(second.wait(), 1) << "a start that did not happen is a failure to the caller";
    const std::string said = second.stderrText();
    EXPECT_NE(said.find("another leafroad (pid " + std::to_string(first.pid) +
                        ") is already playing with the data folder " + data.string()),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("store"), std::string::npos) << "it never opened the store: " << said;
}

}  // namespace
