// Taking the data folder's lock with flock, which the system drops with the process.
#include "engine/store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/store_error.h"

namespace engine {

std::optional<InstanceLock> InstanceLock::take(const std::filesystem::path& folder,
                                               std::string* holder) {
    const std::filesystem::path path = folder / "leafroad.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that takes no writes cannot hold a second game's writes either; the store's
        // own check tells the player it is read-only.
        if (errno == EROFS || errno == EACCES) return InstanceLock(-1);
        throw StoreError("cannot make the lock file " + path.string() + ": " +
                         std::strerror(errno));
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (holder) {
            char buf[32] = {};
            const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
            *holder = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
            while (!holder->empty() && (holder->back() == '\n' || holder->back() == ' '))
                holder->pop_back();
        }
        ::close(fd);
        return std::nullopt;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t w = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
