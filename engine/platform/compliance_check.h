// The store's play-time check for minors. It is set up once with a callback, started for a
// signed-in user, and reports through the callback, as often as it has news; code 500 lets the
// player play. The service's own screens handle warnings and forced stops.
#pragma once

#include <functional>
#include <string>

namespace engine {

inline constexpr int kPlayAllowed = 500;

struct ComplianceConfig {
    std::string gameId;
    bool switchAccount = false;  // whether the service's screens offer another account
};

class ComplianceCheck {
public:
    using Callback = std::function<void(int code, const std::string& message)>;
    virtual ~ComplianceCheck() = default;
    virtual void init(const ComplianceConfig& config, Callback callback) = 0;
    // Runs the check for the user with this object id.
    virtual void startup(const std::string& userObjectId, bool flag) = 0;
};

}  // namespace engine
