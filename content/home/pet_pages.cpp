// Laying out the pets page and the cultivation page.
#include "content/home/pet_pages.h"

#include <string>

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/home/hub_page_parts.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/save.h"
#include "game/home/FirstPageControl.h"
#include "game/home/petDHcontrol.h"
#include "game/home/petPY.h"
#include "game/home/petinfo.h"
#include "game/home/petscontrol.h"
#include "game/ui/action_look.h"

namespace content {

namespace {

using Align = engine::UiText::Align;

// The page is stacked by hand in window units from the top: the cards end at 70 + 196 = 266 above
// the paging buttons at 280, the info panel ends at 350 + 280 = 630 above the row at 650, and that
// row's pictures end at 714 above the bottom buttons at 740. Growing one band means moving those
// below it.
constexpr float kW = kHubPageWindowWidth;
constexpr float kBalanceTop = 20;
constexpr float kGridTop = 70, kCardWidth = 116, kCardHeight = 196, kCardStep = 124;
constexpr float kPictureSize = 92, kLockSize = 46;
constexpr float kBuyWidth = 104, kBuyHeight = 48;
constexpr float kPagingTop = 280;
constexpr float kInfoTop = 350, kInfoHeight = 280, kIconSize = 110;
// Skill icons sit 6 apart, since the step of 58 includes the icon's 52. Inside the info panel they
// end at 214 + 52 = 266, within its height of 280.
constexpr float kSkillTop = 214, kSkillSize = 52, kSkillStep = 58;
constexpr float kRowTop = 650, kBottomTop = 740, kBottomButtonWidth = 200, kBottomButtonHeight = 70;
constexpr float kCarriedSize = 64;

// Shows which pet the next run takes along, as the carry-over says.
class CarriedPet : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> label;
    engine::Ref<engine::UiImage> picture;

    // Looks the save up once. If none is found, carried_ stays empty and update() keeps reporting
    // that no pet is carried.
    void start() override {
        if (leaf::save* found = leaf::save::GameManagerInstance(world()))
            carried_ = found->gameObject().ref<leaf::save>();
    }

