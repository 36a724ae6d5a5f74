// The end of a run.
#include "game/run/settlement.h"

#include <algorithm>
#include <string>

#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/util/math.h"
#include "game/data/balance.h"
#include "game/data/level_number.h"
#include "game/data/level_skin.h"
#include "game/data/pref_keys.h"
#include "game/data/run_record.h"
#include "game/data/talent_levels.h"
#include "game/data/wallet.h"
#include "game/run/run_recorder.h"

namespace leaf {

namespace {

// The message names the level as the top bar showed it: the label of the level being fought,
// one below the next level to start, and 0 before the first level began.
std::string message(int32_t nextLevel, int32_t gain) {
    const int32_t shown = shownLevel(nextLevel);
    return "冒险者非常抱歉您的冒险失败了，\n您目前达到的关卡为第" + std::to_string(shown) +
           "关,期待您的再次冒险！\n本次你的关卡结算获得金叶子X" + std::to_string(gain);
}

int32_t payLeaves(engine::World& world, int32_t nextLevel) {
    engine::PreferenceStore& store = world.store();
    const int32_t gain = settlementLeaves(world, nextLevel);
    const int32_t balance = earn(store, Currency::GoldLeaves, gain);
    world.log().line("gold_leaf:" + std::to_string(balance));
    store.setInt(prefkey::maxlv, nextLevel);
    // Decided here, since a later settlement writes "maxlv" over this level.
    if (nextLevel >= kLevelSkinFrom) store.setInt(prefkey::skinUnlocked(kLevelSkin), 1);
    return gain;
}

}  // namespace

int32_t firstPayingLevel(engine::World& world) {
    return balanceOf(world).settlement.fromLevel;
}

int32_t settlementLeaves(engine::World& world, int32_t nextLevel) {
    const Balance& balance = balanceOf(world);
    const SettlementBalance& rule = balance.settlement;
    if (nextLevel < rule.fromLevel) return 0;
    // Harder difficulties pay more leaves a level.
    const engine::PreferenceStore& store = world.store();
    const int32_t trouble = store.getInt(prefkey::trouble);
    const int64_t m = int64_t{nextLevel} * forDifficulty(rule.difficulty, trouble).leavesPerLevel;
    const int64_t talent =
        int64_t{storedTalentLevel(store, kLeafTalent)} * balance.talents.perLevel.leaves;
    return engine::clamp32(m + talent);
}

int32_t settleRun(engine::World& world, int32_t nextLevel, const SettlementPage& page) {
    // The leaves and the run save's removal land together: a run paid for cannot be continued.
    engine::StoreAction action(world);
    int32_t gain = nextLevel < firstPayingLevel(world) ? 0 : payLeaves(world, nextLevel);
    if (engine::GameObject* p = page.deadpage.get()) p->setActive(true);
    if (engine::UiText* t = page.deadnumber.get()) t->text = "X" + std::to_string(gain);
    if (engine::UiText* t = page.deadtext.get()) t->text = message(nextLevel, gain);
    world.store().deleteKey(prefkey::PlayData);
    return gain;
}

void showAdvertPaid(const SettlementPage& page, int32_t gain) {
    if (engine::UiText* t = page.deadtext.get())
        t->text += "\n观看广告又获得金叶子X" + std::to_string(gain);
}

int32_t settleRun(engine::World& world, RunRecord& run, const SettlementPage& page) {
    if (run.settled) return 0;
    run.settled = true;
    // The run is remembered in the commit that pays it, so it is recorded once or not paid.
    engine::StoreAction action(world);
    const int32_t gain = settleRun(world, run.LvNumber, page);
    if (RunRecorder* recorder = runRecorder(world)) recorder->settle(run, gain);
    return gain;
}

}  // namespace leaf
