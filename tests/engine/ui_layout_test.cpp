// Canvas rectangles and draw order of UI trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/layout.h"

namespace {

using engine::CanvasRect;
using engine::GameObject;
using engine::UiRect;

// Builds small trees of objects, asks the layout code for one object's rectangle, for the draw
// list or for the topmost match, and compares the answers with figures worked out by hand. The
// figures rest on a canvas of 540 by 960 with y growing downwards: a rectangle without a parent is
// anchored in the canvas, a child in the rectangle handed down by its parent.
struct RectCase {
    const char* name;
    UiRect rect;
    engine::Vec3 transformScale;
    CanvasRect expected;
};

// Anchor and pivot are fractions, from 0 at the left or top to 1 at the right or bottom. The left
// edge comes to anchor * parent width + x - pivot * scaled width, and the top edge likewise.
UiRect make(float x, float y, float w, float h, float ax, float ay, float px, float py,
            float sx = 1, float sy = 1) {
    UiRect r;
    r.x = x, r.y = y, r.width = w, r.height = h;
    r.anchorX = ax, r.anchorY = ay, r.pivotX = px, r.pivotY = py;
    r.scaleX = sx, r.scaleY = sy;
    return r;
}

void copyRect(UiRect& to, const UiRect& from) {
    to.x = from.x, to.y = from.y, to.width = from.width, to.height = from.height;
    to.anchorX = from.anchorX, to.anchorY = from.anchorY;
    to.pivotX = from.pivotX, to.pivotY = from.pivotY;
    to.scaleX = from.scaleX, to.scaleY = from.scaleY;
}

void expectRect(const CanvasRect& got, const CanvasRect& want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3) << name;
    EXPECT_NEAR(got.w, want.w, 1e-3) << name;
    EXPECT_NEAR(got.h, want.h, 1e-3) << name;
}

TEST(UiLayout, RectOnTheCanvasFollowsAnchorPivotOffsetAndScale) {
    // Bottom right: 540 - 10 - 100 = 430 and 960 - 10 - 40 = 910. Shrunk by half about a centred
    // pivot: 270 - 0.5 * 50 = 245. The bar's pivot is at its left, so 0.25 * 200 = 50 changes its
    // width and leaves x at 20.
    const RectCase cases[] = {
        {"centred by default",
         make(0, 0, 100, 40, .5f, .5f, .5f, .5f),
         {1, 1, 1},
         {220, 460, 100, 40}},
        {"top left, y grows down", make(10, 20, 100, 40, 0, 0, 0, 0), {1, 1, 1}, {10, 20, 100, 40}},
        {"bottom right pinned by its own corner",
         make(-10, -10, 100, 40, 1, 1, 1, 1),
         {1, 1, 1},
         {430, 910, 100, 40}},
        {"scale shrinks about the pivot",
         make(0, 0, 100, 40, .5f, .5f, .5f, .5f, .5f, .5f),
         {1, 1, 1},
         {245, 470, 50, 20}},
        {"a bar's transform scale shrinks it from its left pivot",
         make(20, 0, 200, 10, 0, 0, 0, 0),
         {0.25f, 1, 1},
         {20, 0, 50, 10}},
    };
    for (const auto& c : cases) {
        engine::World world;
        GameObject& obj = world.create("r");
        copyRect(obj.add<UiRect>(), c.rect);
        obj.transform.localScale = c.transformScale;
        expectRect(engine::layoutOf(obj).area, c.expected, c.name);
    }
}

class UiLayoutTree : public ::testing::Test {
protected:
    GameObject& rect(const char* name, GameObject* parent, const UiRect& r) {
        GameObject& o = world.create(name, parent);
        copyRect(o.add<UiRect>(), r);
        return o;
    }
    engine::World world;
};

TEST_F(UiLayoutTree, ChildIsPlacedInItsParentsRectangle) {
    GameObject& panel = rect("panel", nullptr, make(100, 200, 200, 100, 0, 0, 0, 0));
    // Right edge at 100 + 200 = 300 and bottom at 200 + 100 = 300, less the child's own 50 and 20.
    GameObject& corner = rect("corner", &panel, make(0, 0, 50, 20, 1, 1, 1, 1));
    expectRect(engine::layoutOf(corner).area, {250, 280, 50, 20}, "bottom right of the panel");
}

TEST_F(UiLayoutTree, ParentScaleCarriesToOffsetsAndSizes) {
    GameObject& panel = rect("panel", nullptr, make(0, 0, 100, 100, 0, 0, 0, 0, 2, 2));
    // The parent's scale of 2 reaches the offset, 10 * 2 = 20, as well as the size, 20 * 2 = 40.
    GameObject& child = rect("child", &panel, make(10, 10, 20, 20, 0, 0, 0, 0));
    expectRect(engine::layoutOf(child).area, {20, 20, 40, 40}, "doubled");
}

TEST_F(UiLayoutTree, ObjectWithoutRectPassesItsParentsRectangleOn) {
    GameObject& panel = rect("panel", nullptr, make(100, 100, 200, 200, 0, 0, 0, 0));
    GameObject& group = world.create("group", &panel);
    GameObject& child = rect("child", &group, make(0, 0, 10, 10, 0, 0, 0, 0));
    expectRect(engine::layoutOf(child).area, {100, 100, 10, 10}, "inside the panel");
    expectRect(engine::layoutOf(group).area, {100, 100, 200, 200}, "the group takes the panel's");
}

