// Points a configuration's user-file variable (the platform configuration's unless named)
// somewhere for one test and puts the old value back.
#pragma once

#include <stdlib.h>

#include <string>

#include "game/services/platform_config.h"

namespace leafroad_test {

class UserConfigVariable {
public:
    explicit UserConfigVariable(const std::string& value,
                                const char* name = leaf::kPlatformConfigEnv)
        : name_(name) {
        if (const char* old = getenv(name_)) old_ = old;
        setenv(name_, value.c_str(), 1);
    }
    ~UserConfigVariable() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

}  // namespace leafroad_test
