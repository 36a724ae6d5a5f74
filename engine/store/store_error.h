// The error every preference-store backend throws when the disk or the database refuses.
#pragma once

#include <stdexcept>

namespace engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
