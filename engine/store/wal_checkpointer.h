// Folds the write-ahead log back into the database on a thread of its own, through a second
// connection, so that the frame that asked for it never waits for the copy or its fsync.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path path);
    // Lets a checkpoint under way finish, then stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint and returns at once; requests made while one runs fold into one more.
    void request();
    // Why the last checkpoint failed, once; nothing when all went well since the last call.
    std::optional<std::string> takeProblem();
    // Blocks until no checkpoint is asked for or under way: for tests and benchmarks that must
    // look at the files afterwards, never for the frame.
    void waitIdle();
    // How many checkpoints have run to the end of the log.
    int completed() const;

private:
    void run();
    std::optional<std::string> checkpointOnce(sqlite3*& db);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool wanted_ = false;
    bool running_ = false;
    bool stop_ = false;
    int completed_ = 0;
    std::optional<std::string> problem_;
    std::thread thread_;  // last, so that it starts after everything it reads exists
};

}  // namespace engine
