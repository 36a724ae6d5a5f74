// Laying the sign-in dialog out.
#include "game/services/sign_in_dialog.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/services/local_account.h"
#include "game/services/stand_in_ui.h"
#include "game/ui/action_look.h"

namespace leaf {

namespace {
// Builds the dialog as one tree: a full-screen root, a panel on it, and the title, hint, nickname
// field and two buttons inside the panel. Nothing is stored here; the caller's actions move into
// the buttons, and the nickname is read from the field only when the confirm button is pressed.
// The same field decides whether that button is greyed.
constexpr float kPanelTop = 260, kPanelWidth = 460, kPanelHeight = 420;
constexpr float kFieldWidth = 380, kFieldHeight = 72;
constexpr float kButtonWidth = 180, kButtonGap = 20;
constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color kField{0.96f, 0.94f, 0.88f, 1};
constexpr engine::Color kFieldText{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kHint{0.8f, 0.82f, 0.88f, 1};
}  // namespace

engine::GameObject& buildSignInDialog(engine::World& world, const std::string& nickname,
                                      SignInActions actions) {
    engine::GameObject& root = standInScreen(world, kSignInDialogName);
    engine::GameObject& panel = world.create("panel", &root);
    placeFromTop(panel, kPanelTop, kPanelWidth, kPanelHeight);
    panel.add<engine::UiImage>().color = kPanel;

    engine::GameObject& title = world.create("title", &panel);
    // Children of the panel count from the panel's top, not the canvas's: the field covers 160 to
    // 232 and the buttons start at 290, which is 550 on the canvas.
    placeFromTop(title, 30, 400, 56);
    standInLabel(title, "账号登录", 40);
    engine::GameObject& hint = world.create("hint", &panel);
    placeFromTop(hint, 96, 400, 40);
    standInLabel(hint, "本机账号，请输入昵称", 24).color = kHint;

    engine::GameObject& field = world.create("nickname", &panel);
    placeFromTop(field, 160, kFieldWidth, kFieldHeight);
    field.add<engine::UiImage>().color = kField;
    auto& input = field.add<engine::UiInputField>();
    input.text = nickname;
    input.placeholder = "昵称";
    standInLabel(field, "", 30).color = kFieldText;

    // The button callbacks outlive this function, so they hold a Ref that can come back empty
    // rather than the local reference to the field.
    engine::Ref<engine::UiInputField> typed = field.ref<engine::UiInputField>();
    // The buttons are shifted from the panel's centre by (180 + 20) / 2 = 100 each way. They then
    // span -190 to -10 and 10 to 190, which leaves the gap of 20 and matches the field's width of
    // 380.
    const float half = (kButtonWidth + kButtonGap) / 2;
    auto& ok = standInButton(world, panel, "ok", 290, kButtonWidth, "登录",
                             [typed, confirm = std::move(actions.confirm)] {
                                 // The text is handed over as typed; trimmedNickname is used here
                                 // only for the greying check.
                                 if (engine::UiInputField* f = typed.get()) confirm(f->text);
                             });
    ok.get<engine::UiRect>()->x = -half;
    greyUnless(ok, [typed] {
        const engine::UiInputField* f = typed.get();
        return f && !trimmedNickname(f->text).empty();
    });
    auto& cancel =
        standInButton(world, panel, "cancel", 290, kButtonWidth, "取消", std::move(actions.cancel));
    cancel.get<engine::UiRect>()->x = half;
    engine::addShortcuts(ok, {engine::Shortcut::Main});
    engine::addShortcuts(cancel, {engine::Shortcut::Back});
    return root;
}

}  // namespace leaf
