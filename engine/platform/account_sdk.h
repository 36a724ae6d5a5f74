// The store-account service: set-up, the signed-in user, sign-in and sign-out. Every answer
// comes later, as an Answer the caller waits for.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/platform/answer.h"

namespace engine {

// What the service is set up with. None of it is ever logged or shown.
struct AccountConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    std::string region;
};

struct StoreUser {
    std::string objectId;  // the service's id of the player, used by the compliance check
    std::string nickname;
    std::string avatar;  // a picture address; may be empty
};

// A failure as the service reports it; code 80002 is a sign-in the player cancelled.
struct AccountFailure {
    int code = 0;
    std::string message;
};

inline constexpr int kSignInCancelled = 80002;

using SignInResult = std::variant<StoreUser, AccountFailure>;

class AccountSdk {
public:
    virtual ~AccountSdk() = default;
    virtual void init(const AccountConfig& config) = 0;
    // The user signed in now, also from an earlier launch, or nothing.
    virtual Answer<std::optional<StoreUser>> currentUser() = 0;
    // Signs in with the store account and the default permissions.
    virtual Answer<SignInResult> loginWithStoreAccount() = 0;
    // Nothing on success.
    virtual Answer<std::optional<AccountFailure>> logout() = 0;
};

}  // namespace engine
