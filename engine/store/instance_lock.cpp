// Taking the data folder's lock with flock, which the system drops with the process.
#include "engine/store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/store_error.h"

namespace engine {

namespace {
constexpr size_t kPidWidth = 20;
}  // namespace

std::optional<InstanceLock> InstanceLock::take(const std::filesystem::path& folder,
                                               std::string* holder) {
    const std::filesystem::path path = folder / "leafroad.lock";
    // Never through a link, never blocking on a FIFO: the lock file is written to, so a link
    // planted in its place would have the game write into whatever it points at.
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        // A folder that takes no writes cannot hold a second game's writes either; the store's
        // own check tells the player it is read-only.
        if (errno == EROFS || errno == EACCES) return InstanceLock(-1);
        if (errno == ELOOP)
            throw StoreError("the lock file " + path.string() +
                             " is a symbolic link; remove it and start again");
        throw StoreError("cannot make the lock file " + path.string() + ": " +
                         std::strerror(errno));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        const char* what =
            !S_ISREG(st.st_mode) ? "is not a regular file" : "has another name (a hard link)";
        throw StoreError("the lock file " + path.string() + " " + what +
                         "; remove it and start again");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (holder) {
            char buf[32] = {};
            const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
            std::string text = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
            text = text.substr(0, text.find('\n'));
            while (!text.empty() && text.back() == ' ') text.pop_back();
            *holder = text;
        }
        ::close(fd);
        return std::nullopt;
    }
    // Written over in place, padded to a width no pid reaches, so the file is never cut.
    std::string pid = std::to_string(getpid());
    pid.resize(kPidWidth, ' ');
    pid += '\n';
    [[maybe_unused]] ssize_t w = pwrite(fd, pid.data(), pid.size(), 0);
    return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
