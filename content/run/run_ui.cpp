// The run scene's canvas, labels and placeholder pages.
#include "content/run/run_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

namespace {

// A page covers the canvas and swallows the clicks meant for what lies below it.
engine::GameObject& page(engine::World& world, engine::GameObject& canvas, std::string name) {
    engine::GameObject& obj = world.create(std::move(name), &canvas);
    auto& rect = obj.add<engine::UiRect>();
    rect.width = engine::Canvas::kWidth;
    rect.height = engine::Canvas::kHeight;
    rect.blocksPointer = true;
    obj.add<engine::UiImage>().color = {0, 0, 0, 0.6f};
    obj.setActive(false);
    return obj;
}

// The shop's chest buttons; their page lays them out when it arrives.
engine::ObjectHandle button(engine::World& world, engine::GameObject& canvas, std::string name) {
    engine::GameObject& obj = world.create(std::move(name), &canvas);
    obj.add<engine::UiRect>();
    obj.add<engine::UiImage>();
    obj.add<engine::UiButton>();
    obj.setActive(false);
    return obj.handle();
}

engine::Ref<engine::UiText> label(engine::World& world, engine::GameObject& parent,
                                  std::string name, const LabelTuning& t) {
    engine::GameObject& obj = world.create(std::move(name), &parent);
    auto& rect = obj.add<engine::UiRect>();
    rect.anchorY = 0;
    rect.pivotY = 0;
    rect.x = t.position.x;
    rect.y = t.position.y;
    rect.width = engine::Canvas::kWidth;
    rect.height = t.size * 1.5f;
    auto& text = obj.add<engine::UiText>();
    text.size = t.size;
    text.text = t.text;
    return obj.ref<engine::UiText>();
}

}  // namespace

RunUi buildRunUi(engine::World& world, const RunTuning& tuning) {
    engine::GameObject& canvas = world.create("Canvas");
    auto& rect = canvas.add<engine::UiRect>();
    rect.width = engine::Canvas::kWidth;
    rect.height = engine::Canvas::kHeight;

    RunUi ui;
    ui.lv = label(world, canvas, "lv", tuning.levelLabel);
    ui.coinnumber = label(world, canvas, "coinnumber", tuning.coinLabel);
    ui.begingame = label(world, canvas, "begingame", tuning.startBanner);
    ui.begingame.get()->gameObject().setActive(false);
    ui.transitLabel = label(world, canvas, "Lv", tuning.transitLabel).owner();
    ui.transitLabel->setActive(false);

    ui.menu = page(world, canvas, "menu").handle();
    ui.shoppage = page(world, canvas, "shoppage").handle();
    ui.boxpage = page(world, canvas, "boxpage").handle();
    ui.openboxButton = button(world, canvas, "openboxButton");
    ui.openboxcloseButton = button(world, canvas, "openboxcloseButton");
    ui.Bossresult = page(world, canvas, "Bossresult").handle();
    ui.equipment = page(world, canvas, "equipment").handle();
    ui.tianfu = page(world, canvas, "tianfu").handle();
    ui.next = page(world, canvas, "next").handle();

    engine::GameObject& dead = page(world, canvas, "deadpage");
    ui.deadpage = dead.handle();
    ui.deadtext = label(world, dead, "deadtext", tuning.settlementText);
    ui.deadnumber = label(world, dead, "deadnumber", tuning.settlementNumber);
    return ui;
}

}  // namespace content
