// Every page the scenes build, opened with everything it can show at once: no two of its
// interactive elements overlap, and an icon on one of them stays inside it.
//
// A page is any UI object that blocks the pointer (a dimmed page over the canvas, a window on
// it); the scene without any page is looked at too. Opening a page shows all of its objects, so
// cards that appear only after a chest is opened are placed as well. Two elements may share
// ground only when one holds the other; when a window that blocks the pointer, drawn later,
// covers the earlier one whole (the results window over the chest panel hides its buttons); or
// when both have one place, or lie on two that have, where one is shown in place of the other
// (the boss chest's open and continue buttons, the pages of a paged grid). Objects of the canvas
// drawn above a page (the bag button over the shop and chest pages) count with that page. A page
// over the whole canvas is not itself an element: what is drawn above it stays in sight and in
// reach. The hub raises each of its pages over everything on its canvas as it opens it; the test
// opens them the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/home/hub_page.h"
#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/run/run_scene.h"
#include "engine/core/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr float kSlack = 0.5f;  // canvas units two rectangles may share at an edge

bool isWithin(const engine::GameObject& obj, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = &obj; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

bool blocks(const engine::GameObject& obj) {
    const auto* rect = obj.get<engine::UiRect>();
    return rect && rect->enabled && rect->blocksPointer;
}

const engine::GameObject* blockingAncestor(const engine::GameObject& obj) {
    for (const engine::GameObject* o = obj.parent(); o; o = o->parent())
        if (blocks(*o)) return o;
    return nullptr;
}

std::string pathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    for (const engine::GameObject* o = obj.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

float shared(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0;
}

bool sameArea(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack &&
           std::abs(a.w - b.w) <= kSlack && std::abs(a.h - b.h) <= kSlack;
}

bool covers(const engine::CanvasRect& outer, const engine::CanvasRect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

struct SceneCase {
    const char* name;
    bool raisesPages;  // pages on the canvas are opened with content::openHubPage
};
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

class PageOverlap : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        if (!scene.world.hasScene(GetParam().name))
            GTEST_SKIP() << GetParam().name << " is not built";
        scene.world.loadSceneNow(GetParam().name);
        scene.world.tick();
    }

    std::vector<engine::GameObject*> uiObjects() {
        std::vector<engine::GameObject*> all;
        scene.world.forEachObject([&](engine::GameObject& o) {
            if (engine::inUiTree(o)) all.push_back(&o);
        });
        return all;
    }

    // Shows `page` (or, for none, every object outside all pages) with all that lies within it.
    void open(engine::GameObject* page) {
        for (engine::GameObject* o : uiObjects()) {
            const bool inside = page ? isWithin(*o, *page) : !blockingAncestor(*o) && !blocks(*o);
            if (inside) o->setActive(true);
        }
        if (!page) return;
        for (engine::GameObject* o = page->parent(); o; o = o->parent()) o->setActive(true);
        engine::GameObject* canvas = page->parent();
        if (GetParam().raisesPages && canvas && !canvas->parent()) content::openHubPage(*page);
    }

    // The interactive elements of the open page, or of the canvas when `page` is null, in draw
    // order, with what lies on them wrongly.
    std::vector<std::string> faults(const engine::GameObject* page) {
        const std::vector<engine::UiNode> nodes = engine::layoutUi(scene.world);
        std::vector<const engine::UiNode*> elements;
        bool abovePage = false;
        for (const engine::UiNode& n : nodes) {
            if (n.object == page) {
                abovePage = true;
                continue;
            }
            const bool inPage = page ? isWithin(*n.object, *page) : !blockingAncestor(*n.object);
            if (!inPage && !(abovePage && !blockingAncestor(*n.object))) continue;
            const bool wholeCanvas = blocks(*n.object) && n.area.w >= engine::Canvas::kWidth &&
                                     n.area.h >= engine::Canvas::kHeight;
            if (n.area.w > 0 && n.area.h > 0 && !wholeCanvas && engine::takesPointer(*n.object))
                elements.push_back(&n);
        }
        std::vector<std::string> found;
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j)
                if (clash(nodes, *elements[i], *elements[j]))
                    found.push_back(pathOf(*elements[i]->object) + " and " +
                                    pathOf(*elements[j]->object) + " overlap");
        for (const engine::UiNode* e : elements) iconsOutside(nodes, *e, found);
        return found;
    }

    // Two elements at one place are shown one in place of the other, and so is everything on
    // them: the cards of a paged grid's pages, with their buy buttons.
    static bool alternatives(const std::vector<engine::UiNode>& nodes, const engine::UiNode& a,
                             const engine::UiNode& b) {
        for (const engine::UiNode& x : nodes) {
            if (!engine::takesPointer(*x.object) || !isWithin(*a.object, *x.object)) continue;
            for (const engine::UiNode& y : nodes)
                if (engine::takesPointer(*y.object) && isWithin(*b.object, *y.object) &&
                    !isWithin(*x.object, *y.object) && !isWithin(*y.object, *x.object) &&
                    sameArea(x.area, y.area))
                    return true;
        }
        return false;
    }

    // Whether element b, drawn after a, lies over it where a player would see both.
    static bool clash(const std::vector<engine::UiNode>& nodes, const engine::UiNode& a,
                      const engine::UiNode& b) {
        if (isWithin(*a.object, *b.object) || isWithin(*b.object, *a.object)) return false;
        if (shared(a.area, b.area) == 0 || alternatives(nodes, a, b)) return false;
        // A blocking window that holds `b` and not `a` is drawn after `a`; when it covers `a`, it
        // hides `a` while it shows.
        for (const engine::UiNode& c : nodes)
            if (blocks(*c.object) && isWithin(*b.object, *c.object) &&
                !isWithin(*a.object, *c.object) && covers(c.area, a.area))
                return false;
        return true;
    }

    // A picture on an element (a button, a tool slot) no larger than it, drawn outside it.
    static void iconsOutside(const std::vector<engine::UiNode>& nodes, const engine::UiNode& holder,
                             std::vector<std::string>& found) {
        for (const engine::UiNode& n : nodes) {
            if (n.object->parent() != holder.object || !n.object->get<engine::UiImage>()) continue;
            if (n.area.w > holder.area.w + kSlack || n.area.h > holder.area.h + kSlack) continue;
            if (!covers(holder.area, n.area))
                found.push_back(pathOf(*n.object) + " sticks out of what holds it");
        }
    }

    RunSceneWorld scene;
};

TEST_P(PageOverlap, NoTwoInteractiveElementsOfAPageOverlap) {
    const std::vector<engine::GameObject*> all = uiObjects();
    std::vector<bool> built;
    for (engine::GameObject* o : all) built.push_back(o->activeSelf());
    std::vector<engine::GameObject*> pages{nullptr};
    for (engine::GameObject* o : all)
        if (blocks(*o)) pages.push_back(o);
    for (engine::GameObject* page : pages) {
        open(page);
        for (const std::string& f : faults(page))
            ADD_FAILURE() << (page ? pathOf(*page) : std::string("the canvas")) << ": " << f;
        for (size_t i = 0; i < all.size(); ++i) all[i]->setActive(built[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PageOverlap,
                         ::testing::Values(SceneCase{content::kTitleScene, false},
                                           SceneCase{content::kHubScene, true},
                                           SceneCase{content::kRunScene, false}),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace leafroad_test
