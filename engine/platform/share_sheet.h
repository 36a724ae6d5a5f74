// The share action: hands a text to whatever the platform shares with. Nothing comes back.
#pragma once

#include <string>

namespace engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text) = 0;
};

}  // namespace engine
