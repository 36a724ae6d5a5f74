// The talent draw page's layout and its buttons.
#include "content/run/talent_page.h"

#include <string>

#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/skills/rooltianfu.h"

namespace content {

namespace {

constexpr engine::Color kBoxDim{0.04f, 0.05f, 0.1f, 0.85f};
constexpr float kOfferTop = 290, kOfferStep = 190;
constexpr float kOfferWidth = 480, kOfferHeight = 170;

struct OfferParts {
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> name, info;
};

// Where the talent draw keeps the parts of each offer.
struct OfferFields {
    engine::Ref<engine::UiImage> leaf::rooltianfu::*icon;
    engine::Ref<engine::UiText> leaf::rooltianfu::*name;
    engine::Ref<engine::UiText> leaf::rooltianfu::*info;
};
constexpr OfferFields kOfferFields[] = {
    {&leaf::rooltianfu::skill1_icon, &leaf::rooltianfu::skill1_name,
     &leaf::rooltianfu::skill1_index},
    {&leaf::rooltianfu::skill2_icon, &leaf::rooltianfu::skill2_name,
     &leaf::rooltianfu::skill2_index},
    {&leaf::rooltianfu::skill3_icon, &leaf::rooltianfu::skill3_name,
     &leaf::rooltianfu::skill3_index},
};

// The sizes of a talent card: an offer or the chosen-talent corner.
struct CardLayout {
    float iconLeft, iconSide;
    float textLeft, textWidth;
    float nameTop, nameSize;
    float infoTop, infoHeight, infoSize;
};
constexpr CardLayout kOfferLayout{20, 110, 150, 310, 18, 30, 66, 90, 22};
constexpr CardLayout kCornerLayout{10, 64, 84, 206, 6, 22, 36, 50, 14};

// A framed card with the icon on the left and the name and the description beside it; the
// parts are named as `names` says (icon, name, description).
OfferParts buildCard(engine::World& world, engine::GameObject& card, const CardLayout& l,
                     const char* const (&names)[3]) {
    auto& frame = card.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    Place iconAt{l.iconLeft, 0, l.iconSide, l.iconSide};
    iconAt.anchorX = iconAt.pivotX = 0;
    iconAt.anchorY = iconAt.pivotY = 0.5f;
    OfferParts parts;
    parts.icon = uiObject(world, card, names[0], iconAt)
                     .add<engine::UiImage>()
                     .gameObject()
                     .ref<engine::UiImage>();
    engine::GameObject& name = uiObject(
        world, card, names[1], fromTopLeft(l.textLeft, l.nameTop, l.textWidth, l.nameSize * 1.3f));
    auto& nameText = addText(name, "", l.nameSize, engine::UiText::Align::Left);
    nameText.bold = true;
    nameText.color = kFrameHeading;
    parts.name = name.ref<engine::UiText>();
    engine::GameObject& info = uiObject(
        world, card, names[2], fromTopLeft(l.textLeft, l.infoTop, l.textWidth, l.infoHeight));
    addText(info, "", l.infoSize, engine::UiText::Align::Left).color = kFrameText;
    parts.info = info.ref<engine::UiText>();
    return parts;
}

// Offer k as a button: the pick, then the corner that shows it from now on.
OfferParts buildOffer(engine::World& world, engine::GameObject& box, int k,
                      engine::Ref<leaf::rooltianfu> draw, engine::ObjectHandle corner) {
    const float y = kOfferTop + kOfferStep * static_cast<float>(k - 1);
    engine::GameObject& card =
        uiObject(world, box, "skill" + std::to_string(k), {0, y, kOfferWidth, kOfferHeight});
    card.add<engine::UiButton>().onClick.push_back([draw, corner, k] {
        if (leaf::rooltianfu* d = draw.get()) d->ChooseTalent(k);
        if (engine::GameObject* c = corner.get()) c->setActive(true);
    });
    static constexpr const char* kNames[3] = {"icon", "name", "index"};
    return buildCard(world, card, kOfferLayout, kNames);
}

// The chosen talent in the top left corner, hidden until the pick.
engine::GameObject& buildCorner(engine::World& world, engine::GameObject& page,
                                leaf::rooltianfu& draw) {
    engine::GameObject& corner = uiObject(world, page, "Talentshow", fromTopLeft(10, 130, 300, 90));
    static constexpr const char* kNames[3] = {"TalentIcons", "Talentname", "Talentinfo"};
    const OfferParts parts = buildCard(world, corner, kCornerLayout, kNames);
    draw.TalentIcons = parts.icon;
    draw.Talentname = parts.name;
    draw.Talentinfo = parts.info;
    corner.setActive(false);
    return corner;
}

bool hasAdvertBridge(const engine::World& world) {
    return world.platform() && world.platform()->makeAdBridge;
}

}  // namespace

engine::GameObject& buildTalentPage(engine::World& world, engine::GameObject& canvas,
                                    engine::ObjectHandle runControl) {
    // The page itself lets clicks through: once the offers are gone only the corner is left.
    engine::GameObject& page =
        uiObject(world, canvas, "tianfu", {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    auto& draw = page.add<leaf::rooltianfu>();
    draw.gamecont = runControl;
    engine::GameObject& corner = buildCorner(world, page, draw);

    engine::GameObject& box =
        uiObject(world, page, "Talentbox", {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    box.get<engine::UiRect>()->blocksPointer = true;
    box.add<engine::UiImage>().color = kBoxDim;
    draw.Talentbox = box.handle();
    auto& title = addText(uiObject(world, box, "title", {0, 150, 500, 64}), "选择天赋", 48);
    title.bold = true;
    title.color = kGold;
    addText(uiObject(world, box, "hint", {0, 222, 500, 36}), "选择一个天赋，本局一直有效", 24)
        .color = kPaper;

    engine::Ref<leaf::rooltianfu> drawRef = page.ref<leaf::rooltianfu>();
    for (int k = 1; k <= 3; ++k) {
        const OfferParts parts = buildOffer(world, box, k, drawRef, corner.handle());
        const OfferFields& f = kOfferFields[k - 1];
        draw.*f.icon = parts.icon;
        draw.*f.name = parts.name;
        draw.*f.info = parts.info;
    }

    // The redraw is an advert's reward: the run's advert offers bind the button to a view.
    engine::GameObject& redraw = textButton(world, box, "UpdateButton", {0, 870, 280, 72},
                                            "button_green", "换一批天赋", [] {});
    redraw.setActive(hasAdvertBridge(world));
    draw.UpdateButton = redraw.handle();
    return page;
}

}  // namespace content
