// The start-up order, the check's reports and the sign-in and sign-out flows.
#include "game/services/FCM.h"

#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/compliance_check.h"
#include "engine/platform/platform.h"

namespace leaf {

namespace {

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

engine::AccountSdk* accountOf(engine::World& world) {
    engine::Platform* p = world.platform();
    return p ? p->account : nullptr;
}

}  // namespace

void FCM::start() {
    // A build without the account service has nobody to sign in: nothing holds the start back.
    if (!accountOf(world())) {
        setShown(loginbutton, false);
        setShown(logoutbutton, false);
        setShown(playbutton, true);
        return;
    }
    fcm();
    if (engine::AccountSdk* sdk = accountOf(world())) sdk->init(config);
    login();
}

void FCM::fcm() {
    engine::Platform* p = world().platform();
    if (!p || !p->compliance) return;
    engine::ComplianceConfig check;
    check.gameId = config.clientId;
    check.switchAccount = false;
    // The check outlives the title: its later reports are still logged, but only a title that is
    // showing changes its buttons.
    engine::World* w = &world();
    engine::Ref<FCM> self(handle(), this);
    p->compliance->init(check, [w, self](int code, const std::string& message) {
        if (FCM* title = self.get())
            title->onCompliance(code, message);
        else
            w->log().line("code: " + std::to_string(code) + " error Message: " + message);
    });
}

void FCM::onCompliance(int code, const std::string& message) {
    world().log().line("code: " + std::to_string(code) + " error Message: " + message);
    if (code == engine::kPlayAllowed && signedIn_) setShown(playbutton, true);
}

void FCM::login() {
    if (!accountOf(world())) return;
    world().startRoutine(gameObject(), loginFlow());
}

void FCM::logout() {
    if (!accountOf(world())) return;
    world().startRoutine(gameObject(), logoutFlow());
}

engine::Routine FCM::loginFlow() {
    engine::AccountSdk* sdk = accountOf(world());
    const auto current = sdk->currentUser();
    co_await engine::answered(current);
    if (const auto& user = current.value()) {
        world().log().line("已登录");
        signedIn(*user);
        co_return;
    }
    world().log().line("当前未登录");
    const auto result = sdk->loginWithStoreAccount();
    co_await engine::answered(result);
    if (const auto* user = std::get_if<engine::StoreUser>(&result.value())) {
        world().log().line("login success:" + user->objectId);
        signedIn(*user);
        co_return;
    }
    const auto& failure = std::get<engine::AccountFailure>(result.value());
    world().log().line("encounter exception:" + std::to_string(failure.code) +
                       " message:" + failure.message);
    if (failure.code == engine::kSignInCancelled) world().log().line("登录取消");
}

void FCM::signedIn(const engine::StoreUser& user) {
    signedIn_ = true;
    if (engine::Platform* p = world().platform(); p && p->compliance)
        p->compliance->startup(user.objectId, true);
    else
        setShown(playbutton, true);  // no check to wait for
    setShown(loginbutton, false);
    setShown(logoutbutton, true);
}

engine::Routine FCM::logoutFlow() {
    const auto done = accountOf(world())->logout();
    co_await engine::answered(done);
    if (done.value()) co_return;  // a failure leaves the buttons as they are
    signedIn_ = false;
    setShown(loginbutton, true);
    setShown(playbutton, false);
}

}  // namespace leaf
