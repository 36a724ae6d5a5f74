// Placing the account buttons and wiring them to the sign-in and share behaviours.
#include "content/home/title_login.h"

#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/FCM.h"
#include "game/services/platform_config.h"
#include "game/services/share.h"

namespace content {

namespace {
// The sign-out and share buttons sit in the top corners, beside the game's leaf.
constexpr float kCornerMargin = 20, kCornerTop = 20, kCornerWidth = 160, kCornerHeight = 60;

Place placeOf(const engine::GameObject& obj) {
    const engine::UiRect& r = *obj.get<engine::UiRect>();
    return {r.x, r.y, r.width, r.height, r.anchorX, r.anchorY, r.pivotX, r.pivotY};
}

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
    // The login button takes the start button's place: the two are never needed at once.
    engine::GameObject& login =
        textButton(world, canvas, "login", placeOf(startButton), "button_green", "登录", [flows] {
            if (leaf::FCM* f = flows.get()) f->login();
        });
    engine::GameObject& logout =
        textButton(world, canvas, "logout",
                   fromTopLeft(kCornerMargin, kCornerTop, kCornerWidth, kCornerHeight), "button",
                   "退出登录", [flows] {
                       if (leaf::FCM* f = flows.get()) f->logout();
                   });
    engine::Ref<leaf::share> sheet = canvas.ref<leaf::share>();
    textButton(world, canvas, "share",
               fromTopLeft(engine::Canvas::kWidth - kCornerMargin - kCornerWidth, kCornerTop,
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
