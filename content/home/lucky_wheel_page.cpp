// Building the lucky-wheel page and the button in the hub that opens it.
#include "content/home/lucky_wheel_page.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/home/RotaryTablePanel.h"
#include "game/home/wheel_prizes.h"
#include "game/ui/action_look.h"

namespace content {

namespace {

using Align = engine::UiText::Align;

// How a prize of each count the wheel adds to is shown.
struct PrizeLook {
    std::string_view key;
    const char* picture;
    const char* currency;
};
constexpr std::array<PrizeLook, 4> kLooks = {{
    {leaf::prefkey::pet_strone, "pet_stone", "宠物石"},
    {leaf::prefkey::gold_leaf, "gold_leaf", "金叶子"},
    {leaf::prefkey::petinit_strone, "refine_stone", "洗练石"},
    {leaf::prefkey::heroskinshards, "skin_shard", "皮肤碎片"},
}};

const PrizeLook& lookOf(const leaf::WheelPrizeEntry& prize) {
    for (const PrizeLook& look : kLooks)
        if (look.key == prize.key) return look;
    return kLooks[1];  // the balance check allows no other key
}

// The prize with its count, as the slot and the result line show it.
std::string prizeName(const leaf::WheelPrizeEntry& prize) {
    return std::string(lookOf(prize).currency) + "×" + std::to_string(prize.amount);
}

constexpr float kBalanceTop = 14, kBalanceHeight = 40, kBalanceWidth = 240;
constexpr float kWheelTop = 74;
constexpr int kColumns = 4;
constexpr float kCell = 110, kGap = 10;
constexpr float kWheelWidth = kColumns * kCell + (kColumns - 1) * kGap;
constexpr float kWheelHeight = 3 * kCell + 2 * kGap;
constexpr float kPictureSize = 58, kPictureTop = 12, kNameTop = 76, kNameSize = 17;
constexpr float kDrawWidth = 2 * kCell + kGap - 20, kDrawHeight = 80;
constexpr float kPriceSize = 18;
constexpr float kResultTop = kWheelTop + kWheelHeight + 18, kResultSize = 26;
constexpr float kListButtonTop = kResultTop + 52, kListButtonWidth = 180, kListButtonHeight = 60;
constexpr float kListTop = kListButtonTop + 76, kListWidth = 470, kListSize = 20;
constexpr engine::Color kHaloColor{1.0f, 0.85f, 0.15f, 1};
constexpr float kHaloRim = kGap / 2;

// Slots run clockwise round the ring: the top row left to right, down the right side, the
// bottom row right to left, up the left side.
struct Cell {
    int column, row;
};
constexpr std::array<Cell, leaf::kWheelSlots> kRing = {{
    {0, 0},
    {1, 0},
    {2, 0},
    {3, 0},
    {3, 1},
    {3, 2},
    {2, 2},
    {1, 2},
    {0, 2},
    {0, 1},
}};

Place cellPlace(const Cell& c) {
    return fromTopLeft(static_cast<float>(c.column) * (kCell + kGap),
                       static_cast<float>(c.row) * (kCell + kGap), kCell, kCell);
}

void buildSlot(engine::World& world, engine::GameObject& slots, int n) {
    const leaf::WheelPrizeEntry& prize =
        leaf::balanceOf(world).wheel.prizes[static_cast<size_t>(n)];
    engine::GameObject& slot = uiObject(world, slots, "slot" + std::to_string(n),
                                        cellPlace(kRing[static_cast<size_t>(n)]));
    auto& frame = slot.add<engine::UiImage>();
    frame.sprite = "slot";
    frame.sliced = true;
    uiObject(world, slot, "picture", {0, kPictureTop, kPictureSize, kPictureSize})
        .add<engine::UiImage>()
        .sprite = lookOf(prize).picture;
    inkLabel(world, slot, "name", {0, kNameTop, kCell, kNameSize * 1.3f}, prizeName(prize),
             kNameSize)
        .color = kPaper;
}

std::string prizeList(const leaf::WheelBalance& wheel) {
    std::string text =
        "每次抽奖消耗" + std::to_string(wheel.spinPrice) + "金叶子，十种奖品机会均等：\n";
    for (size_t i = 0; i < wheel.prizes.size(); ++i) {
        text += prizeName(wheel.prizes[i]);
        text += i % 2 == 0 ? "　　" : "\n";
    }
    return text;
}

// Names the prize where the halo stopped, once it has.
class PrizeLine : public engine::Behaviour {
public:
    engine::Ref<leaf::RotaryTablePanel> panel;
    engine::Ref<engine::UiText> line;
    std::vector<std::string> names;  // by slot

