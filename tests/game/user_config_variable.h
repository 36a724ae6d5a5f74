// Points the platform configuration's user-file variable somewhere for one test and puts the
// old value back.
#pragma once

#include <stdlib.h>

#include <string>

#include "game/services/platform_config.h"

namespace leafroad_test {

class UserConfigVariable {
public:
    explicit UserConfigVariable(const std::string& value) {
        if (const char* old = getenv(leaf::kPlatformConfigEnv)) old_ = old;
        setenv(leaf::kPlatformConfigEnv, value.c_str(), 1);
    }
    ~UserConfigVariable() {
        if (old_.empty())
            unsetenv(leaf::kPlatformConfigEnv);
        else
            setenv(leaf::kPlatformConfigEnv, old_.c_str(), 1);
    }

private:
    std::string old_;
};

}  // namespace leafroad_test
