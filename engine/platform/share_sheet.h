// The share action: hands a link to whatever the platform shares with.
#pragma once

#include <string>

namespace engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text, const std::string& link) = 0;
};

}  // namespace engine
