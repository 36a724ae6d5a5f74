// Laying out the skin page, its shard exchange and its code-entry dialog.
#include "content/home/skin_page.h"

#include <array>
#include <string>

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/home/hub_page_parts.h"
#include "content/home/skin_models.h"
#include "content/run/hero.h"
#include "content/tuning/tuning.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/shortcut.h"
#include "game/home/FirstPageControl.h"
#include "game/home/redemption.h"
#include "game/home/skinDHcontrol.h"
#include "game/home/skins.h"
#include "game/ui/action_look.h"

namespace content {

namespace {

using Align = engine::UiText::Align;
using leaf::prefkey::kSkinCount;

// The x of a centred part counts from the middle of its parent, so {0, y, kW, h} spans the window,
// while fromTopLeft places a part by its left edge.
constexpr float kW = kHubPageWindowWidth;
constexpr float kTopRow = 24, kRowHeight = 56;
// Three cards take 2 * 166 + 156 = 488 units across, with a gap of 166 - 156 = 10 between
// neighbours.
constexpr float kCardsTop = 150, kCardWidth = 156, kCardHeight = 420, kCardStep = 166;
// The model is laid out at 90 x 120 and then scaled, so it covers 135 x 180 on the card: from 64
// down to 244, above the bonus text at 268.
constexpr float kModelTop = 64, kModelWidth = 90, kModelHeight = 120, kModelScale = 1.5f;
constexpr float kLockSize = 64;
constexpr float kPagingTop = 600;
constexpr float kCodeTop = 690, kCodeWidth = 260, kCodeHeight = 70;
constexpr float kDialogWidth = 470, kDialogHeight = 330;
constexpr float kFieldWidth = 400, kFieldHeight = 64;
constexpr float kDialogButtonWidth = 170, kDialogButtonHeight = 64;

engine::Ref<engine::UiText> textRef(engine::UiText& t) {
    return t.gameObject().ref<engine::UiText>();
}

// The bonuses a skin gives, one per line, for its card.
std::string bonusText(int32_t skin) {
    // Zero bonuses are left out. With an attack of 100, a health of 500 and the rest 0 the text is
    // "攻击+100", a line break, then "生命+500"; a skin without bonuses gives an empty string.
    const leaf::SkinBonus b = leaf::skinBonus(skin);
    std::string out;
    // The "+" is wrapped in std::string because two C strings cannot be joined with the +
    // operator.
    auto line = [&out](const char* name, int32_t v) {
        if (v == 0) return;
        if (!out.empty()) out += "\n";
        out += name + std::string("+") + std::to_string(v);
    };
    line("攻击", b.addattack);
    line("防御", b.adddef);
    line("回复", b.addref);
    line("生命", b.addhealth);
    return out;
}

// Tells on each card whether its skin is worn, can be chosen or how it is unlocked, and names the
// worn skin above the cards.
class SkinMarks : public engine::Behaviour {
public:
    // The three arrays share one index, n - 1 for skin n, and buildCards fills all of them. An
    // entry without a live text is skipped by update.
    std::array<engine::Ref<engine::UiText>, kSkinCount> status;
    std::array<std::string, kSkinCount> unlock, names;
    engine::Ref<engine::UiText> chosen;

