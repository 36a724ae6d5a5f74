// Gathering the world's render components and drawing them in order.
#include "frontend/world_painter.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_apart.h"
#include "engine/ui/layout.h"
#include "frontend/object_drawing.h"

namespace frontend {

namespace {

// Draws the enabled sprites, characters, texts and particle effects of active objects outside the
// UI tree. One pass over the world collects an item per drawable component; the items are sorted,
// the texts that must keep apart are measured, and then everything is drawn in sequence. Items
// hold bare pointers into the world, so the list is only meant to live for one call, during which
// no object or component may go away.
struct Item {
    int order;
    uint64_t serial;
    int index;  // component position on its object
    const engine::GameObject* object;
    const engine::Component* component;
};

int orderOf(const engine::Component& c) {
    if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(&c)) return s->order;
    if (auto* u = dynamic_cast<const engine::CharacterUnit*>(&c)) return u->order;
    if (auto* t = dynamic_cast<const engine::WorldText*>(&c)) return t->order;
    if (auto* e = dynamic_cast<const engine::ParticleEffect*>(&c)) return e->order;
    return 0;
}

// The kinds listed here must agree with orderOf and with the drawing loop in paintWorld: one
// missing here is not drawn, and one missing in orderOf sorts as 0.
bool drawable(const engine::Component& c) {
    return dynamic_cast<const engine::SpriteRenderer*>(&c) ||
           dynamic_cast<const engine::CharacterUnit*>(&c) ||
           dynamic_cast<const engine::WorldText*>(&c) ||
           dynamic_cast<const engine::ParticleEffect*>(&c);
}

// How far up each world text of a keep-apart group is drawn (engine/render/text_apart.h).
std::unordered_map<const engine::Component*, float> apartLifts(Painter& p,
                                                               const std::vector<Item>& items,
                                                               const engine::WorldView& view) {
    // These two lists run in parallel: the box at an index belongs to the text at that index, and
    // the lifts come back in the same order.
    std::vector<const engine::Component*> texts;
    std::vector<engine::ApartBox> boxes;
    for (const Item& it : items) {
        auto* t = dynamic_cast<const engine::WorldText*>(it.component);
        // Group 0 means the text takes no part, and an empty text would take up no room.
        if (!t || t->keepApart == 0 || t->text.empty()) continue;
        const Placement at = placeInWorld(*it.object, view);
        const SDL_FPoint size = p.measure(t->text, worldTextStyle(*t, at));
        texts.push_back(t);
        // The placement is the text's centre while a box starts at its corner: a text 40 wide
        // centred at 100 starts at 80.
        boxes.push_back({t->keepApart, at.x - size.x / 2, at.y - size.y / 2, size.x, size.y});
    }
    const std::vector<float> lift = engine::apartLifts(boxes);
    std::unordered_map<const engine::Component*, float> lifts;
    // Texts that stay where they are get no entry, so a failed lookup while drawing means no lift.
    for (size_t i = 0; i < texts.size(); ++i)
        if (lift[i] > 0) lifts[texts[i]] = lift[i];
    return lifts;
}

}  // namespace

void paintWorld(Painter& p, const engine::World& world) {
    engine::WorldView view = engine::WorldView::of(world);
    std::vector<Item> items;
    world.forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy() || engine::inUiTree(o)) return;
        int index = 0;
        o.forEachComponent([&](engine::Component& c) {
            if (c.enabled && drawable(c)) items.push_back({orderOf(c), o.serial(), index, &o, &c});
            // Skipped components are counted too, so disabling one does not renumber those after
            // it.
            ++index;
        });
    });
    // Serial and index settle equal orders, because std::sort may otherwise swap equal items from
    // one frame to the next. As (order, serial, index), (0, 7, 1) comes before (0, 9, 0), and both
    // before (1, 2, 0).
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.order, a.serial, a.index) < std::tie(b.order, b.serial, b.index);
    });
    double time = world.time().unscaledTime;
    // Computed before anything is drawn, since the boxes of all the texts have to be gathered
    // first.
    const auto lifts = apartLifts(p, items, view);
    for (const Item& it : items) {
        Placement at = placeInWorld(*it.object, view);
        // Screen y grows downwards, so subtracting raises the text.
        if (auto lift = lifts.find(it.component); lift != lifts.end()) at.y -= lift->second;
        const engine::Component& c = *it.component;
        if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(&c)) drawSprite(p, *s, at);
        if (auto* u = dynamic_cast<const engine::CharacterUnit*>(&c)) drawCharacter(p, *u, at);
        if (auto* t = dynamic_cast<const engine::WorldText*>(&c)) drawWorldText(p, *t, at);
        if (auto* e = dynamic_cast<const engine::ParticleEffect*>(&c))
            drawParticles(p, *e, at, time, it.serial);
    }
}

}  // namespace frontend
