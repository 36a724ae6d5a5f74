// Building the run scene from the designer's numbers, templates and pages.
#include "content/run/run_scene.h"

#include "content/run/chest_page.h"
#include "content/run/road.h"
#include "content/run/road_templates.h"
#include "content/run/run_music.h"
#include "content/run/run_ui.h"
#include "content/run/templates.h"
#include "content/run/tuning.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/playerFSM.h"
#include "game/data/PlayerSave.h"
#include "game/data/data_assets.h"
#include "game/run/gamecontrol.h"

namespace content {

namespace {

constexpr float kCameraZ = -10;
constexpr const char* kHeroTag = "player";

void wireRunControl(leaf::gamecontrol& run, const RunTuning& tuning, const RunUi& ui) {
    for (const UnitTuning& enemy : tuning.enemies)
        run.emptyobjects[enemy.templateName] = enemyTemplate(enemy);
    run.Boss = bossTemplate(tuning.boss);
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

void buildHero(engine::World& world, const HeroTuning& t, const leaf::shopitemManager& skills,
               const RunUi& ui) {
    engine::GameObject& hero = world.create("3");
    hero.tag = kHeroTag;
    hero.layer = t.layer;
    hero.transform.localPosition = {t.position.x, t.position.y, 0};
    hero.add<engine::Collider>().radius = t.colliderRadius;

    engine::GameObject& unitRoot = world.create("UnitRoot", &hero);
    auto& fsm = unitRoot.add<leaf::playerFSM>();
    fsm.skills = skills.dataArray;
    leaf::playerParameter& p = fsm.parameter;
    p.attack = t.attack;
    p.maxhealth = t.maxhealth;
    p.health = t.maxhealth;
    p.attackspeed = t.attackspeed;
    p.attackArea = t.attackArea;
    p.targetLayer = t.targetLayer;
    p.movespeed = t.movespeed;
    p.chaseSpeed = t.chaseSpeed;

    auto& restore = unitRoot.add<leaf::PlayerSave>();
    restore.equipment = ui.equipment;
    restore.tianfu = ui.tianfu;
    restore.Lv = ui.transitLabel;
    restore.next = ui.next;

    engine::GameObject& look = world.create("Root", &unitRoot);
    auto& unit = look.add<engine::CharacterUnit>();
    unit.body = t.body;
    unit.pixelsPerUnit = t.pixelsPerUnit;

    engine::GameObject& reach = world.create("attackarea", &unitRoot);
    reach.transform.localPosition = {t.attackPoint.x, t.attackPoint.y, 0};
}

}  // namespace

void buildRunScene(engine::World& world) {
    auto tuning = loadTuning(world.resources());
    auto skills = leaf::loadSkills(world.resources());

    // The run controller comes first: its creation hook allocates the inventory that the
    // hero's run save may then replace with a stored one.
    engine::GameObject& camera = world.create("Main Camera");
    camera.transform.localPosition = {tuning->camera.x, tuning->camera.y, kCameraZ};
    auto& run = camera.add<leaf::gamecontrol>();

    buildRoad(world, *tuning);
    buildRunMusic(world);
    RunUi ui = buildRunUi(world, *tuning, camera.handle());
    wireRunControl(run, *tuning, ui);
    buildHero(world, *tuning, *skills, ui);
    buildChestPage(world, ui);
}

}  // namespace content
