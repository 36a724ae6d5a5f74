// Building the pages' scenery and the standing hero.
#include "content/home/home_backdrop.h"

#include "content/run/combat_parts.h"
#include "content/run/hero.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace content {

namespace {

// Fills the world with a still picture of the run: camera, floor and ground strips, grass, trees
// and an armed hero. The strips, the camera's x and the hero's height and outfit come from the
// run's tuning, so a change there shows here too. The page's view sets only the camera height and
// the hero's x, scale and name.
constexpr float kCameraZ = -10;
constexpr float kGripX = 0.08f, kGripY = 0.16f;

// x and y are world positions, since props have no parent. A larger pixelsPerUnit draws a smaller
// picture: 90 pixels span 4 units at 22.5 but 4.8 at 18.75.
struct Prop {
    const char* sprite;
    float x, y, pixelsPerUnit;
};
// Trees on the hills' edge, either side of where the hero stands.
constexpr Prop kProps[] = {
    {"pine", -2.25f, -0.55f, 17.5f},
    {"tree", -1.45f, -0.7f, 22.5f},
    {"tree", 1.7f, -0.6f, 18.75f},
    {"pine", 2.4f, -0.75f, 21.25f},
};
constexpr int kPropOrder = -8;
// Grass under the road, so that a camera set low shows no sky below the ground.
constexpr engine::Color kMeadow{0.373f, 0.659f, 0.29f, 1};
constexpr float kMeadowBelow = 3.6f, kMeadowPixelsPerUnit = 1, kMeadowWidth = 2;
constexpr int kMeadowOrder = -11;

// Scale and tileX must stay equal: with 3 tiles the object is three times as wide and its picture
// repeats three times, so each repeat keeps its own width instead of being stretched.
void strip(engine::World& world, const char* name, const GroundTuning& t) {
    engine::GameObject& obj = world.create(name);
    obj.transform.localPosition = {0, t.y, 0};
    obj.transform.localScale = {t.tiles, 1, 1};
    addSprite(obj, t.look.sprite, t.look.pixelsPerUnit, t.look.order).tileX = t.tiles;
}

}  // namespace

engine::GameObject& buildHomeBackdrop(engine::World& world, const RunTuning& tuning,
                                      const BackdropView& view) {
    engine::GameObject& camera = world.create("Main Camera");
    camera.transform.localPosition = {tuning.camera.x, view.cameraY, kCameraZ};
    camera.add<engine::Camera>();

    strip(world, "floor", tuning.road.floor);
    strip(world, "ground", tuning.ground);
    engine::GameObject& meadow = world.create("meadow");
    meadow.transform.localPosition = {0, tuning.ground.y - kMeadowBelow, 0};
    meadow.transform.localScale = {kMeadowWidth, 1, 1};
    addSprite(meadow, "white", kMeadowPixelsPerUnit, kMeadowOrder).color = kMeadow;
    for (const Prop& p : kProps) {
        engine::GameObject& prop = world.create(p.sprite);
        prop.transform.localPosition = {p.x, p.y, 0};
        addSprite(prop, p.sprite, p.pixelsPerUnit, kPropOrder);
    }

    const HeroTuning& t = tuning.hero;
    engine::GameObject& hero = world.create(view.heroName);
    hero.transform.localPosition = {view.heroX, t.position.y, 0};
    // Hand and weapon are descendants of the hero, so this one scale enlarges them and their
    // offsets along with the body.
    hero.transform.localScale = {view.heroScale, view.heroScale, 1};
    auto& unit = hero.add<engine::CharacterUnit>();
    dressDefaultHero(unit, t);
    engine::GameObject& hand = addChild(hero, "Hand", t.hand.x, t.hand.y);
    // Parented to the hand rather than the hero, so the grip offset is measured from the hand and
    // still fits when the hand's tuning changes.
    engine::GameObject& held = addChild(hand, "weapons", kGripX, kGripY);
    addSprite(held, t.weapon.sprite, t.weapon.pixelsPerUnit, t.weapon.order);
    return hero;
}

}  // namespace content
