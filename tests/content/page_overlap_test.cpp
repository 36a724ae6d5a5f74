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
//
// The fight is looked at too: the row of bought skills stays one row off the field however many
// are owned, the boss of level 9 never stands over the hero, and floating numbers, kept apart as
// the window lays them out, never print over a level tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/home/hub_page.h"
#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/run/run_scene.h"
#include "content/run/talent_page.h"
#include "content/run/tool_row.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_apart.h"
#include "engine/ui/elements.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "frontend/world_transform.h"
#include "game/combat/BossFSM.h"
#include "tests/content/run_scene_world.h"
#include "tests/content/ui_rects.h"

namespace leafroad_test {
namespace {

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

// A picture named by a page and missing from the game's sprites is drawn as a magenta outline.
TEST_P(PageOverlap, EveryPictureAPageNamesIsOneTheGameHas) {
    engine::SpriteCatalogue sprites;
    const std::vector<std::string> errors = sprites.load(scene.world.resources().root());
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const engine::GameObject* o : uiObjects())
        if (const auto* image = o->get<engine::UiImage>(); image && !image->sprite.empty()) {
            EXPECT_TRUE(sprites.has(image->sprite)) << pathOf(*o) << ": " << image->sprite;
        }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PageOverlap,
                         ::testing::Values(SceneCase{content::kTitleScene, false},
                                           SceneCase{content::kHubScene, true},
                                           SceneCase{content::kRunScene, false}),
                         [](const auto& named) { return std::string(named.param.name); });

// The canvas columns a sprite covers where it is opaque, at its object's place.
struct Span {
    float left = 0, right = 0;
    float pixel = 0;  // canvas units a sprite pixel
};
std::optional<Span> opaqueSpan(const engine::SpriteDef& def, float ppu,
                               const frontend::Placement& at) {
    int first = def.pixels.width, last = -1;
    for (int y = 0; y < def.pixels.height; ++y)
        for (int x = 0; x < def.pixels.width; ++x)
            if ((def.pixels.at(x, y) & 0xff) != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < 0) return std::nullopt;
    const float unit = at.unitX / ppu;  // canvas units a sprite pixel
    const float left = at.x - def.width * unit / 2;
    return Span{left + first * unit, left + (last + 1) * unit, unit};
}

class FightLayout : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> errors = sprites.load(scene.world.resources().root());
        ASSERT_TRUE(errors.empty()) << errors.front();
        scene.load();
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        scene.world.tick();
    }

    // Plays on, leaving every shop, until `done` holds or the hero falls; false when it never did.
    template <class Done>
    bool playUntil(Done done, int frames = 60 * 60 * 20) {
        for (int i = 0; i < frames; ++i) {
            scene.world.tick();
            if (scene.shopShown()) pointer.click("Canvas/shoppage/leave");
            if (done()) return true;
            if (scene.hero().parameter.health <= 0) return false;
        }
        return false;
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
    engine::SpriteCatalogue sprites;
};

// At level 90 a run owns every skill: the slots still fill one row on the skill bar's strip,
// under the field, and turn by pages.
TEST_F(FightLayout, TheBoughtSkillsStayInOneRowOffTheFieldAtLevel90) {
    scene.run().LvNumber = 91;
    for (leaf::SkillItem& skill : scene.hero().skills) skill.skillLV = 3;
    scene.world.tick();  // the hero fills the slots
    scene.world.tick();  // the row counts its pages
    const engine::GameObject* back = scene.world.find("Canvas/skillbar/back");
    ASSERT_NE(back, nullptr);
    const float fieldBottom = engine::layoutOf(*back).area.y;
    std::vector<engine::CanvasRect> shown;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        for (const engine::UiNode& n : engine::layoutUi(scene.world))
            if (n.object->name().rfind("tool", 0) == 0 && n.object->name() != "tools")
                shown.push_back(n.area);
        const auto* label = scene.world.findComponent<engine::UiText>(content::kToolPagerPath);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, std::to_string(page + 1) + "/3");  // the page shown, of three
        ASSERT_TRUE(pointer.click(content::kToolPagerPath)) << "more skills than a page";
        scene.world.tick();
    }
    ASSERT_EQ(shown.size(), std::min<size_t>(scene.hero().skills.size(), 32));
    for (const engine::CanvasRect& r : shown) {
        EXPECT_FLOAT_EQ(r.y, shown.front().y) << "one row";
        EXPECT_GE(r.y, fieldBottom) << "never over the field";
        EXPECT_LE(r.x + r.w, engine::Canvas::kWidth);
    }
}

