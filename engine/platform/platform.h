// The bridges to phone-side services. The game talks to these interfaces; the desktop build
// puts stand-ins of its own behind them.
#pragma once

namespace engine {

class AdBridge;
class AccountSdk;
class ShareSheet;

struct Platform {
    AdBridge* ads = nullptr;
    AccountSdk* account = nullptr;
    ShareSheet* share = nullptr;
};

}  // namespace engine