    void update() override {
        const leaf::RotaryTablePanel* p = panel.get();
        engine::UiText* text = line.get();
        if (!p || !text) return;
        if (p->isOnClickPlaying)
            text->text = "抽奖中……";
        else if (p->drawEnd && p->rewardIndex >= 0 &&
                 static_cast<size_t>(p->rewardIndex) < names.size())
            text->text = "恭喜获得：" + names[static_cast<size_t>(p->rewardIndex)];
    }
};

}  // namespace

void buildLuckyWheelPage(engine::World& world, engine::GameObject& canvas) {
    HubPage parts = hubPage(world, canvas, "RotaryTable", "幸运转盘");
    engine::GameObject& window = *parts.window;
    auto& panel = parts.page->add<leaf::RotaryTablePanel>();
    panel.gold_number = leafBalance(world, window, {0, kBalanceTop, kBalanceWidth, kBalanceHeight})
                            .gameObject()
                            .ref<engine::UiText>();

    engine::GameObject& wheel =
        uiObject(world, window, "wheel", {0, kWheelTop, kWheelWidth, kWheelHeight});
    // The halo is moved as a slot-sized node; its glow, larger than a slot and drawn before the
    // slots, shows as a bright rim round the slot it rests on.
    engine::GameObject& halo = uiObject(world, wheel, "halo", cellPlace(kRing[0]));
    uiObject(world, halo, "glow", {0, -kHaloRim, kCell + 2 * kHaloRim, kCell + 2 * kHaloRim})
        .add<engine::UiImage>()
        .color = kHaloColor;
    panel.HaloImgTransform = halo.handle();
    engine::GameObject& slots =
        uiObject(world, wheel, "rewardImgTran", fromTopLeft(0, 0, kWheelWidth, kWheelHeight));
    for (int n = 0; n < leaf::kWheelSlots; ++n) buildSlot(world, slots, n);
    panel.rewardImgTran = slots.handle();

    // The draw button fills the middle of the ring; its listener is bound by the panel.
    engine::GameObject& draw =
        textButton(world, wheel, "drawBtn",
                   {0, kCell + kGap + (kCell - kDrawHeight) / 2, kDrawWidth, kDrawHeight},
                   "button_green", "抽奖", [] {});
    draw.get<engine::UiButton>()->onClick.clear();
    leaf::greyUnless(draw, [&panel] { return panel.canSpin(); });
    engine::addShortcuts(draw, {engine::Shortcut::Main});
    const leaf::WheelBalance& prizes = leaf::balanceOf(world).wheel;
    inkLabel(world, draw, "price", {0, kDrawHeight, kDrawWidth, kPriceSize * 1.3f},
             std::to_string(prizes.spinPrice) + "金叶子/次", kPriceSize);
    panel.drawBtn = draw.handle();

    engine::UiText& result = inkLabel(
        world, window, "result", {0, kResultTop, kWheelWidth, kResultSize * 1.3f}, "", kResultSize);
    result.bold = true;
    result.color = kFrameHeading;
    auto& line = window.add<PrizeLine>();
    line.panel = panel.gameObject().ref<leaf::RotaryTablePanel>();
    line.line = result.gameObject().ref<engine::UiText>();
    for (const leaf::WheelPrizeEntry& prize : prizes.prizes) line.names.push_back(prizeName(prize));

    engine::UiText& list =
        inkLabel(world, window, "prizeList", {0, kListTop, kListWidth, kListSize * 1.5f * 6},
                 prizeList(prizes), kListSize);
    engine::GameObject* listObject = &list.gameObject();
    listObject->setActive(false);
    engine::GameObject& listButton = textButton(
        world, window, "listBtn", {0, kListButtonTop, kListButtonWidth, kListButtonHeight},
        "button", "奖品一览", [listObject] { listObject->setActive(!listObject->activeSelf()); });
    panel.Btn1 = listButton.handle();

    // Leaving mid-spin grants the prize at once; the back button stays while the halo runs.
    engine::GameObject* page = parts.page;
    parts.back->get<engine::UiButton>()->onClick.insert(
        parts.back->get<engine::UiButton>()->onClick.begin(), [&panel] { panel.leave(); });
    hubMenuButton(world, canvas, HubSlot::Wheel, "wheelButton", "转盘",
                  [page] { openHubPage(*page); });
}

}  // namespace content