// The boss of level 9 walks up to the hero and fights it; all the while its body and the hero's
// stand side by side: at a strike, when both lunge, they may touch by a pixel of the boss's art,
// never more.
TEST_F(FightLayout, TheBossNeverStandsOverTheHero) {
    leaf::BossFSM* boss = nullptr;
    ASSERT_TRUE(playUntil([&] {
        boss = scene.world.findComponent<leaf::BossFSM>("boss(Clone)");
        if (!boss)
            scene.world.forEachObject([&](engine::GameObject& o) {
                if (!boss) boss = o.get<leaf::BossFSM>();
            });
        return boss && boss->currentType() == leaf::BossStateType::Attack;
    })) << "the boss of level 9 never came to fight";
    const engine::WorldView view = engine::WorldView::of(scene.world);
    int looked = 0;
    for (int frame = 0; frame < 5 * 60 && boss; ++frame, scene.world.tick()) {
        const engine::GameObject* heroRoot = scene.world.find("3");
        const auto* unit = heroRoot ? heroRoot->getInChildren<engine::CharacterUnit>() : nullptr;
        const auto* body = boss->gameObject().getInChildren<engine::SpriteRenderer>();
        if (!unit || !body || boss->currentType() == leaf::BossStateType::Death) break;
        const engine::SpriteDef* heroDef = sprites.find(unit->body);
        const engine::SpriteDef* bossDef = sprites.find(body->sprite);
        ASSERT_NE(heroDef, nullptr);
        ASSERT_NE(bossDef, nullptr) << body->sprite;
        const auto hero = opaqueSpan(*heroDef, unit->pixelsPerUnit,
                                     frontend::placeInWorld(unit->gameObject(), view));
        const auto them = opaqueSpan(*bossDef, body->pixelsPerUnit,
                                     frontend::placeInWorld(body->gameObject(), view));
        ASSERT_TRUE(hero && them);
        EXPECT_LE(hero->right, them->left + them->pixel)
            << "frame " << frame << ": the hero spans " << hero->left << "-" << hero->right
            << ", the boss " << them->left << "-" << them->right;
        ++looked;
        if (HasFailure()) break;
    }
    EXPECT_GT(looked, 0);
}

// At the shop stop the stall, its keeper and the chest button each stand on their own stretch of
// the road, and the button that leaves the shop keeps clear of the row of bought skills.
TEST_F(FightLayout, TheStallItsKeeperAndTheChestStandApart) {
    ASSERT_TRUE(scene.playToShop(5, 120));
    for (int i = 0; i < 30; ++i) scene.world.tick();
    const engine::WorldView view = engine::WorldView::of(scene.world);
    const auto spanOf = [&](const char* name) -> std::optional<Span> {
        const engine::GameObject* root = scene.world.find(name);
        const auto* look = root ? root->getInChildren<engine::SpriteRenderer>() : nullptr;
        const engine::SpriteDef* def = look ? sprites.find(look->sprite) : nullptr;
        if (!def) return std::nullopt;
        return opaqueSpan(*def, look->pixelsPerUnit,
                          frontend::placeInWorld(look->gameObject(), view));
    };
    const std::optional<Span> stall = spanOf("shop(Clone)");
    const std::optional<Span> keeper = spanOf("shopPeople(Clone)");
    ASSERT_TRUE(stall && keeper);
    const engine::GameObject* chestButton =
        scene.world.find("Canvas/shoppage/boxbuttons/openboxButton");
    ASSERT_NE(chestButton, nullptr);
    const engine::CanvasRect chest = engine::layoutOf(*chestButton).area;
    EXPECT_LE(stall->right, keeper->left + kSlack)
        << "stall " << stall->left << "-" << stall->right << ", keeper " << keeper->left << "-"
        << keeper->right;
    EXPECT_LE(keeper->right, chest.x + kSlack)
        << "keeper " << keeper->left << "-" << keeper->right << ", chest from " << chest.x;
    const engine::CanvasRect leave =
        engine::layoutOf(*scene.world.find("Canvas/shoppage/leave")).area;
    EXPECT_GE(leave.y, content::kToolRowTop + content::kToolRowHeight);
}

// A crowded fight: the numbers over the fighters, lifted as the window lifts them, never cover a
// level tag. Text is measured as a line of its size per character, which is all the lifting
// needs to be shown right.
TEST_F(FightLayout, FloatingNumbersNeverPrintOverALevelTag) {
    const engine::WorldView view = engine::WorldView::of(scene.world);
    int crowded = 0;
    ASSERT_TRUE(playUntil([&] {
        std::vector<engine::ApartBox> boxes;
        scene.world.forEachObject([&](engine::GameObject& o) {
            const auto* t = o.get<engine::WorldText>();
            if (!t || !t->enabled || !o.activeInHierarchy() || t->text.empty() || t->keepApart == 0)
                return;
            const frontend::Placement at = frontend::placeInWorld(o, view);
            const float h = t->size * at.unitY;
            const float w = h * 0.6f * static_cast<float>(t->text.size());
            boxes.push_back({t->keepApart, at.x - w / 2, at.y - h / 2, w, h});
        });
        const std::vector<float> lifts = engine::apartLifts(boxes);
        int numbers = 0;
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i].y -= lifts[i];
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].group != 2) continue;
            ++numbers;
            for (size_t j = 0; j < boxes.size(); ++j)
                if (boxes[j].group == 1) {
                    EXPECT_TRUE(engine::boxesApart(boxes[i], boxes[j]))
                        << "a number at " << boxes[i].x << "," << boxes[i].y << " over a tag at "
                        << boxes[j].x << "," << boxes[j].y;
                }
        }
        if (numbers >= 3) ++crowded;
        return HasFailure() || crowded >= 120;
    })) << "the fight never grew crowded";
}

}  // namespace
}  // namespace leafroad_test
