// The run controller's hooks, its level loop and waves, and its menu and end-of-run buttons.
#include "game/run/gamecontrol.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/store/preference_store.h"
#include "engine/util/math.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/data/balance.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/run/run_control_ref.h"
#include "game/run/settlement.h"

namespace leaf {

namespace {

constexpr engine::Vec3 kShopSpawn{4.5f, -2.003793f, 0};
constexpr engine::Vec3 kBossSpawn{4.7442627f, -2.013793f, 0};
constexpr engine::Vec3 kBossTurn{0, -180, 0};
constexpr float kWaveFirstX = 3.744263f;
constexpr float kWaveY = -2.013793f;
// A book taken at least once moves its stat at each level start: up, down or unchanged by the
// balance's chances. It rolls once however often it was taken.
void rollBook(int32_t book, const BooksBalance& books, const BookRoll& roll, engine::Random& random,
              int64_t& stat) {
    if (book == 0) return;
    const int r = random.range(0, 100);
    if (r < books.upChance)
        stat = engine::satAdd(stat, roll.up);
    else if (r < books.upChance + books.downChance)
        stat = engine::satAdd(stat, roll.down);
}

void rollBook(int32_t book, const BooksBalance& books, const BookRoll& roll, engine::Random& random,
              int32_t& stat) {
    int64_t wide = stat;
    rollBook(book, books, roll, random, wide);
    stat = engine::clamp32(wide);
}

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

void setText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* t = label.get()) t->text = std::move(text);
}

}  // namespace

void gamecontrol::awake() {
    allocateInventory();
}

void gamecontrol::allocateInventory() {
    CequipData = makeEquipData();
    windsshowinfos.assign(kShowInfosCapacity, Weaponsinfo{});
}

gamecontrol::gamecontrol() : hero_(*this, scenepath::kHeroBody) {}

gamecontrol::~gamecontrol() = default;

void gamecontrol::start() {
    skill3use = false;
    skill5use = false;
    loadEmptyItems();
}

void gamecontrol::loadEmptyItems() {
    try {
        emptyitem = leaf::loadEmptyItems(world().resources());
    } catch (const engine::DataError& e) {
        world().log().line(e.what());
    }
}

void gamecontrol::update() {
    // A rewarded advert asked for the shop page.
    if (showshop == 1) {
        setShown(shoppage, true);
        if (engine::GameObject* page = shoppage.get()) page->sendMessage("UpdateTianFu");
        showshop = 0;
    }
    setText(coinnumber, std::to_string(coins));
    // Shop stop after every fifth level, once per level number: with level 5 fought the next
    // level is 6.
    const int32_t nextLevel = LvNumber;
    if (nextLevel % 5 == 1 && !pausegame && EmptyNum <= 0 && !alreadshop && nowempty <= 0) {
        pausegame = true;
        alreadshop = true;
        UpdateShop();
    }
    // Run start.
    bool levelStartDue = LvNumber > 0;
    if (startgame && LvNumber == 0) {
        if (engine::UiText* banner = begingame.get()) banner->gameObject().setActive(true);
        LvNumber = 1;
        startgame = false;
        levelStartDue = true;
    }
    // Level start.
    if (levelStartDue && EmptyNum <= 0 && !pausegame && nowempty <= 0) startLevel(LvNumber);
    // Wave spawn, in the same frame as the level start that asked for it.
    if (EmptyNum > 0 && nowempty <= 0) {
        world().log().line("EmptyNum:" + std::to_string(EmptyNum) +
                           ",nowempty:" + std::to_string(nowempty));
        emptycome();
    }
}

// `L` is the level the label shows from now on; LvNumber moves on to L + 1 at the end.
void gamecontrol::startLevel(int32_t L) {
    UpdateEmpty(L);
    setText(lv, "第" + std::to_string(L) + "关");
    if (playerFSM* h = hero()) {
        const LevelUpBalance& grow = balanceOf(world()).levelUp;
        playerParameter& p = h->parameter;
        p.lv = L;
        p.attack = engine::satAdd(p.attack, grow.attack);
        p.health = engine::satAdd(p.health, grow.health);
        p.maxhealth = engine::satAdd(p.maxhealth, grow.maxhealth);
        p.Defensive = engine::satAdd(p.Defensive, grow.defence);
        p.mokang += grow.magicResistance;
    }
    alreadshop = false;
    // The level number stops at the top of its width rather than wrapping to a negative one.
    LvNumber = engine::clamp32(int64_t{L} + 1);
}

void gamecontrol::UpdateShop() {
    if (shopPeople) world().instantiate(shopPeople, kShopSpawn);
    if (shop) world().instantiate(shop, kShopSpawn);
}

void gamecontrol::UpdateEmpty(int32_t L) {
    // Every draw of the run comes from the world's one generator: fresh generators seeded from
    // the clock repeat each other when two draws fall in the same clock tick.
    engine::Random& random = world().random();
    const Balance& balance = balanceOf(world());
    if (playerFSM* h = hero()) {
        playerParameter& p = h->parameter;
        // The books bought in the shop roll their stat at each level start.
        const BooksBalance& books = balance.books;
        rollBook(p.lifebook, books, books.maxhealth, random, p.maxhealth);
        rollBook(p.attackbook, books, books.attack, random, p.attack);
        rollBook(p.attackspeedbook, books, books.attackspeed, random, p.attackspeed);
    }
    EmptyNum = std::min(L, balance.waves.mostEnemies);
}

