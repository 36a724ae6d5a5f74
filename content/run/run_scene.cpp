// Building the run scene from the designer's numbers, templates and pages.
#include "content/run/run_scene.h"

#include "content/run/ad_pages.h"
#include "content/run/chest_page.h"
#include "content/run/hero.h"
#include "content/run/road.h"
#include "content/run/road_templates.h"
#include "content/run/run_music.h"
#include "content/run/run_ui.h"
#include "content/run/templates.h"
#include "content/tuning/tuning.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/data/data_assets.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"
#include "game/run/run_entry.h"
#include "game/run/run_recorder.h"

namespace content {

namespace {

// Puts the run scene together in a fixed order: layer rules, recorder, run controller, road,
// music, canvas, hero and the remaining pages. The canvas comes before the controller's wiring and
// the hero because both take handles from it. The run controller sits on the camera object, whose
// scene path is how other code finds it. Entering the run comes last, since it acts on the
// finished scene.
constexpr float kCameraZ = -10;

void wireRunControl(leaf::gamecontrol& run, const RunTuning& tuning, const RunUi& ui) {
    // Templates are keyed by name, so if two enemies share a templateName the later one replaces
    // the earlier.
    for (const UnitTuning& enemy : tuning.enemies)
        run.emptyobjects[enemy.templateName] = enemyTemplate(enemy);
    run.Boss = bossTemplate(tuning.boss);
    // Radius 0 leaves the shopkeeper without a trigger; the stall carries the only one.
    run.shopPeople = shopTemplate(tuning.shopkeeper, 0);
    run.shop = shopTemplate(tuning.stall, tuning.road.stallRadius);
    run.coinnumber = ui.coinnumber;
    run.lv = ui.lv;
    run.begingame = ui.begingame;
    run.menu = ui.menu;
    run.shoppage = ui.shoppage;
    run.boxpage = ui.boxpage;
    run.openboxButton = ui.openboxButton;
    run.openboxcloseButton = ui.openboxcloseButton;
    run.Bossresult = ui.Bossresult;
    run.deadpage = ui.deadpage;
    run.deadtext = ui.deadtext;
    run.deadnumber = ui.deadnumber;
}

}  // namespace

void buildRunScene(engine::World& world) {
    auto tuning = loadTuning(world.resources());
    auto skills = leaf::loadSkills(world.resources());

    // Each entry names two layers that must not collide; an entry of any other length is skipped.
    // This is set before the scene's objects are made, so it holds for them from the start.
    for (const auto& pair : tuning->combat.layersApart)
        if (pair.size() == 2)
            world.system<engine::PhysicsWorld>().setLayersCollide(pair[0], pair[1], false);

    // Made before anything of the scene can draw from the generator, whose position it keeps.
    world.create("run recorder").add<leaf::RunRecorder>();

    engine::GameObject& camera = world.create(std::string(leaf::scenepath::kRunControl));
    camera.transform.localPosition = {tuning->camera.x, tuning->camera.y, kCameraZ};
    auto& run = camera.add<leaf::gamecontrol>();

    buildRoad(world, *tuning);
    buildRunMusic(world);
    RunUi ui = buildRunUi(world, *tuning, camera.handle());
    wireRunControl(run, *tuning, ui);
    buildHero(world, *tuning, *skills, ui);
    buildChestPage(world, ui);
    buildAdPages(world, ui);
    // With everything made: a bare run, a new run, or the stored run continued.
    leaf::enterRunScene(world);
}

}  // namespace content
