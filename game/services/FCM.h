// The title's sign-in: at its first frame it sets the play-time check up, then the store-account
// service, then signs the player in; the play button shows only once the check allows play.
// The service answers later; the flows wait for it in routines that resume between frames. A
// world without the account service shows the play button at once.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/platform/account_sdk.h"

namespace leaf {

class FCM : public engine::Behaviour {
public:
    engine::ObjectHandle loginbutton;
    engine::ObjectHandle logoutbutton;
    engine::ObjectHandle playbutton;  // the title's start button
    engine::ObjectHandle nextbutton;  // designer reference; the flows do not read it
    engine::AccountConfig config;     // passed to the services unchanged, never logged

    void start() override;

    // Sets the play-time check up, with the client id as the game id.
    void fcm();
    // The login button: a new sign-in flow, independent of any still waiting.
    void login();
    // The logout button.
    void logout();

    // The check's report; public so that a service's callback reaches it.
    void onCompliance(int code, const std::string& message);

private:
    engine::Routine loginFlow();
    engine::Routine logoutFlow();
    void signedIn(const engine::StoreUser& user);

    // A 500 that arrives for a sign-in the player has since left shows nothing.
    bool signedIn_ = false;
};

}  // namespace leaf
