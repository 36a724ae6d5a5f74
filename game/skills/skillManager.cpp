// The shop's offers, purchases, active skills and leaving.
#include "game/skills/skillManager.h"

#include <numeric>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/util/math.h"
#include "game/combat/hero_panel.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_math.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"
#include "game/run/PlayerSave.h"
#include "game/skills/skill_effects.h"

namespace leaf {

namespace {

// A created bird is found again by its name, so a bird brought back by a restored run is not
// made a second time.
struct BirdSkill {
    uint32_t itemId;
    std::string_view cloneName;
    engine::Vec3 at;
    // Pointers to members let a constant table name the fields of whichever shop instance runs
    // takeBird, so both birds share one piece of code.
    engine::TemplateRef skillManager::*bird;
    engine::ObjectHandle skillManager::*made;
    int32_t skillManager::*number;
};
constexpr BirdSkill kBirds[] = {
    {kRedBirdSkillId,
     "B1 Red Sheet_0 Variant(Clone)",
     {-2.05f, -1.5f, 0},
     &skillManager::birde_red,
     &skillManager::birde_red_t,
     &skillManager::birde_redNumber},
    {kBlueBirdSkillId,
     "Bird 2 Blue_0 Variant(Clone)",
     {-2.05f, -1.0f, 0},
     &skillManager::birde_blue,
     &skillManager::birde_blue_t,
     &skillManager::birde_blueNumber},
};

// The active skills: where each one's look appears, and what it does besides.
constexpr engine::Vec3 kSkill1At{0, -1.82f, 0};
constexpr engine::Vec3 kSkill2At{-1.72f, -1.52f, 0};
constexpr engine::Vec3 kSkill4At{-1.73f, -1.49f, 0};
constexpr engine::Vec3 kSkill5At{0, 0, 0};
constexpr int32_t kSkill2Heal = 100;
constexpr int32_t kSkill4Attack = 50;
constexpr float kSkill4Seconds = 10;

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

}  // namespace

int32_t skillPrice(const SkillsBalance& skills, int32_t nextLevel) {
    return engine::clamp32(
        engine::satAdd(satMul(skills.pricePerLevel, nextLevel), skills.priceBase));
}

playerFSM* skillManager::hero() {
    return hero_.get();
}

RunRecord* skillManager::run() {
    return run_.get();
}

const SkillsBalance& skillManager::prices() {
    if (!balance_) balance_ = loadBalance(world().resources());
    return balance_->skills;
}

int32_t skillManager::offerPrice() {
    RunRecord* gc = run();
    return skillPrice(prices(), gc ? gc->LvNumber : 0);
}

skillManager::skillManager() : runSave_(*this, scenepath::kHeroBody) {}
skillManager::~skillManager() = default;

void skillManager::start() {
    UpdateTianFu();
    if (engine::GameObject* h = heroRoot_.shown()) player = h->handle();
}

// The price follows the run's level, and nothing notifies this class when that changes, so the
// labels are rewritten every tick. All three show the same text because the price does not depend
// on the skill.
void skillManager::update() {
    const std::string text = std::to_string(offerPrice()) + "金币";
    for (const engine::Ref<engine::UiText>& label : price)
        if (engine::UiText* t = label.get()) t->text = text;
}

bool skillManager::message(std::string_view name) {
    if (name != "UpdateTianFu") return false;
    UpdateTianFu();
    return true;
}

void skillManager::UpdateTianFu() {
    // A purchase hides its card and showOffer only ever hides one, so the cards must be shown
    // again before a new draw.
    for (engine::ObjectHandle card : skillbox) setShown(card, true);
    // The offers are drawn without repeats from the numbers of the hero's skill list.
    playerFSM* h = hero();
    // Positions count from 1, which leaves 0 free to mean "no offer". Without a hero the list is
    // empty and the cards that were just shown are hidden again.
    std::vector<int32_t> list(h ? h->skills.size() : 0);
    std::iota(list.begin(), list.end(), 1);
    // The run's one generator: fresh generators seeded from the clock repeat each other's
    // offers whenever two draws fall in the same clock tick.
    engine::Random& random = world().random();
    for (int32_t& offer : arrays) {
        // Cleared first, so that a short list leaves 0 here and not the position from the previous
        // draw, which would still be on sale.
        offer = 0;
        if (list.empty()) continue;
        const int at = random.range(0, static_cast<int>(list.size()));
        offer = list[static_cast<size_t>(at)];
        // Erasing the drawn entry keeps the offers different: from {1, 2, 3, 4} with `at` = 1,
        // position 2 is offered and {1, 3, 4} remains for the next card.
        list.erase(list.begin() + at);
    }
    for (size_t k = 0; k < skillbox.size(); ++k) showOffer(k);
}

// A card with nothing to offer (a skill list shorter than three) is hidden.
void skillManager::showOffer(size_t k) {
    engine::GameObject* card = skillbox[k].get();
    if (!card) return;
    const SkillItem* s = offered(static_cast<int32_t>(k) + 1);
    if (!s) {
        card->setActive(false);
        return;
    }
    const OfferCard& parts = offerCards_[k];
    if (engine::UiImage* picture = parts.picture.get()) picture->sprite = s->itempicture;
    if (engine::UiText* name = parts.name.get()) name->text = s->itemName;
    if (engine::UiText* info = parts.info.get()) info->text = s->iteminfo;
}

// Both numberings start at 1: card 2 reads arrays[1], and if that holds 5 the result is skills[4].
// The pointer leads into the hero's own list, which is how ChooseSkill raises the level in place;
// do not keep it across changes to that list.
SkillItem* skillManager::offered(int32_t number) {
    playerFSM* h = hero();
    if (!h || number < 1 || number > static_cast<int32_t>(arrays.size())) return nullptr;
    const int32_t position = arrays[static_cast<size_t>(number - 1)];
    if (position < 1 || static_cast<size_t>(position) > h->skills.size()) return nullptr;
    return &h->skills[static_cast<size_t>(position - 1)];
}

void skillManager::openAdsWindow() {
    setShown(adsWindows, true);
}

void skillManager::usemoney_UpdateTianFu() {
    RunRecord* gc = run();
    if (!gc) return;
    const int32_t redraw = prices().redrawPrice;
    if (gc->coins < redraw) {
        openAdsWindow();
        return;
    }
    gc->coins -= redraw;
    UpdateTianFu();
}

void skillManager::ChooseSkill(int32_t number) {
    RunRecord* gc = run();
    playerFSM* h = hero();
    SkillItem* s = offered(number);
    if (!gc || !h || !s) return;
    // Short of coins, the ad window offers them instead of the purchase.
    const int32_t p = offerPrice();
    if (gc->coins < p) {
        openAdsWindow();
        return;
    }
    gc->coins -= p;
    setShown(skillbox[static_cast<size_t>(number - 1)], false);
    addTo(s->skillLV, 1);
    applySkillEffect(s->itemId, h->parameter);
    takeBird(s->itemId);
    if (HeroPanel* panel = h->gameObject().get<HeroPanel>()) panel->showTools();
}

// The first purchase of a bird skill brings the bird; later ones strengthen it through the
// skill's level, which the bird reads every tick.
void skillManager::takeBird(uint32_t itemId) {
    for (const BirdSkill& b : kBirds) {
        if (b.itemId != itemId) continue;
        // Any one of these ends the call: a bird already counted, one already in the world under
        // that name, or no template to make it from.
        if (this->*b.number != 0 || world().find(b.cloneName) || !(this->*b.bird)) return;
        this->*b.made = world().instantiate(this->*b.bird, b.at).handle();
        this->*b.number += 1;
    }
}

void skillManager::spawnEffect(const engine::TemplateRef& effect, engine::Vec3 at) {
    if (effect) world().instantiate(effect, at);
}

// `playerskills` translates buttons to skills: with {4, 1}, button 1 starts skill 4 and button 2
// starts skill 1. A button past the list, or an entry outside 1 to 5, starts nothing.
void skillManager::useskill(int32_t number) {
    if (number < 1 || static_cast<size_t>(number) > playerskills.size()) return;
    playerFSM* h = hero();
    RunRecord* gc = run();
    switch (playerskills[static_cast<size_t>(number - 1)]) {
        case 1:
            spawnEffect(skill1, kSkill1At);
            break;
        case 2:
            spawnEffect(skill2, kSkill2At);
            if (h) h->addblood(kSkill2Heal);
            break;
        case 3:
            // Skill 3 spawns no look here; it only raises a flag that nothing in this class
            // lowers.
            if (gc) gc->skill3use = true;
            break;
        case 4:
            spawnEffect(skill4, kSkill4At);
            if (h) {
                // Assigned, not added: a second use sets the time back to 10 and leaves the bonus
                // at 50, not 100.
                h->parameter.attacktemp = kSkill4Attack;
                h->parameter.attacktemptime = kSkill4Seconds;
            }
            break;
        case 5:
            spawnEffect(skill5, kSkill5At);
            if (gc) gc->skill5use = true;
            break;
        default:
            break;
    }
}

void skillManager::nextgame() {
    if (playerFSM* h = hero()) h->parameter.move = true;
    if (RunRecord* gc = run()) gc->pausegame = false;
}

void skillManager::gonext() {
    gameObject().setActive(false);
    if (PlayerSave* store = runSave_.shown()) store->Save();
    nextgame();
}

}  // namespace leaf
