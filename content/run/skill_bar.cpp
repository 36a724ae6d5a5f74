// The skill bar's layout, its cooldowns and its tool slots with their cards.
#include "content/run/skill_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/run/tool_row.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "engine/util/assign_changed.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerFSM.h"
#include "game/loot/toolsinfoshow.h"
#include "game/run/gamecontrol.h"
#include "game/run/run_control_ref.h"
#include "game/skills/skillManager.h"

namespace content {

namespace {

// The five buttons along the bottom edge, below the two rows of tool slots under the road.
constexpr float kButtonTop = 832, kButtonSize = 84, kButtonStep = 104;
constexpr float kIconSize = 60;
// The names end above the strip the window's key line may take (frontend/key_hint.h).
constexpr float kNameTop = 914, kNameHeight = 28;
constexpr engine::Color kShade{0, 0, 0, 0.62f};
constexpr float kBackMargin = 10;
constexpr engine::Color kBackColor{0.16f, 0.13f, 0.12f, 1};

// What each button starts and how long it then rests, in seconds at speed 1. The order is the
// skill manager's skill kinds 1 to 5.
struct ActiveSkill {
    const char* icon;
    const char* name;
    float cooldown;
};
constexpr std::array<ActiveSkill, 5> kActiveSkills = {{
    {"fire", "烈焰", 8},
    {"fx_heal", "治疗", 12},
    {"fx_lightning", "雷击", 10},
    {"ui_attack", "狂怒", 20},
    {"fx_freeze", "冰冻", 15},
}};

class SkillBar : public engine::Behaviour {
public:
    struct Button {
        engine::Ref<engine::UiButton> button;
        engine::ObjectHandle shade;
        engine::Ref<engine::UiText> time;
        float cooldown = 0;
        // Seconds of rest still to run at speed 1. Zero means ready, and update never lets it drop
        // below that.
        float left = 0;
    };
    std::array<Button, kActiveSkills.size()> buttons;
    // Entry j here and entry j in counters belong to the same slot; buildToolSlot appends to both
    // together, and start hands both lists to the hero.
    std::vector<engine::ObjectHandle> slots;
    std::vector<engine::Ref<engine::UiText>> counters;

    void start() override {
        if (leaf::playerFSM* hero = hero_.get(); hero && hero->playtools.empty()) {
            hero->playtools = slots;
            hero->toolnumber = counters;
        }
        manager();
    }

    void update() override {
        leaf::gamecontrol* run = run_.get();
        const float factor = run ? run->stepFactor() : 1.0f;
        const float step = world().time().deltaTime * factor;
        for (Button& b : buttons) {
            if (b.left > 0) b.left = std::max(0.0f, b.left - step);
            showRest(b);
        }
    }

    // A resting button ignores presses until its rest is over.
    void press(size_t k) {
        Button& b = buttons[k];
        leaf::skillManager* shop = manager();
        // Without a skill manager the press costs nothing: it returns before the rest is set, and
        // the button stays ready.
        if (b.left > 0 || !shop) return;
        // Buttons count from 0 and skill kinds from 1, so the third button, k = 2, starts kind 3.
        shop->useskill(static_cast<int32_t>(k) + 1);
        b.left = b.cooldown;
        // Shown at once, so the shade and the number don't wait for the next update.
        showRest(b);
    }

private:
    leaf::skillManager* manager() {
        if (!manager_)
            if (leaf::gamecontrol* run = run_.get())
                if (engine::GameObject* page = run->shoppage.get())
                    manager_ = page->ref<leaf::skillManager>();
        return manager_.get();
    }

    static void showRest(Button& b) {
        const bool resting = b.left > 0;
        if (engine::GameObject* shade = b.shade.get()) {
            shade->setActive(resting);
            if (auto* rect = shade->get<engine::UiRect>(); rect && b.cooldown > 0)
                rect->scaleY = b.left / b.cooldown;
        }
        if (engine::UiText* t = b.time.get()) {
            t->gameObject().setActive(resting);
            engine::assignChanged(t->text,
                                  engine::WholeNumberText(static_cast<int>(std::ceil(b.left))));
        }
        if (engine::UiButton* button = b.button.get()) button->interactable = !resting;
    }

    engine::Ref<leaf::skillManager> manager_;
    leaf::HeroRef hero_{*this};
    leaf::RunControlRef run_{*this};
};

// The bar must already carry its SkillBar, because the click handler takes a ref to it from the
// bar.
void buildButton(engine::World& world, engine::GameObject& bar, SkillBar& logic, size_t k) {
    const ActiveSkill& skill = kActiveSkills[k];
    // Places the five buttons evenly about the middle: k = 0 gives -208, k = 2 gives 0 and k = 4
    // gives 208.
    const float x = (static_cast<float>(k) - 2) * kButtonStep;
    engine::GameObject& button = uiObject(world, bar, "skill" + std::to_string(k + 1),
                                          {x, kButtonTop, kButtonSize, kButtonSize});
    auto& frame = button.add<engine::UiImage>();
    frame.sprite = "slot";
    frame.sliced = true;
    engine::Ref<SkillBar> logicRef = bar.ref<SkillBar>();
    // The handler holds a ref instead of `logic` itself, so a click does nothing once the ref no
    // longer resolves.
    button.add<engine::UiButton>().onClick.push_back([logicRef, k] {
        if (SkillBar* l = logicRef.get()) l->press(k);
    });
    engine::addShortcuts(button, {engine::skillShortcut(static_cast<int>(k) + 1)});
    uiObject(world, button, "icon", centred(0, 0, kIconSize)).add<engine::UiImage>().sprite =
        skill.icon;

    // The shade shrinks toward the bottom edge as the rest runs out.
    Place shadeAt{0, 0, kButtonSize, kButtonSize};
    shadeAt.anchorY = shadeAt.pivotY = 1;
    engine::GameObject& shade = uiObject(world, button, "shade", shadeAt);
    shade.add<engine::UiImage>().color = kShade;
    shade.setActive(false);
    engine::GameObject& time = uiObject(world, button, "time", centred(0, 0, kButtonSize));
    addText(time, "", 34).bold = true;
    time.setActive(false);

    auto& name = addText(uiObject(world, bar, "name" + std::to_string(k + 1),
                                  {x, kNameTop, kButtonStep, kNameHeight}),
                         skill.name, 22);
    name.bold = true;
    name.color = kPaper;

    SkillBar::Button& parts = logic.buttons[k];
    parts.button = button.ref<engine::UiButton>();
    parts.shade = shade.handle();
    parts.time = time.ref<engine::UiText>();
    parts.cooldown = skill.cooldown;
}

}  // namespace

void buildSkillBar(engine::World& world, engine::GameObject& canvas) {
    // The bar covers the canvas but lets clicks through between its buttons and slots.
    engine::GameObject& bar = uiObject(world, canvas, "skillbar",
                                       {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    auto& logic = bar.add<SkillBar>();
    // A solid strip behind the tool row, the buttons and their names, so the scenery at the
    // road's edge (the campfire, the stall) never shows between them and the row never lies over
    // the field.
    const float kBackTop = kToolRowTop - kBackMargin;
    uiObject(world, bar, "back",
             fromTopLeft(0, kBackTop, engine::Canvas::kWidth, engine::Canvas::kHeight - kBackTop))
        .add<engine::UiImage>()
        .color = kBackColor;
    for (size_t k = 0; k < kActiveSkills.size(); ++k) buildButton(world, bar, logic, k);
    ToolRow row = buildToolRow(world, bar);
    logic.slots = std::move(row.slots);
    logic.counters = std::move(row.counters);
}

}  // namespace content
