// The error the front end throws when SDL, a font or a file refuses; the message says what to do.
#pragma once

#include <stdexcept>

namespace frontend {

class FrontendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace frontend
