// The table of the shop skills' stat effects.
#include "game/skills/skill_effects.h"

#include <array>
#include <vector>

#include "engine/util/math.h"
#include "game/combat/stat_math.h"

namespace leaf {

namespace {

using P = playerParameter;
using Effect = void (*)(P&);

// Only ever lowers health, so it has to run after maxhealth has changed. With health and maximum
// both at 500, effect 0 makes the maximum 450 and this brings health to 450.
void capHealth(P& p) {
    if (p.health > p.maxhealth) p.health = p.maxhealth;
}

// One more copy of a kill-counting tool; the new copy counts its kills from zero.
void addKillTool(int32_t& count, std::vector<int32_t>& counters) {
    addTo(count, 1);
    // The newest copy owns the last slot: going from 2 copies to 3 resets counters[2] and leaves
    // the older copies' kills alone. If the vector is too short the copy is still counted, but no
    // counter is reset.
    const int64_t slot = int64_t{count} - 1;
    if (slot >= 0 && static_cast<size_t>(slot) < counters.size())
        counters[static_cast<size_t>(slot)] = 0;
}

// Fills the places of ids without a stat effect, since applySkillEffect calls the entry without
// testing it for null.
void nothing(P&) {}

// The position in this table is the item id, so entries must not be reordered or removed. The
// declared size has to match the list: a shorter list would compile and leave null entries at the
// end, which the bounds check in applySkillEffect lets through. Each purchase runs its entry once
// more, so effects add up.
constexpr std::array<Effect, 41> kEffects = {
    /* 0 */ [](P& p) {
        addTo(p.vampire, 2);
        addTo(p.maxhealth, -50);
        capHealth(p);
    },
    /* 1 */ [](P& p) { addTo(p.maxhealth, 1000); },
    /* 2 */
    [](P& p) {
        addTo(p.behurt, 5);
        p.bowattack -= 0.01f;
    },
    /* 3 */
    [](P& p) {
        addTo(p.attackspeed, 2);
        addTo(p.Defensive, 2);
    },
    /* 4 */
    [](P& p) {
        addTo(p.miss, 1);
        addTo(p.attack, 5);
    },
    /* 5 */ [](P& p) { addKillTool(p.killtoolsNumber, p.killNumber); },
    /* 6 */ [](P& p) { addKillTool(p.killAddbooldToolsNumber, p.killAddbooldNumber); },
    /* 7 */ [](P& p) { addKillTool(p.killAdddamageToolsNumber, p.killAdddamageNumber); },
    /* 8 */
    [](P& p) {
        p.damage += 0.02f;
        addTo(p.attack, 10);
    },
    /* 9 */
    [](P& p) {
        addTo(p.maxhealth, 400);
        addTo(p.reply, 5);
    },
    // The loss of maximum health is not capped: a hero at full health keeps the difference
    // until it is hit.
    /* 10 */
    [](P& p) {
        addTo(p.vampire, 2);
        addTo(p.maxhealth, -200);
        addTo(p.attack, 10);
    },
    /* 11 */ [](P& p) { addTo(p.reply, 20); },
    /* 12 */ [](P& p) { p.damage += 0.03f; },
    /* 13 */
    [](P& p) {
        p.damage += 0.05f;
        addTo(p.vampire, 2);
        addTo(p.Defensive, -10);
    },
    /* 14 */
    [](P& p) {
        addTo(p.Defensive, 5);
        addTo(p.maxhealth, 200);
        addTo(p.attack, -10);
    },
    /* 15 */
    [](P& p) {
        addTo(p.miss, 1);
        p.damage += 0.01f;
        addTo(p.maxhealth, 100);
        // The cap matters even though the maximum rises. After effect 10 a hero at 1000 of 1000
        // has 1000 of 800; this effect makes the maximum 900 and cuts health to 900.
        capHealth(p);
    },
    /* 16 */
    [](P& p) {
        addTo(p.attackspeed, 3);
        addTo(p.Defensive, 5);
        addTo(p.attack, -20);
    },
    /* 17 */ [](P& p) { addTo(p.attackspeed, 5); },
    /* 18 */ [](P& p) { addTo(p.dog, 1); },
    /* 19 */ [](P& p) { addTo(p.hema, 1); },
    /* 20 */ [](P& p) { addTo(p.panda, 1); },
    /* 21 */ [](P& p) { addTo(p.lifebook, 1); },
    /* 22 */ [](P& p) { addTo(p.attackbook, 1); },
    /* 23 */ [](P& p) { addTo(p.attackspeedbook, 1); },
    /* 24 */
    [](P& p) {
        addTo(p.vampire, 5);
        addTo(p.attack, -20);
    },
    /* 25 */
    [](P& p) {
        addTo(p.miss, 5);
        addTo(p.attack, -20);
    },
    /* 26 */
    [](P& p) {
        addTo(p.Defensive, 10);
        addTo(p.attack, -10);
    },
    /* 27 */
    [](P& p) {
        // Growth is 3 percent but at most 1000: 10000 becomes 10300, while 50000 would gain 1500
        // and so becomes 51000. Current health is left as it is.
        p.maxhealth = growCapped(p.maxhealth, 1.03f, 1000);
        addTo(p.Defensive, -10);
    },
    /* 28 */
    [](P& p) {
        // Growth is 5 percent but at most 100, so an attack of 3000 becomes 3100.
        p.attack = growCapped(p.attack, 1.05f, 100);
        // The loss is a share of the current value, unlike the flat steps of the other entries, so
        // the order of purchases changes the result.
        p.attackspeed = engine::toInt(static_cast<float>(p.attackspeed) * 0.97f);
    },
    /* 29 */ [](P& p) { addTo(p.attack, 30); },
    /* 30 */ [](P& p) { addTo(p.maxhealth, 800); },
    /* 31 */ [](P& p) { addTo(p.Defensive, 5); },
    /* 32 */ [](P& p) { addKillTool(p.killAddDefToolsNumber, p.killAddDefNumber); },
    /* 33 */ nothing,
    /* 34 */ nothing,
    /* 35 */ [](P& p) { addTo(p.callattackadd, 500); },
    /* 36 */
    [](P& p) {
        addTo(p.callattackadd, 1000);
        addTo(p.attack, -50);
    },
    /* 37 */
    [](P& p) {
        addTo(p.callattackadd, 800);
        addTo(p.attackspeed, -5);
    },
    /* 38 */
    [](P& p) {
        addTo(p.callattackadd, 1000);
        addTo(p.Defensive, -30);
    },
    /* 39 */
    [](P& p) {
        addTo(p.callattackadd, 800);
        addTo(p.maxhealth, -2000);
        capHealth(p);
    },
    /* 40 */ [](P& p) { addTo(p.callattackspeed, 10); },
};

}  // namespace

// The grown value is truncated in 64 bits: a 32-bit truncation would cut a maximum health past
// 2^31 down to 2^31 - 1 instead of raising it. The growth is taken saturating, since a stat taken
// below 0 grows further down.
int64_t growCapped(int64_t stat, float factor, int64_t ceiling) {
    const int64_t grown = engine::toInt64(static_cast<float>(stat) * factor);
    int64_t growth = grown;
    takeFrom(growth, stat);
    // The ceiling limits gains only. A stat of -1000 with factor 1.05 grows to -1050, a growth of
    // -50, which passes the test and is returned. Past the ceiling, the result is built from the
    // exact integer stat, so float rounding of a large stat does not reach it.
    return growth <= ceiling ? grown : engine::satAdd(stat, ceiling);
}

void applySkillEffect(uint32_t itemId, playerParameter& hero) {
    // Ids past the table change nothing; the id is unsigned, so one comparison covers the whole
    // range.
    if (itemId < kEffects.size()) kEffects[itemId](hero);
}

}  // namespace leaf
