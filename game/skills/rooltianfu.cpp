// Drawing the three talent offers, showing them, and applying the one picked.
#include "game/skills/rooltianfu.h"

#include <numeric>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "game/combat/playerFSM.h"
#include "game/data/data_assets.h"
#include "game/data/ref_as.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

constexpr float kTalent11DamageFree = 0.1f;

// The run controller's flag each talent sets; talent 11 changes the hero instead.
constexpr int32_t RunRecord::*kTalentFlags[kRunTalentCount] = {
    &RunRecord::boxGod,
    &RunRecord::Guarantee,
    &RunRecord::drop,
    &RunRecord::tennext,
    &RunRecord::richT,
    &RunRecord::Invisible,
    &RunRecord::Thorns,
    &RunRecord::Bats,
    &RunRecord::Robust,
    &RunRecord::cool,
    nullptr,
    &RunRecord::shoperaddblood,
    &RunRecord::addmaxhp,
};

const Item* rowOf(const std::shared_ptr<const ItemManager>& man, int32_t n) {
    if (!man || n < 1 || static_cast<size_t>(n) > man->dataArray.size()) return nullptr;
    return &man->dataArray[static_cast<size_t>(n - 1)];
}

void show(const engine::Ref<engine::UiImage>& icon, const engine::Ref<engine::UiText>& name,
          const engine::Ref<engine::UiText>& info, const std::shared_ptr<const ItemManager>& man,
          int32_t n) {
    if (engine::UiImage* i = icon.get()) i->sprite = rooltianfu::iconOf(n);
    const Item* row = rowOf(man, n);
    if (engine::UiText* t = name.get()) t->text = row ? row->itemName : std::string();
    if (engine::UiText* t = info.get()) t->text = row ? row->itemPrice : std::string();
}

}  // namespace

std::string rooltianfu::iconOf(int32_t n) {
    return "DataAssets/skillicon/" + std::to_string(n);
}

rooltianfu::rooltianfu()
    : hero_(*this, scenepath::kHeroBody), run_(*this, scenepath::kRunControl) {}
rooltianfu::~rooltianfu() = default;

void rooltianfu::start() {
    try {
        man = loadTalents(world().resources());
    } catch (const engine::DataError& e) {
        world().log().line(e.what());
    }
    updateTalent();
}

void rooltianfu::updateTalent() {
    // Three different talents out of all of them.
    std::vector<int32_t> list(kRunTalentCount);
    std::iota(list.begin(), list.end(), 1);
    // The run's one generator: fresh generators seeded from the clock give the same offers
    // whenever two draws fall in the same clock tick.
    engine::Random& random = world().random();
    for (int32_t& offer : arrays) {
        const int at = random.range(0, static_cast<int>(list.size()));
        offer = list[static_cast<size_t>(at)];
        list.erase(list.begin() + at);
    }
    show(skill1_icon, skill1_name, skill1_index, man, arrays[0]);
    show(skill2_icon, skill2_name, skill2_index, man, arrays[1]);
    show(skill3_icon, skill3_name, skill3_index, man, arrays[2]);
}

void rooltianfu::ChooseTalent(int32_t number) {
    if (number < 1 || number > static_cast<int32_t>(arrays.size())) return;
    const int32_t n = arrays[static_cast<size_t>(number - 1)];
    if (n < 1 || n > kRunTalentCount) return;
    // One talent is a stat of the hero; the others are flags of the run.
    if (n == kDamageFreeTalent) {
        if (playerFSM* hero = hero_.shown()) hero->parameter.damageFree += kTalent11DamageFree;
    } else if (RunRecord* run = run_.shown()) {
        run->*kTalentFlags[n - 1] = 1;
    }
    // Choosing starts the run, shows the choice in the HUD and closes the offer.
    if (engine::GameObject* o = gamecont.get())
        if (RunRecord* run = refAs<RunRecord>(*o).get()) run->startgame = true;
    show(TalentIcons, Talentname, Talentinfo, man, n);
    if (engine::GameObject* box = Talentbox.get()) box->setActive(false);
}

}  // namespace leaf