    // Reads the store afresh on each update and rewrites the texts, so choosing or unlocking a
    // skin needs no call to this class.
    void update() override {
        const engine::PreferenceStore& store = world().store();
        const int32_t worn = store.getInt(leaf::prefkey::skin);
        for (int n = 1; n <= kSkinCount; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            engine::UiText* t = status[i].get();
            if (!t) continue;
            // The lock is tested before the worn skin, so a skin that is not unlocked shows its
            // unlock note even if the store names it as worn.
            if (store.getInt(leaf::prefkey::skinUnlocked(n)) != 1)
                t->text = unlock[i];
            else
                t->text = worn == n ? "使用中" : "点击使用";
        }
        // The range test guards the index into names: a stored 0, or a number past the last skin,
        // gives the default text instead of reading outside the array.
        if (engine::UiText* t = chosen.get())
            t->text = worn >= 1 && worn <= kSkinCount
                          ? "当前皮肤：" + names[static_cast<size_t>(worn - 1)]
                          : std::string("当前皮肤：默认");
    }
};

// Hands the exchange behaviour the two texts it needs, the shard count and the button's label. The
// button's callbacks hold `exchange` by reference, so it must live as long as the button; here
// both belong to the same page.
void buildTopRow(engine::World& world, engine::GameObject& w, leaf::skinDHcontrol& exchange) {
    uiObject(world, w, "shard", fromTopLeft(24, kTopRow + 8, 40, 40))
        .add<engine::UiImage>()
        .sprite = "skin_shard";
    inkLabel(world, w, "shardname", fromTopLeft(70, kTopRow + 8, 130, 40), "皮肤碎片：", 26,
             Align::Left);
    exchange.HeroStrone = textRef(inkLabel(
        world, w, "HeroStrone", fromTopLeft(196, kTopRow + 8, 80, 40), "0", 26, Align::Left));
    // The left edge is the window's width less a margin of 24 and the button's own 200, which
    // mirrors the shard icon's margin on the other side.
    engine::GameObject& button =
        textButton(world, w, "exchange", fromTopLeft(kW - 24 - 200, kTopRow, 200, kRowHeight),
                   "button_green", "10碎片兑换", [&exchange] { exchange.unlockskin(1); });
    leaf::greyUnless(button, [&exchange] { return exchange.canUnlock(1); });
    // The result of get is used without a test, so this relies on textButton giving its object a
    // UiText.
    exchange.buttonshow = button.get<engine::UiText>()->gameObject().ref<engine::UiText>();
}

// Fills the page's and the marks' arrays at index n - 1 for skin n. `models.skins` must hold at
// least kSkinCount entries, since it is indexed without a test here.
void buildCards(engine::World& world, engine::GameObject& w, leaf::skins& page,
                const SkinModels& models, const HeroTuning& hero, SkinMarks& marks) {
    engine::GameObject& row = uiObject(world, w, "cards", {0, kCardsTop, kW, kCardHeight});
    for (int n = 1; n <= kSkinCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const SkinModel& m = models.skins[i];
        // Column 0, 1 or 2 becomes -166, 0 or 166 from the middle of the row. Skin 4 gives (3 % 3
        // - 1) * 166 = -166, the same place as skin 1, so cards of different pages overlap and
        // only one page may show at a time. The - 1 centres the row only while a page has three
        // cards.
        const float x = (static_cast<float>((n - 1) % leaf::kSkinsPerPage) - 1) * kCardStep;
        // `n` is captured by value because the loop variable changes; `page` is a reference and
        // must outlive the card. The name "card" + n has to agree with kSkinCardPathHead.
        engine::GameObject& card =
            textButton(world, row, "card" + std::to_string(n), {x, 0, kCardWidth, kCardHeight},
                       "slot", "", [&page, n] { page.useskin(n); });
        engine::UiText& name =
            inkLabel(world, card, "name", {0, 14, kCardWidth - 12, 36}, m.name, 26);
        name.bold = true;
        name.color = kGold;
        // The skin's model, which choosing copies onto the hub's hero.
        engine::GameObject& model =
            uiObject(world, card, "model", {0, kModelTop, kModelWidth, kModelHeight});
        auto* frame = model.get<engine::UiRect>();
        frame->scaleX = frame->scaleY = kModelScale;
        // The default outfit goes on first, because wearSkin lays the skin's layers over a body
        // that is already there.
        auto& unit = model.add<engine::CharacterUnit>();
        dressDefaultHero(unit, hero);
        wearSkin(m, unit);
        // Centred on the scaled model: 64 + (120 * 1.5 - 64) / 2 = 122 from the card's top. Using
        // the unscaled height would put the lock too high.
        engine::GameObject& lock = uiObject(
            world, card, "lock",
            {0, kModelTop + (kModelHeight * kModelScale - kLockSize) / 2, kLockSize, kLockSize});
        lock.add<engine::UiImage>().sprite = "ui_lock";
        engine::UiText& bonus =
            inkLabel(world, card, "bonus", {0, 268, kCardWidth - 12, 70}, bonusText(n), 22);
        bonus.wrap = true;
        bonus.color = kPaper;
        engine::UiText& status =
            inkLabel(world, card, "status", {0, 344, kCardWidth - 12, 64}, m.unlock, 20);
        status.wrap = true;
        status.color = kPaper;
        page.allskins[i] = card.handle();
        page.skinObjs[i] = model.handle();
        page.SkinLock[i] = lock.handle();
        marks.status[i] = textRef(status);
        // The marks keep their own copies of the strings, so they do not depend on the models once
        // the page is built.
        marks.unlock[i] = m.unlock;
        marks.names[i] = m.name;
    }
}

// The dialog a code is typed into; it stays open on a wrong or used code.
void buildCodeDialog(engine::World& world, engine::GameObject& parent, leaf::skins& page) {
    // The object names "redemptionbox", "panel" and "field" are part of paths used elsewhere: the
    // constants in the header and the lookup that clears the field when the dialog opens.
    engine::GameObject& cover = uiPage(world, parent, "redemptionbox");
    engine::GameObject& panel =
        framePanel(world, cover, "panel",
                   {0, (engine::Canvas::kHeight - kDialogHeight) / 2, kDialogWidth, kDialogHeight});
    inkLabel(world, panel, "heading", {0, 24, kDialogWidth, 44}, "输入兑换码", 32).bold = true;
    engine::GameObject& fieldObj =
        uiObject(world, panel, "field", {0, 96, kFieldWidth, kFieldHeight});
    auto& back = fieldObj.add<engine::UiImage>();
    back.sprite = "slot";
    back.sliced = true;
    auto& field = fieldObj.add<engine::UiInputField>();
    field.placeholder = "点击这里输入";
    // The same constant limits the field and is printed in the hint below it, so the two cannot
    // disagree.
    field.maxChars = leaf::kRedemptionMaxChars;
    fieldObj.add<engine::UiText>().size = 28;
    inkLabel(world, panel, "limit", {0, 96 + kFieldHeight + 10, kFieldWidth, 30},
             "最多" + std::to_string(leaf::kRedemptionMaxChars) + "个字符，可粘贴", 20);
    // Half of one button plus half of the gap: (170 + 30) / 2 = 100. Centres at -100 and 100 leave
    // 30 units between the buttons.
    const float offset = (kDialogButtonWidth + 30) / 2;
    const float y = kDialogHeight - kDialogButtonHeight - 36;
    // The callback keeps a handle and looks the field up at each press, so a press after the field
    // is gone does nothing.
    engine::ObjectHandle fieldHandle = fieldObj.handle();
    engine::GameObject& redeem =
        textButton(world, panel, "redeem", {-offset, y, kDialogButtonWidth, kDialogButtonHeight},
                   "button_green", "兑换", [&page, fieldHandle] {
                       engine::GameObject* f = fieldHandle.get();
                       if (auto* typed = f ? f->get<engine::UiInputField>() : nullptr)
                           page.redemption(typed->text);
                   });
    engine::addShortcuts(redeem, {engine::Shortcut::Main});
    // No code matches an empty field.
    leaf::greyUnless(redeem, [typed = fieldObj.ref<engine::UiInputField>()] {
        const engine::UiInputField* f = typed.get();
        return f && !f->text.empty();
    });
    // Cancelling only hides the dialog and leaves the typed text in place; the text is cleared on
    // the next opening. The same handle is given to the page below, so both act on one object.
    engine::ObjectHandle self = cover.handle();
    engine::addShortcuts(
        textButton(world, panel, "cancel", {offset, y, kDialogButtonWidth, kDialogButtonHeight},
                   "button", "取消",
                   [self] {
                       if (engine::GameObject* c = self.get()) c->setActive(false);
                   }),
        {engine::Shortcut::Back});
    page.redemptionbox = self;
}

}  // namespace

// The steps depend on each other: the behaviours exist before the parts that capture them, the
// cards before their handles are handed on, and the code dialog before the button that opens it.
engine::GameObject& buildSkinPage(engine::World& world, engine::GameObject& canvas,
                                  leaf::FirstPageControl& hub) {
    // Models and tuning are loaded before anything is added to the canvas, so an error in either
    // leaves the canvas as it was.
    auto models = loadSkinModels(world.resources());
    auto tuning = loadTuning(world.resources());
    HubPage parts = hubPage(world, canvas, "skinpage", "皮肤");
    engine::GameObject& page = *parts.page;
    engine::GameObject& w = *parts.window;
    auto& skins = page.add<leaf::skins>();
    skins.codes = leaf::loadRedemptionConfig();
    // Takes the value `hub.POBJ` has now, so the caller must have set it before building this
    // page.
    skins.player = hub.POBJ;
    auto& exchange = page.add<leaf::skinDHcontrol>();
    // The page's own object, which also carries the leaf::skins behaviour added above.
    exchange.herocontrol = page.handle();
    auto& marks = page.add<SkinMarks>();

    buildTopRow(world, w, exchange);
    marks.chosen =
        textRef(inkLabel(world, w, "chosen", {0, kTopRow + kRowHeight + 14, kW, 40}, "", 26));
    buildCards(world, w, skins, *models, tuning->hero, marks);
    // Runs after buildCards so that the card handles in `skins` are already set when the first
    // page is chosen.
    skins.chooseSkinpage(0);
    pagingButtons(
        world, w, kPagingTop, [&skins] { skins.chooseSkinpage(1); },
        [&skins] { skins.chooseSkinpage(2); });

    // Must come before the next step, which copies the handle this call stores in
    // skins.redemptionbox.
    buildCodeDialog(world, page, skins);
    // Opening the dialog starts from an empty field.
    engine::ObjectHandle dialog = skins.redemptionbox;
    // The path "panel/field" is relative to the dialog. If either name changes in buildCodeDialog,
    // the lookup fails silently and the dialog opens with the old text.
    textButton(world, w, "code", {0, kCodeTop, kCodeWidth, kCodeHeight}, "button", "兑换码",
               [dialog] {
                   engine::GameObject* d = dialog.get();
                   if (!d) return;
                   if (engine::GameObject* f = d->findChild("panel/field"))
                       if (auto* field = f->get<engine::UiInputField>()) field->text.clear();
                   d->setActive(true);
               });
    // Built last, so a message shows above the dialog it answers.
    TipsBox tips = tipsBox(world, page);
    skins.tipsbox = tips.box;
    skins.tipstext = tips.text;

    // The hub shares the handles of the models standing on the cards; no second set of models is
    // built. This needs buildCards to have run.
    for (int n = 1; n <= kSkinCount; ++n)
        hub.skins[static_cast<size_t>(n - 1)] = skins.skinObjs[static_cast<size_t>(n - 1)];
    hubMenuButton(world, canvas, HubSlot::Skins, "skins", "皮肤", [handle = page.handle()] {
        if (engine::GameObject* p = handle.get()) openHubPage(*p);
    });
    return page;
}

}  // namespace content
