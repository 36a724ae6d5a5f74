// Cultivating pets: the owned list, the shown pet, refining and advancing.
#include "game/home/petPY.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/util/random.h"
#include "game/combat/stat_format.h"
#include "game/data/balance.h"
#include "game/data/wallet.h"
#include "game/home/petinfo.h"
#include "game/home/petscontrol.h"

namespace leaf {

namespace {

// Lists the owned pets, shows one of them and spends refine stones on it. showpets() records the
// shown pet in nowpet and its list position in Tpage; updatapets() and uppets() work on that pet,
// write the results to the store and call showpets() again to redraw from it. Each frame update()
// refreshes the stone count and looks for newly owned pets.
constexpr const char* kNoStones = "洗练石不足0.0";
constexpr const char* kAdvanced = "进阶成功^.^";
constexpr const char* kNotAdvanced = "进阶失败0.0";

void setText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* t = label.get()) t->text = std::move(text);
}

void activate(engine::ObjectHandle h) {
    if (engine::GameObject* o = h.get()) o->setActive(true);
}

// The bar's fill: the effective bonus over the record's upper bound raised by the grade; a
// bound that leaves nothing to divide by shows an empty bar.
float barFill(float value, float upper, int32_t grade) {
    // An upper bound of 20 at grade 3 gives a span of 22, so a bonus of 11 fills half the bar. The
    // negated test below also catches a span that is not a number.
    const double span = static_cast<double>(upper) + static_cast<double>(grade) - 1.0;
    if (!(span > 0)) return 0;
    return static_cast<float>(std::clamp(static_cast<double>(value) / span, 0.0, 1.0));
}

// The grade an advance starts from, which its price is a multiple of. A missing grade counts as
// the first; so does a damaged one below it, which would otherwise be a negative price that pays
// the player.
int32_t advanceGrade(const engine::PreferenceStore& store, int32_t pet) {
    return std::max(store.getInt(prefkey::petLV(pet)), 1);
}

}  // namespace

void petPY::start() {
    pets.fill(0);
    petsnumber = 0;
    listNewPets();
    if (petsnumber > 0) showpets(0);
}

void petPY::update() {
    setText(xiliastrone, std::to_string(balance(world().store(), Currency::RefineStones)));
    listNewPets();
}

// A pet bought while the page is open joins the end of the list.
void petPY::listNewPets() {
    const engine::PreferenceStore& store = world().store();
    for (int32_t n = 1; n <= prefkey::kPetCount; ++n) {
        if (store.getInt(prefkey::petOwned(n)) != 1) continue;
        // Only the filled part of the array is searched. With pets 2 and 5 listed, buying pet 3
        // gives 2, 5, 3, so positions already in use do not shift.
        auto listed = pets.begin() + petsnumber;
        if (std::find(pets.begin(), listed, n) != listed) continue;
        if (petsnumber >= prefkey::kPetCount) return;
        pets[static_cast<size_t>(petsnumber++)] = n;
    }
}

void petPY::addpage(int32_t number) {
    world().log().line("petsnumber:" + std::to_string(petsnumber));
    if (petsnumber < 2) return;
    if (page < 0 || page >= petsnumber) page = 0;
    // Adding petsnumber before subtracting keeps the remainder from going negative: with three
    // pets, back from 0 is (0 + 3 - 1) % 3 = 2.
    page = number != 0 ? (page + 1) % petsnumber : (page + petsnumber - 1) % petsnumber;
    showpets(page);
}

