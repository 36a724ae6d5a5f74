// The bridges to phone-side services. The game talks to these interfaces; the desktop build
// puts stand-ins of its own behind them and a phone build the real services. Any member may be
// missing (a test world, a build without the service); the game then leaves that service out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace engine {

class AdBridge;
class AccountSdk;
class ComplianceCheck;
class ShareSheet;

struct Platform {
    // A new advert bridge for one behaviour; its completed views reach `listener` as "OnReward".
    std::function<std::unique_ptr<AdBridge>(ObjectHandle listener)> makeAdBridge;
    AccountSdk* account = nullptr;
    ComplianceCheck* compliance = nullptr;
    ShareSheet* share = nullptr;
    // Keeps a file the player asked for (a replay): returns the words that say where it went,
    // or why it could not be written.
    std::function<std::string(const std::string& name, const std::string& text)> keepFile;
};

}  // namespace engine