TEST_F(UiLayoutTree, MirroredParentMirrorsItsChildren) {
    GameObject& panel = rect("panel", nullptr, make(0, 0, 200, 100, .5f, .5f, .5f, .5f));
    panel.transform.localScale = {-1, 1, 1};
    // Unmirrored, the child would span 180 to 200 across; turned over about the panel's centre at
    // 270 that becomes 340 to 360. The width stays positive and flipX carries the mirroring.
    GameObject& left = rect("left", &panel, make(10, 0, 20, 20, 0, 0, 0, 0));
    engine::UiNode n = engine::layoutOf(left);
    // Anchored at the panel's left, which now lies on the right.
    expectRect(n.area, {340, 430, 20, 20}, "mirrored");
    EXPECT_TRUE(n.flipX);
}

TEST_F(UiLayoutTree, TurnedParentCarriesChildrenRoundItsPivot) {
    GameObject& wheel = rect("wheel", nullptr, make(0, 0, 200, 200, .5f, .5f, .5f, .5f));
    wheel.transform.localEuler = {0, 0, -90};  // a quarter turn clockwise on screen
    // Its centre starts at 270, 390, which is 90 above the wheel's centre at 270, 480. The turn
    // takes it to 360, 480, so the old spot must no longer count as inside.
    GameObject& top = rect("top", &wheel, make(0, 0, 20, 20, .5f, 0, .5f, 0));
    engine::UiNode n = engine::layoutOf(top);
    // The piece at the wheel's top comes round to its right side.
    EXPECT_NEAR(n.centre().x, 270 + 90, 1e-3);
    EXPECT_NEAR(n.centre().y, 480, 1e-3);
    EXPECT_TRUE(n.contains({365, 480}));
    EXPECT_FALSE(n.contains({270, 390}));
}

TEST_F(UiLayoutTree, DrawOrderIsDepthFirstOverActiveObjects) {
    GameObject& a = rect("a", nullptr, make(0, 0, 10, 10, 0, 0, 0, 0));
    GameObject& hidden = rect("hidden", &a, make(0, 0, 10, 10, 0, 0, 0, 0));
    rect("under hidden", &hidden, make(0, 0, 10, 10, 0, 0, 0, 0));
    rect("a1", &a, make(0, 0, 10, 10, 0, 0, 0, 0));
    GameObject& holder = world.create("holder");  // not UI itself
    rect("b", &holder, make(0, 0, 10, 10, 0, 0, 0, 0));
    world.create("plain world object");
    // Hiding an object takes what is under it out of the list as well. The holder is left out for
    // having no rectangle, yet its child is still drawn.
    hidden.setActive(false);
    std::vector<std::string> names;
    for (const auto& n : engine::layoutUi(world)) names.push_back(n.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(engine::layoutOf(hidden).object, nullptr);
}

// The roots are kept as objects are made, moved, freed and destroyed, and the walk from the top
// finds, node by node, what the draw order ends with.
TEST_F(UiLayoutTree, DrawOrderFollowsTheRootsAsTheyChange) {
    struct Case {
        const char* name;
        // The objects arrive in the order a, b, c, c1, so o[3] is the child and o[0] to o[2] are
        // the roots.
        std::function<void(engine::World&, std::vector<GameObject*>&)> change;
        std::vector<std::string> order;
    };
    // Before each change: roots "a", "b", "c" made in that order, "c" holding "c1".
    const Case cases[] = {
        {"nothing changes", [](auto&, auto&) {}, {"a", "b", "c", "c1"}},
        {"a root given a parent is drawn with it only",
         [](auto&, auto& o) { o[0]->setParent(o[1]); },
         {"b", "a", "c", "c1"}},
        {"a child set free is drawn where its making puts it",
         [](auto&, auto& o) {
             // c1 was made after c, so once free it follows c and everything under c, which here
             // includes a.
             o[3]->setParent(nullptr);
             o[0]->setParent(o[2]);
         },
         {"b", "c", "a", "c1"}},
        {"a destroyed root is gone before its removal step",
         [](engine::World& w, auto& o) { w.destroy(*o[1]); },
         {"a", "c", "c1"}},
        {"an object made in a freed slot is drawn last",
         [](engine::World& w, auto& o) {
             // The tick lets the slot of a be used again. Were roots drawn by slot, d would come
             // first here; the order of making puts it last.
             w.destroy(*o[0]);
             w.tick();
             w.create("d").add<UiRect>();
             o[1]->setParent(o[2]);
         },
         {"c", "c1", "b", "d"}},
        {"an object put under a destroyed one is drawn as a root",
         [](engine::World& w, auto& o) {
             w.destroy(*o[2]);
             o[0]->setParent(o[2]);
         },
         {"a", "b"}},
        {"a hidden root is passed over",
         [](auto&, auto& o) { o[2]->setActive(false); },
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        engine::World w;
        std::vector<GameObject*> objects;
        for (const char* name : {"a", "b", "c"}) {
            objects.push_back(&w.create(name));
            objects.back()->add<UiRect>();
        }
        objects.push_back(&w.create("c1", objects[2]));
        objects.back()->add<UiRect>();
        c.change(w, objects);
        std::vector<std::string> order;
        for (const auto& n : engine::layoutUi(w)) order.push_back(n.object->name());
        EXPECT_EQ(order, c.order) << c.name;
        // From the top: the first node taken is the last drawn that matches.
        for (size_t k = 0; k < order.size(); ++k) {
            size_t seen = 0;
            const engine::UiNode top = engine::topmostUiNode(w, [&](const engine::UiNode& n) {
                EXPECT_EQ(n.object->name(), order[order.size() - 1 - seen]) << c.name;
                return seen++ == k;
            });
            ASSERT_NE(top.object, nullptr) << c.name;
            EXPECT_EQ(top.object->name(), order[order.size() - 1 - k]) << c.name;
        }
        EXPECT_EQ(engine::topmostUiNode(w, [](const engine::UiNode&) { return false; }).object,
                  nullptr)
            << c.name;
    }
}

}  // namespace
