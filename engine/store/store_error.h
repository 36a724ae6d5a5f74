// The error every preference-store backend throws when the disk or the database refuses, with
// the kind of refusal, so that the game can tell the player what is wrong and when it may pass.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

enum class StoreFault {
    Other,     // anything else the database reported
    ReadOnly,  // the file or its folder does not take writes
    Busy,      // another process holds the database's write lock
    Full,      // the disk (or the database's size limit) is full
};

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, StoreFault fault = StoreFault::Other)
        : std::runtime_error(what), fault_(fault) {}
    StoreFault fault() const { return fault_; }

private:
    StoreFault fault_;
};

}  // namespace engine