void gamecontrol::emptycome() {
    // The wave is the one of the level just started, LvNumber having moved on to the next: the
    // stats grow with that next-level number, and every tenth one is a boss.
    const int32_t nextLevel = LvNumber;
    const int32_t D = world().store().getInt(prefkey::trouble);
    if (nextLevel % 10 == 0)
        spawnBoss(nextLevel, D);
    else
        spawnWave(nextLevel, D);
}

// Boss stats are computed in 64 bits: 2800 x nextLevel x 50 passes the 32-bit range long before the
// level does, and the stored record keeps the nearest value it can hold.
void gamecontrol::spawnBoss(int32_t nextLevel, int32_t D) {
    if (!Boss) return;
    engine::GameObject& unit = world().instantiate(Boss, kBossSpawn, kBossTurn);
    // Health and attack grow with the level, faster in the late levels; the balance's ranges
    // keep every product inside 64 bits.
    const BossesBalance& b = balanceOf(world()).bosses;
    const int64_t n = nextLevel;
    int64_t maxhealth = b.healthPerLevel * n;
    int64_t attack = b.attackPerLevel * n + b.attackBase;
    if (nextLevel >= b.lateFromLevel) {
        maxhealth += b.lateHealthPerLevel * n;
        attack += b.lateAttackPerLevel * n;
    }
    // Harder difficulties multiply both.
    const BossFactor& factor = forDifficulty(b.difficulty, D);
    maxhealth *= factor.health;
    attack *= factor.attack;
    if (BossFSM* boss = unit.getInChildren<BossFSM>()) {
        boss->parameter.maxhealth = engine::clamp32(maxhealth);
        boss->parameter.attack = engine::clamp32(attack);
        boss->parameter.health = boss->parameter.maxhealth;
    }
    EmptyNum = 1;
    nowempty = 1;
}

void gamecontrol::spawnWave(int32_t nextLevel, int32_t D) {
    // The wave draws from the run's generator (see UpdateEmpty).
    engine::Random& random = world().random();
    world().log().line("EmptyNum" + std::to_string(EmptyNum));
    if (!emptyitem) loadEmptyItems();
    if (!emptyitem || emptyitem->dataArray.empty()) return;
    world().log().line(emptyitem->dataArray[0].emptyobject);
    // Growth per level comes in bands of levels and difficulties.
    const WavesBalance& waves = balanceOf(world()).waves;
    const int64_t n = nextLevel;
    const WaveGrowth* growth = waveGrowth(waves, nextLevel, D);
    int32_t spawned = 0;
    const int32_t count = std::min(EmptyNum, waves.mostEnemies);
    for (int32_t i = 0; i < count; ++i) {
        // One of the table's first four kinds of enemy.
        const int k = random.range(1, 5);
        const size_t row =
            std::min<size_t>(static_cast<size_t>(k - 1), emptyitem->dataArray.size() - 1);
        auto tpl = emptyobjects.find(emptyitem->dataArray[row].emptyobject);
        if (tpl == emptyobjects.end() || !tpl->second) continue;
        engine::GameObject& unit =
            world().instantiate(tpl->second, {kWaveFirstX + static_cast<float>(i), kWaveY, 0});
        ++spawned;
        engine::GameObject* root = unit.findChild(scenepath::kUnitBody);
        FSM* enemy = root ? root->get<FSM>() : unit.getInChildren<FSM>();
        if (!enemy) continue;
        Parameter& p = enemy->parameter;
        // Health and attack grow with the level, and faster in the higher bands.
        int64_t health = int64_t{p.health} + waves.hpPerLevel * (n - 1);
        int64_t attack = waves.attackPerLevel * n + waves.attackBase;
        if (growth) {
            health += growth->hp * (n - 1);
            attack += growth->attack * n + growth->attackOffset;
        }
        p.health = engine::clamp32(health);
        p.attack = engine::clamp32(attack);
        p.maxhealth = p.health;
    }
    nowempty = spawned;
}

void gamecontrol::setSpeed(int32_t factor) {
    setRunSpeed(*this, world(), factor);
}

float gamecontrol::stepFactor() const {
    return leaf::stepFactor(*this, world());
}

void gamecontrol::menuopen() {
    world().setTimeScale(0);
    setShown(menu, true);
}

void gamecontrol::stopgame() {
    world().setTimeScale(0);
}

void gamecontrol::nextgame() {
    world().setTimeScale(1);
    setShown(menu, false);
}

void gamecontrol::returnhomepage() {
    world().loadScene("homepage");
}

// The end-run button settles exactly as the hero's death does.
void gamecontrol::Allend() {
    settle();
}

void gamecontrol::settle() {
    settleRun(*this);
}

template class KeptLink<gamecontrol, scenepath::kRunControl>;

}  // namespace leaf