    // Reads the save again on every update, so a changed choice shows without anyone notifying
    // this object. A petsnumber of 0 means no pet, and a missing label or picture is skipped by
    // itself.
    void update() override {
        const leaf::save* carried = carried_.get();
        const bool any = carried && carried->petsnumber != 0;
        if (engine::UiText* t = label.get()) t->text = any ? "出战宠物：" : "出战宠物：无";
        // The sprite is cleared as well as the text, otherwise the last carried pet would stay on
        // show beside the words for none.
        if (engine::UiImage* p = picture.get()) p->sprite = any ? carried->petsSprite : "";
    }

private:
    engine::Ref<leaf::save> carried_;
};

// A picture that shows nothing while the rules leave it empty.
engine::Ref<engine::UiImage> pictureSlot(engine::World& world, engine::GameObject& parent,
                                         std::string name, const Place& place) {
    auto& image = uiObject(world, parent, std::move(name), place).add<engine::UiImage>();
    image.slot = true;
    return image.gameObject().ref<engine::UiImage>();
}

// Fills images in order from left to right and centres the row within width. The sum counts the
// gap of 6 after the last icon too, so the icons sit 3 units left of the exact middle.
void skillRow(engine::World& world, engine::GameObject& parent, float width, float top,
              std::array<engine::Ref<engine::UiImage>, leaf::kPetSkillIcons>& images) {
    const float left = (width - kSkillStep * leaf::kPetSkillIcons) / 2;
    for (int k = 0; k < leaf::kPetSkillIcons; ++k) {
        images[static_cast<size_t>(k)] =
            pictureSlot(world, parent, "skill" + std::to_string(k),
                        fromTopLeft(left + kSkillStep * k, top, kSkillSize, kSkillSize));
    }
}

// Turns the plain reference a label builder returns into a ref that a component can keep and test
// for null later.
engine::Ref<engine::UiText> textRef(engine::UiText& t) {
    return t.gameObject().ref<engine::UiText>();
}

// Builds the visible panel and hands its labels and pictures to info. The component itself lives
// on a separate holder object, so the panel can be laid out after the cards that refer to info.
void buildCatalogue(engine::World& world, engine::GameObject& window, leaf::petinfo& info) {
    engine::GameObject& panel =
        framePanel(world, window, "info", {0, kInfoTop, kW - 40, kInfoHeight});
    info.icon = pictureSlot(world, panel, "icon", fromTopLeft(24, 24, kIconSize, kIconSize));
    info.pingfen = textRef(
        inkLabel(world, panel, "pingfen", fromTopLeft(14, 146, 130, 40), "点击宠物查看", 24));
    // The texts start right of the icon, which ends at 134, and of the label under it, which ends
    // at 144. The width leaves a margin of 14 at the panel's right edge.
    const float left = 170, width = kW - 40 - left - 14;
    // Paired by index with names below, so both lists must keep the same order. The four lines
    // start at 24, 70, 116 and 162, and the last ends at 202, above the skill row at 214.
    const std::array<engine::Ref<engine::UiText>*, 4> lines = {
        &info.attackPush, &info.defPush, &info.bloodPush, &info.attackspeedPush};
    const std::array<const char*, 4> names = {"attackPush", "defPush", "bloodPush",
                                              "attackspeedPush"};
    for (size_t i = 0; i < lines.size(); ++i)
        *lines[i] = textRef(inkLabel(world, panel, names[i],
                                     fromTopLeft(left, 24 + 46 * static_cast<float>(i), width, 40),
                                     "", 24, Align::Left));
    skillRow(world, panel, kW - 40, kSkillTop, info.skill);
}

// The click handlers keep plain references to grid, shop and info, so those components must live
// as long as the cards. They do while the page stands, because the cards and the components'
// objects all belong to it.
void buildGrid(engine::World& world, engine::GameObject& window, leaf::petscontrol& grid,
               leaf::petDHcontrol& shop, leaf::petinfo& info) {
    engine::GameObject& row = uiObject(world, window, "grid", {0, kGridTop, kW, kCardHeight});
    for (int n = 1; n <= leaf::prefkey::kPetCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        // Columns 0 to 3 land at -186, -62, 62 and 186 from the middle. The 1.5 centres a row of
        // four and has to change with kPetsPerGroup. Cards of later groups take the same places as
        // those of the first, so only one group should be active at a time.
        const float x = (static_cast<float>((n - 1) % leaf::kPetsPerGroup) - 1.5f) * kCardStep;
        engine::GameObject& card =
            textButton(world, row, "card" + std::to_string(n), {x, 0, kCardWidth, kCardHeight},
                       "slot", "", [&grid, &info, n] {
                           // usepet takes the pet's number, counted from 1, while ShowPetsInfo
                           // takes its index, counted from 0.
                           grid.usepet(n);
                           info.ShowPetsInfo(n - 1);
                       });
        engine::GameObject& picture =
            uiObject(world, card, "picture", {0, 16, kPictureSize, kPictureSize});
        picture.add<engine::UiImage>().sprite = "pet_" + std::to_string(n);
        engine::GameObject& lock = uiObject(world, card, "lock", {0, 40, kLockSize, kLockSize});
        lock.add<engine::UiImage>().sprite = "ui_lock";
        // A child of the card, starting at 196 - 48 - 12 = 136, below the picture that ends at
        // 108. Its caption is left empty here and reached through shop.buttonshow.
        engine::GameObject& buy = textButton(
            world, card, "buy", {0, kCardHeight - kBuyHeight - 12, kBuyWidth, kBuyHeight},
            "button_green", "", [&shop, n] { shop.unlockpets(n); });
        leaf::greyUnless(buy, [&shop, n] { return shop.canUnlock(n); });
        // The arrays share one index, counted from 0, although the object names and sprites count
        // from 1: card1 and pet_1 are entry 0.
        grid.allpets[i] = card.handle();
        grid.petObjs[i] = picture.handle();
        grid.PetLock[i] = lock.handle();
        shop.buttonshow[i] = buy.get<engine::UiText>()->gameObject().ref<engine::UiText>();
    }
    // Called after the loop, when the handles of all cards, pictures and locks are in place. The
    // paging buttons pass 1 and 2 to the same method.
    grid.choosepetpage(0);
}

// Needs the cultivation page to exist already, because the second button takes its handle.
void buildBottom(engine::World& world, engine::GameObject& window, leaf::petscontrol& grid,
                 leaf::FirstPageControl& hub, engine::GameObject& cultivation) {
    auto& carried = window.add<CarriedPet>();
    carried.label = textRef(inkLabel(world, window, "carried",
                                     fromTopLeft(30, kRowTop + 12, 170, 40), "", 26, Align::Left));
    carried.picture = pictureSlot(world, window, "carriedpet",
                                  fromTopLeft(184, kRowTop, kCarriedSize, kCarriedSize));
    inkLabel(world, window, "chosen", fromTopLeft(kW / 2 + 40, kRowTop + 12, 100, 40), "选中：", 26,
             Align::Left);
    engine::Ref<engine::UiImage> preview = pictureSlot(
        world, window, "preview", fromTopLeft(kW / 2 + 130, kRowTop, kCarriedSize, kCarriedSize));
    // Hidden at the start, when no pet is chosen; grid reaches the object through its player
    // handle.
    preview.get()->gameObject().setActive(false);
    grid.player = preview.get()->gameObject().handle();

    // With buttons 200 wide the offset is 112, so each inner edge lies 12 from the middle and the
    // gap between them is 24.
    const float offset = (kBottomButtonWidth + 24) / 2;
    textButton(world, window, "take",
               {-offset, kBottomTop, kBottomButtonWidth, kBottomButtonHeight}, "button_green",
               "带它冒险", [&grid, &hub] {
                   // A previewed value of 0 means no pet is chosen, and the click then leaves the
                   // carried pet as it was.
                   if (grid.previewed != 0) hub.choosepets(grid.previewed);
               });
    textButton(world, window, "cultivate",
               {offset, kBottomTop, kBottomButtonWidth, kBottomButtonHeight}, "button", "宠物培养",
               [page = cultivation.handle()] {
                   if (engine::GameObject* p = page.get()) openHubPage(*p);
               });
}

// Takes the pets page and the catalogue holder as objects and stores their handles, so petPY can
// reach the components on them. Both must therefore be built first.
engine::GameObject& buildCultivation(engine::World& world, engine::GameObject& canvas,
                                     engine::GameObject& petPage, engine::GameObject& infoHolder) {
    HubPage page = hubPage(world, canvas, "petpypage", "宠物培养");
    engine::GameObject& w = *page.window;
    auto& self = page.page->add<leaf::petPY>();
    self.petsinfo = infoHolder.handle();
    self.petcontrol = petPage.handle();
    uiObject(world, w, "stone", fromTopLeft(30, kBalanceTop, 40, 40))
        .add<engine::UiImage>()
        .sprite = "refine_stone";
    inkLabel(world, w, "stonename", fromTopLeft(76, kBalanceTop, 110, 40), "洗练石：", 26,
             Align::Left);
    self.xiliastrone = textRef(inkLabel(
        world, w, "xiliastrone", fromTopLeft(180, kBalanceTop, 120, 40), "0", 26, Align::Left));

    engine::GameObject& image =
        pictureSlot(world, w, "petimage", {0, 70, 150, 150}).get()->gameObject();
    image.setActive(false);
    self.petimage = image.handle();
    // The argument is a direction, 0 for back and 1 for forward, not a page number.
    textButton(world, w, "prev", {-170, 118, 120, 56}, "button", "上一只",
               [&self] { self.addpage(0); });
    textButton(world, w, "next", {170, 118, 120, 56}, "button", "下一只",
               [&self] { self.addpage(1); });
    self.LV = textRef(inkLabel(world, w, "LV", {0, 230, kW, 36}, "还没有宠物", 28));
    self.score = textRef(inkLabel(world, w, "score", {-110, 272, 220, 36}, "", 26));
    self.number = textRef(inkLabel(world, w, "number", {110, 272, 220, 36}, "", 26));

    // This list and the three after it describe one bonus per index: attack, defence, health,
    // attack speed. petSinfo_list is filled in the same order, so a reordering has to touch all of
    // them together.
    const std::array<const char*, leaf::kPetBonuses> names = {"攻击增幅", "防御增幅", "血量增幅",
                                                              "攻速增幅"};
    const std::array<const char*, leaf::kPetBonuses> fills = {"bar_red", "bar_yellow", "bar_green",
                                                              "bar_yellow"};
    const std::array<engine::Ref<engine::UiText>*, leaf::kPetBonuses> values = {
        &self.attackpush, &self.defpush, &self.bloodpush, &self.attackspeedpush};
    const std::array<const char*, leaf::kPetBonuses> valueNames = {"attackpush", "defpush",
                                                                   "bloodpush", "attackspeedpush"};
    for (size_t i = 0; i < names.size(); ++i) {
        // Rows start at 330, 380, 430 and 480, and the last ends at 516, above the skill icons at
        // 550. Across, the name ends at 150 where the bar begins, and the bar ends at 370, before
        // the value at 384.
        const float y = 330 + 50 * static_cast<float>(i);
        inkLabel(world, w, std::string("name") + std::to_string(i), fromTopLeft(30, y, 120, 36),
                 names[i], 24, Align::Left);
        self.petSinfo_list[i] = fillBar(world, w, std::string("bar") + std::to_string(i),
                                        fromTopLeft(150, y + 6, 220, 26), fills[i])
                                    .handle();
        *values[i] = textRef(
            inkLabel(world, w, valueNames[i], fromTopLeft(384, y, 110, 36), "", 24, Align::Left));
    }
    skillRow(world, w, kW, 550, self.skill);

    const float offset = (kBottomButtonWidth + 24) / 2;
    engine::GameObject& refine =
        textButton(world, w, "xiliang", {-offset, 630, kBottomButtonWidth, kBottomButtonHeight},
                   "button", "洗练 (1石)", [&self] { self.updatapets(); });
    engine::GameObject& advance =
        textButton(world, w, "jinjie", {offset, 630, kBottomButtonWidth, kBottomButtonHeight},
                   "button_green", "进阶", [&self] { self.uppets(); });
    leaf::greyUnless(refine, [&self] { return self.canRefine(); });
    leaf::greyUnless(advance, [&self] { return self.canAdvance(); });
    // Both buttons start hidden, matching the initial text that says there is no pet yet. The
    // handles below let petPY reach them while they are inactive.
    refine.setActive(false);
    advance.setActive(false);
    self.xiliang = refine.handle();
    self.jinjie = advance.handle();
    inkLabel(world, w, "hint", {0, 730, kW - 40, 60},
             "洗练重随增幅与技能；进阶消耗等阶数量的洗练石，每高一阶成功率减半", 20);

    // Built last and on the page instead of the window, so the box is drawn above everything laid
    // out before it.
    TipsBox tips = tipsBox(world, *page.page);
    self.tipsbox = tips.box;
    self.tips = tips.text;
    return *page.page;
}

}  // namespace

