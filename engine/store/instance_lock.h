// One game per data folder: two games writing the same store would each commit over the
// other's progress, so the second one to start finds the folder's lock taken and stops.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class InstanceLock {
public:
    // Takes the lock file "leafroad.lock" in `folder` without waiting. Empty when another
    // process holds it; `holder` then gets what that process wrote there (its pid). Throws
    // StoreError when the file cannot be made at all, or when it is a link or not a regular
    // file, which it refuses to write into.
    static std::optional<InstanceLock> take(const std::filesystem::path& folder,
                                            std::string* holder = nullptr);

    InstanceLock(InstanceLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&& o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    InstanceLock(const InstanceLock&) = delete;
    // Lets the lock go; the system lets it go too when the process dies, however it dies.
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
