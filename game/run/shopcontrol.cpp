// The shop's walk, its meeting with the hero and the leave button.
#include "game/run/shopcontrol.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

constexpr float kWalkPastHero = 10;  // it walks towards a point this far left of the hero
constexpr float kGoneX = -5;
constexpr double kShopHeal = 0.1;

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

}  // namespace

shopcontrol::shopcontrol() : runSave_(*this, scenepath::kHeroBody) {}
shopcontrol::~shopcontrol() = default;

void shopcontrol::start() {
    bindRun();
}

void shopcontrol::bindRun() {
    if (bound_) return;
    bound_ = true;
    gamecontrol* run = run_.get();
    if (!run) return;
    shoppage = run->shoppage;
    boxpage = run->boxpage;
    openboxButton = run->openboxButton;
    openboxcloseButton = run->openboxcloseButton;
}

void shopcontrol::update() {
    engine::GameObject& self = gameObject();
    engine::GameObject* hero = player.object();
    if (hero && player.walking()) {
        const engine::Vec3 h = hero->position();
        const float step = Speed * speedFactor(run_, world()) * world().time().deltaTime;
        self.setPosition(engine::boundedStep(self.position(), {h.x - kWalkPastHero, h.y, 0}, step));
    }
    if (self.position().x <= kGoneX) world().destroy(self);
}

void shopcontrol::onTriggerEnter(engine::GameObject& other) {
    world().log().line(other.tag);
    if (other.tag != kHeroTag) return;
    bindRun();
    playerFSM* hero = player.machine();
    gamecontrol* run = run_.get();
    if (!hero || !run) return;
    // A continued run offers an advert that opens the shop, instead of opening it.
    const save* carried = save::GameManagerInstance(world());
    if (carried && carried->continuesStoredRun()) {
        hero->parameter.move = false;
        setShown(hero->adv, true);
        return;
    }
    // The shop only opens between waves.
    if (run->EmptyNum != 0) return;
    world().log().line("meet player");
    if (run->shoperaddblood == 1)
        hero->addblood(engine::toInt(kShopHeal * static_cast<double>(hero->parameter.maxhealth)));
    // The hero stops at the shop while it is open.
    hero->parameter.move = false;
    setShown(shoppage, true);
    if (engine::GameObject* page = shoppage.get()) page->sendMessage("UpdateTianFu");
    setShown(openboxButton, true);
    setShown(openboxcloseButton, true);
}

void shopcontrol::ShopBuyEnd() {
    world().log().line("leave shop");
    if (PlayerSave* store = runSave_.shown()) store->Save();
    bindRun();
    setShown(shoppage, false);
    player.setWalking(true);
    if (gamecontrol* run = run_.get()) run->pausegame = false;
}

}  // namespace leaf