engine::GameObject& buildPetPages(engine::World& world, engine::GameObject& canvas,
                                  leaf::FirstPageControl& hub) {
    HubPage page = hubPage(world, canvas, "petpage", "宠物");
    engine::GameObject& w = *page.window;
    auto& grid = page.page->add<leaf::petscontrol>();
    auto& shop = page.page->add<leaf::petDHcontrol>();
    // The page object carries both petscontrol and petDHcontrol, so this handle leads the shop to
    // the grid beside it.
    shop.petcontrol = page.page->handle();

    uiObject(world, w, "stone", fromTopLeft(30, kBalanceTop, 40, 40))
        .add<engine::UiImage>()
        .sprite = "pet_stone";
    inkLabel(world, w, "stonename", fromTopLeft(76, kBalanceTop, 110, 40), "宠物石：", 26,
             Align::Left);
    shop.petstrone = textRef(inkLabel(world, w, "petstrone", fromTopLeft(180, kBalanceTop, 120, 40),
                                      "0", 26, Align::Left));

    // Has no size because it only carries petinfo; the panel the player sees is a separate child
    // of the window.
    engine::GameObject& infoHolder = uiObject(world, w, "catalogue", {0, 0, 0, 0});
    auto& info = infoHolder.add<leaf::petinfo>();
    // Loaded before the cards are built, so the entries are there for any click that asks for
    // them.
    info.pets = leaf::loadPetInfo(world.resources());
    grid.petsinfo = infoHolder.handle();
    buildGrid(world, w, grid, shop, info);
    // The codes 1 and 2 belong to choosepetpage; the cultivation page's addpage uses 0 and 1, so
    // the two sets cannot be swapped.
    pagingButtons(
        world, w, kPagingTop, [&grid] { grid.choosepetpage(1); },
        [&grid] { grid.choosepetpage(2); });
    buildCatalogue(world, w, info);

    // Built after the pets page, so it is drawn above it.
    engine::GameObject& cultivation = buildCultivation(world, canvas, *page.page, infoHolder);
    buildBottom(world, w, grid, hub, cultivation);
    // The entry button hangs on the canvas, outside the page, so it keeps a handle and does
    // nothing if the page is gone.
    hubMenuButton(world, canvas, HubSlot::Pets, "pets", "宠物", [handle = page.page->handle()] {
        if (engine::GameObject* p = handle.get()) openHubPage(*p);
    });
    return *page.page;
}

}  // namespace content
