// The desktop build's store account: a local profile in the preference store. The first sign-in
// asks for a nickname in a dialog and remembers it; a player signed in at an earlier launch is
// signed in at once. Every answer arrives a frame later, as a phone service's would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/platform/account_sdk.h"
#include "game/data/pref_keys.h"

namespace engine {
class World;
}

namespace leaf {

inline constexpr const char* kSignInDialogName = "SignInDialog";
inline constexpr const char* kSignInNicknamePath = "SignInDialog/panel/nickname";
inline constexpr const char* kSignInConfirmPath = "SignInDialog/panel/ok";
inline constexpr const char* kSignInCancelPath = "SignInDialog/panel/cancel";
// The store key of the profile; the stand-in's own, not part of the game's progress.
inline constexpr const char* kLocalProfileKey = prefkey::desktop_account.data();
inline constexpr size_t kNicknameMaxBytes = 36;  // twelve Chinese characters

// A typed nickname as it is kept: without blanks at either end, cut at the last whole UTF-8
// character within kNicknameMaxBytes. Empty signs nobody in.
std::string trimmedNickname(std::string name);

struct LocalProfile {
    std::string objectId;
    std::string nickname;
    int32_t signedIn = 0;  // 1 while signed in, across launches
};

class LocalAccount : public engine::AccountSdk {
public:
    explicit LocalAccount(engine::World& world) : world_(world) {}

    void init(const engine::AccountConfig& config) override;
    engine::Answer<std::optional<engine::StoreUser>> currentUser() override;
    engine::Answer<engine::SignInResult> loginWithStoreAccount() override;
    engine::Answer<std::optional<engine::AccountFailure>> logout() override;

    // The dialog's two buttons.
    void confirm(const std::string& nickname);
    void cancel();

    // The stored profile, or nothing when there is none or it cannot be read.
    std::optional<LocalProfile> profile() const;

private:
    void store(const LocalProfile& p);
    void answerSignIns(const engine::SignInResult& result);

    engine::World& world_;
    bool initialised_ = false;
    engine::ObjectHandle dialog_;
    // Every sign-in asked for while the dialog is open gets its answer.
    std::vector<engine::Answer<engine::SignInResult>> waiting_;
};

}  // namespace leaf
