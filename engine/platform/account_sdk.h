// The store-account service: sign-in and the play-time compliance check for minors.
#pragma once

#include <functional>
#include <string>

namespace engine {

class AccountSdk {
public:
    virtual ~AccountSdk() = default;
    virtual void init(const std::string& appId) = 0;
    virtual bool hasUser() const = 0;
    virtual void login(std::function<void(bool ok)> done) = 0;
    virtual void logout() = 0;
    // Answers with the service's code; 500 allows play.
    virtual void checkPlayTime(std::function<void(int code)> done) = 0;
};

}  // namespace engine
