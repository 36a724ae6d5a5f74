// Pieces the hub's pages share: the message box a page tells the player things in, a pair of
// paging buttons and a fill bar.
#pragma once

#include <functional>
#include <string>

#include "content/widgets/ui_parts.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

struct TipsBox {
    engine::ObjectHandle box;  // hidden until a rule opens it
    engine::Ref<engine::UiText> text;
};

// A message box ("tipsbox") over everything of `parent`, closed by its "确定" button ("ok"),
// which Enter and Escape press too.
TipsBox tipsBox(engine::World& world, engine::GameObject& parent);

// "上一页" ("prev") and "下一页" ("next") side by side at height `y` of `parent`.
void pagingButtons(engine::World& world, engine::GameObject& parent, float y,
                   std::function<void()> previous, std::function<void()> next);

// A coloured bar whose fill ("fill", returned) shrinks toward its left end as its x scale falls;
// it starts empty.
engine::GameObject& fillBar(engine::World& world, engine::GameObject& parent, std::string name,
                            const Place& place, std::string fillSprite);

}  // namespace content
