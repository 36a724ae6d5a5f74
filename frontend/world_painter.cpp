// Gathering the world's render components and drawing them in order.
#include "frontend/world_painter.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "frontend/object_drawing.h"

namespace frontend {

namespace {

// Collects the drawable components of the active objects outside the UI into a flat list, sorts it
// and draws it from back to front. The sort key is the order, then the object's serial, then the
// component's position on the object. Between sorting and drawing, apartLifts works out how far
// texts of a group must move up, since that needs the boxes of the whole group first. The items
// hold plain pointers into the world, so the list serves one call only.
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

// The types listed here, in orderOf and in the draw calls of paintWorld must match: a type added
// here alone would sort at order 0 and draw nothing.
bool drawable(const engine::Component& c) {
    return dynamic_cast<const engine::SpriteRenderer*>(&c) ||
           dynamic_cast<const engine::CharacterUnit*>(&c) ||
           dynamic_cast<const engine::WorldText*>(&c) ||
           dynamic_cast<const engine::ParticleEffect*>(&c);
}

constexpr float kApartGap = 2;  // canvas units kept between two texts of a group
constexpr int kMostLifts = 3;   // a crowd deeper than this may cover its last texts

// How far up each text of a keep-apart group must go so that none covers another of its group:
// from the left, each text rises a line at a time past those already placed.
std::unordered_map<const engine::Component*, float> apartLifts(Painter& p,
                                                               const std::vector<Item>& items,
                                                               const engine::WorldView& view) {
    struct Box {
        int group;
        const engine::Component* text;
        SDL_FRect r;
    };
    std::vector<Box> boxes;
    for (const Item& it : items) {
        auto* t = dynamic_cast<const engine::WorldText*>(it.component);
        // Group 0 means the text takes no part, and an empty text has nothing to cover.
        if (!t || t->keepApart == 0 || t->text.empty()) continue;
        const Placement at = placeInWorld(*it.object, view);
        const SDL_FPoint size = p.measure(t->text, worldTextStyle(*t, at));
        boxes.push_back({t->keepApart, t, {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}});
    }
    // Stable, so texts with the same group and left edge keep their draw order, and the earlier
    // one keeps its place.
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return std::tie(a.group, a.r.x) < std::tie(b.group, b.r.x);
    });
    const auto apart = [](const SDL_FRect& a, const SDL_FRect& b) {
        return a.x + a.w + kApartGap <= b.x || b.x + b.w + kApartGap <= a.x ||
               a.y + a.h + kApartGap <= b.y || b.y + b.h + kApartGap <= a.y;
    };
    std::unordered_map<const engine::Component*, float> lifts;
    std::vector<Box> placed;
    for (Box b : boxes) {
        float lift = 0;
        // With texts of height 10 all at y 100, the second goes up 12 to 88, where 88 + 10 + 2 <=
        // 100 ends the loop, and the third takes two steps to 76. The fourth reaches 64 with its
        // last step; a fifth stops there too and covers it.
        for (int n = 0; n < kMostLifts; ++n) {
            const bool covers = std::any_of(placed.begin(), placed.end(), [&](const Box& o) {
                return o.group == b.group && !apart(o.r, b.r);
            });
            if (!covers) break;
            lift += b.r.h + kApartGap;
            b.r.y -= b.r.h + kApartGap;
        }
        if (lift > 0) lifts[b.text] = lift;
        placed.push_back(b);
    }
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
            // Counts skipped components too, so the index stays the true position on the object.
            ++index;
        });
    });
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.order, a.serial, a.index) < std::tie(b.order, b.serial, b.index);
    });
    double time = world.time().unscaledTime;
    const auto lifts = apartLifts(p, items, view);
    for (const Item& it : items) {
        Placement at = placeInWorld(*it.object, view);
        // Canvas y grows downward, so a lift is subtracted.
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