void petPY::showpets(int32_t k) {
    if (k < 0 || k >= petsnumber) return;
    const int32_t n = pets[static_cast<size_t>(k)];
    const petinfo* catalogue = petinfoOf(petsinfo);
    const CpetInfo* record = catalogue ? catalogue->record(n) : nullptr;
    if (!record) return;
    Tpage = k;
    nowpet = n;
    activate(petimage);
    activate(xiliang);
    activate(jinjie);

    const PetState pet = readPet(world().store(), n);
    setText(LV, "评级：" + record->pingfen);
    showPicture(petimage.get(), record->icon);
    setText(score, "评分:" + std::to_string(petScore(pet)));
    setText(number, "等阶:" + std::to_string(pet.grade));
    const auto values = effectiveBonuses(pet);
    const auto uppers = upperBounds(*record);
    const std::array<const engine::Ref<engine::UiText>*, kPetBonuses> labels = {
        &attackpush, &defpush, &bloodpush, &attackspeedpush};
    for (size_t i = 0; i < values.size(); ++i) {
        setText(*labels[i], panelNumberText(values[i]) + "%");
        engine::GameObject* bar = petSinfo_list[i].get();
        if (auto* rect = bar ? bar->get<engine::UiRect>() : nullptr)
            rect->scaleX = barFill(values[i], uppers[i], pet.grade);
    }

    const engine::PreferenceStore& store = world().store();
    const bool anySkill = store.getInt(prefkey::petSkillNumber(n)) >= 1;
    fillSkillIcons(
        *record, [&](int k) { return anySkill && store.getInt(prefkey::petSkill(n, k)) == 1; },
        skill);
}

bool petPY::canRefine() const {
    const petinfo* catalogue = petinfoOf(petsinfo);
    const int32_t stones = balance(world().store(), Currency::RefineStones);
    return stones > 0 && stones >= balanceOf(world()).pets.refinePrice && catalogue &&
           catalogue->record(nowpet);
}

bool petPY::canAdvance() const {
    if (nowpet < 1 || nowpet > prefkey::kPetCount) return false;
    const engine::PreferenceStore& store = world().store();
    return balance(store, Currency::RefineStones) >=
           int64_t{balanceOf(world()).pets.advancePricePerGrade} * advanceGrade(store, nowpet);
}

void petPY::updatapets() {
    engine::PreferenceStore& store = world().store();
    const int32_t price = balanceOf(world()).pets.refinePrice;
    // The price is at least one stone, so an empty or negative count refines nothing.
    if (balance(store, Currency::RefineStones) < price) return tell(kNoStones);
    const petinfo* catalogue = petinfoOf(petsinfo);
    const CpetInfo* record = catalogue ? catalogue->record(nowpet) : nullptr;
    engine::GameObject* grid = petcontrol.get();
    auto* roller = grid ? grid->get<petscontrol>() : nullptr;
    if (!record || !roller) return;
    const int32_t n = nowpet;
    // The stones, the new bonuses and the new skills land in one commit.
    engine::StoreAction action(world());
    spend(store, Currency::RefineStones, price);
    rollPetBonuses(store, world().random(), *record, n);
    for (size_t k = 0; k < record->skills.size(); ++k)
        store.setInt(prefkey::petSkill(n, static_cast<int>(k)), 0);
    roller->petsskillchoose("pet" + std::to_string(n), static_cast<int32_t>(record->skills.size()));
    showpets(Tpage);
}

void petPY::uppets() {
    if (nowpet < 1 || nowpet > prefkey::kPetCount) return;
    engine::PreferenceStore& store = world().store();
    const std::string key = prefkey::petLV(nowpet);
    const int32_t level = advanceGrade(store, nowpet);
    world().log().line("lv:" + std::to_string(level) + key);
    const PetsBalance& rule = balanceOf(world()).pets;
    const int64_t price = int64_t{rule.advancePricePerGrade} * level;
    // The stones and the grade land in one commit.
    engine::StoreAction action(world());
    if (!spend(store, Currency::RefineStones, price)) return tell(kNoStones);
    if (level == 1) {
        store.setInt(key, 2);
    } else {
        // Every one of level - 1 draws must win its one chance in advanceOneIn; the first miss
        // decides, which gives the same chance without drawing a grade's worth of numbers.
        bool advanced = true;
        for (int32_t i = 0; i < level - 1 && advanced; ++i)
            advanced = world().random().range(1, rule.advanceOneIn + 1) == 1;
        if (advanced && level < std::numeric_limits<int32_t>::max()) store.setInt(key, level + 1);
        tell(advanced ? kAdvanced : kNotAdvanced);
    }
    showpets(Tpage);
}

void petPY::tell(const char* text) {
    if (engine::GameObject* box = tipsbox.get()) box->setActive(true);
    setText(tips, text);
}

}  // namespace leaf
