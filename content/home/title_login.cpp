// Placing the account buttons and wiring them to the sign-in and share behaviours.
#include "content/home/title_login.h"

#include "content/run/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/FCM.h"
#include "game/services/platform_config.h"
#include "game/services/share.h"

namespace content {

namespace {
// The login button takes the start button's place: the two are never needed at once.
constexpr float kLoginTop = 780, kLoginWidth = 300, kLoginHeight = 96;
constexpr float kCornerMargin = 24, kCornerBottom = 880, kCornerWidth = 160, kCornerHeight = 60;
}  // namespace

void buildTitleLogin(engine::World& world, engine::GameObject& canvas,
                     engine::GameObject& startButton) {
    const leaf::PlatformConfig config = leaf::loadPlatformConfig();
    auto& signIn = canvas.add<leaf::FCM>();
    signIn.config = {config.account.clientId, config.account.clientToken, config.account.serverUrl,
                     config.account.region};
    auto& sharing = canvas.add<leaf::share>();
    sharing.link = config.share.link;

    engine::Ref<leaf::FCM> flows = canvas.ref<leaf::FCM>();
    engine::GameObject& login =
        textButton(world, canvas, "login", {0, kLoginTop, kLoginWidth, kLoginHeight},
                   "button_green", "登录", [flows] {
                       if (leaf::FCM* f = flows.get()) f->login();
                   });
    engine::GameObject& logout =
        textButton(world, canvas, "logout",
                   fromTopLeft(kCornerMargin, kCornerBottom, kCornerWidth, kCornerHeight), "button",
                   "退出登录", [flows] {
                       if (leaf::FCM* f = flows.get()) f->logout();
                   });
    engine::Ref<leaf::share> sheet = canvas.ref<leaf::share>();
    textButton(world, canvas, "share",
               fromTopLeft(engine::Canvas::kWidth - kCornerMargin - kCornerWidth, kCornerBottom,
                           kCornerWidth, kCornerHeight),
               "button", "分享", [sheet] {
                   if (leaf::share* s = sheet.get()) s->ShareTest();
               });

    signIn.loginbutton = login.handle();
    signIn.logoutbutton = logout.handle();
    signIn.playbutton = startButton.handle();
    logout.setActive(false);
    startButton.setActive(false);
}

}  // namespace content
