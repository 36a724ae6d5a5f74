// The designer's numbers the fights share: health bars and level tags over the fighters, the
// floating numbers, the poses that make single pictures read as motion, the shots, the birds,
// the effects and the chests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "engine/util/math.h"

namespace content {

// A bar shrinks from its left end: `width` is how long its sprites span at their pixelsPerUnit,
// `scaleY` squashes them to a bar's height, `position` is the bar's centre over the fighter.
struct BarTuning {
    float width = 0.8f;
    float scaleY = 0.4f;
    std::string back;
    std::string fill;
    float pixelsPerUnit = 20;
    int32_t order = 60;
};

struct TextTuning {
    float size = 0.22f;
    engine::Color color;
    int32_t order = 61;
};

// The number shown where a fighter is hit: it rises `rise` units a second and fades out over
// `life` seconds, then removes itself. `raise` puts it over the fighter's head.
struct FloatTuning {
    std::string templateName;
    float raise = 1.1f;
    float rise = 0.8f;
    float life = 0.9f;
    float size = 0.32f;
    engine::Color color;      // damage the hero takes
    engine::Color missColor;  // a dodge
    int32_t order = 80;
    engine::Color hitColor;   // damage an enemy takes
    engine::Color critColor;  // a critical hit, drawn critScale times as large
    engine::Color healColor;  // health the hero gains
    float critScale = 1.4f;
};

// Procedural motion on the single pictures: a bob while idle or running, a lunge and a weapon
// swing that peak at the attack clip's first event, a fall on death, a flash when hurt and a
// tint while frozen.
struct PoseTuning {
    float bob = 0.05f;
    float lunge = 0.15f;
    float swing = 80;      // degrees
    float deathTurn = 80;  // degrees
    float flash = 0.12f;   // seconds
    engine::Color flashColor;
    engine::Color frozenColor;
};

// A projectile: its template name, its picture, its Speed and the radius of its collider.
struct ShotTuning {
    std::string templateName;
    std::string sprite;
    float pixelsPerUnit = 32;
    int32_t order = 30;
    float speed = 3;
    float radius = 0.1f;
    int32_t layer = 0;  // shots fly on layers of their own, kept apart from one another
};

struct BirdTuning {
    std::string templateName;
    std::string controller;
    std::string sprite;
    float pixelsPerUnit = 128;
    int32_t order = 20;
    ShotTuning shot;
};

// A short-lived burst: a picture and particles that fade over `life` seconds.
struct EffectTuning {
    std::string templateName;
    std::string sprite;
    float pixelsPerUnit = 128;
    float raise = 0.5f;
    engine::Color color;
    float radius = 0.5f;
    int32_t count = 12;
    float life = 0.5f;
    int32_t order = 70;
};

// A chest on the road: its picture stands `raise` above the point it is dropped at; a dropped
// chest drifts toward the hero at `speed` and is collected on touching it.
struct ChestTuning {
    std::string templateName;
    std::string sprite;
    float pixelsPerUnit = 40;
    float raise = 0.25f;
    float radius = 0.3f;
    float speed = 0;
    int32_t order = 4;
};

struct CombatTuning {
    BarTuning unitBar;
    BarTuning heroBar;
    TextTuning levelText;
    FloatTuning floatNumber;
    PoseTuning pose;
    ShotTuning arrow;   // the hero's bow and staff shot
    ShotTuning arrow2;  // the second shot skill
    ShotTuning arrow3;  // the short-reach shot
    ShotTuning enemyArrow;
    BirdTuning redBird;
    BirdTuning blueBird;
    EffectTuning lightning;
    EffectTuning freeze;  // the look of the child "bing"
    EffectTuning spark;   // where the hero's blade lands, each time its melee window opens
    ChestTuning chest;
    ChestTuning bossChest;
    // Pairs of layers whose colliders never touch: shots among themselves, and shots with their
    // own side, which no rule lets them hit.
    std::vector<std::vector<int32_t>> layersApart;
};

constexpr auto jsonFields(engine::json::Tag<BarTuning>) {
    using T = BarTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, width), LEAFROAD_FIELD(T, scaleY),
                                LEAFROAD_FIELD(T, back), LEAFROAD_FIELD(T, fill),
                                LEAFROAD_FIELD(T, pixelsPerUnit), LEAFROAD_FIELD(T, order));
}

constexpr auto jsonFields(engine::json::Tag<TextTuning>) {
    using T = TextTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, size), LEAFROAD_FIELD(T, color),
                                LEAFROAD_FIELD(T, order));
}

constexpr auto jsonFields(engine::json::Tag<FloatTuning>) {
    using T = FloatTuning;
    return engine::json::fields(
        LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, raise), LEAFROAD_FIELD(T, rise),
        LEAFROAD_FIELD(T, life), LEAFROAD_FIELD(T, size), LEAFROAD_FIELD(T, color),
        LEAFROAD_FIELD(T, missColor), LEAFROAD_FIELD(T, order), LEAFROAD_FIELD(T, hitColor),
        LEAFROAD_FIELD(T, critColor), LEAFROAD_FIELD(T, healColor), LEAFROAD_FIELD(T, critScale));
}

constexpr auto jsonFields(engine::json::Tag<PoseTuning>) {
    using T = PoseTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, bob), LEAFROAD_FIELD(T, lunge),
                                LEAFROAD_FIELD(T, swing), LEAFROAD_FIELD(T, deathTurn),
                                LEAFROAD_FIELD(T, flash), LEAFROAD_FIELD(T, flashColor),
                                LEAFROAD_FIELD(T, frozenColor));
}

constexpr auto jsonFields(engine::json::Tag<ShotTuning>) {
    using T = ShotTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, sprite),
                                LEAFROAD_FIELD(T, pixelsPerUnit), LEAFROAD_FIELD(T, order),
                                LEAFROAD_FIELD(T, speed), LEAFROAD_FIELD(T, radius),
                                LEAFROAD_FIELD(T, layer));
}

constexpr auto jsonFields(engine::json::Tag<BirdTuning>) {
    using T = BirdTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, controller),
                                LEAFROAD_FIELD(T, sprite), LEAFROAD_FIELD(T, pixelsPerUnit),
                                LEAFROAD_FIELD(T, order), LEAFROAD_FIELD(T, shot));
}

constexpr auto jsonFields(engine::json::Tag<EffectTuning>) {
    using T = EffectTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, sprite),
                                LEAFROAD_FIELD(T, pixelsPerUnit), LEAFROAD_FIELD(T, raise),
                                LEAFROAD_FIELD(T, color), LEAFROAD_FIELD(T, radius),
                                LEAFROAD_FIELD(T, count), LEAFROAD_FIELD(T, life),
                                LEAFROAD_FIELD(T, order));
}

constexpr auto jsonFields(engine::json::Tag<ChestTuning>) {
    using T = ChestTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, sprite),
                                LEAFROAD_FIELD(T, pixelsPerUnit), LEAFROAD_FIELD(T, raise),
                                LEAFROAD_FIELD(T, radius), LEAFROAD_FIELD(T, speed),
                                LEAFROAD_FIELD(T, order));
}

constexpr auto jsonFields(engine::json::Tag<CombatTuning>) {
    using T = CombatTuning;
    return engine::json::fields(
        LEAFROAD_FIELD(T, unitBar), LEAFROAD_FIELD(T, heroBar), LEAFROAD_FIELD(T, levelText),
        LEAFROAD_FIELD(T, floatNumber), LEAFROAD_FIELD(T, pose), LEAFROAD_FIELD(T, arrow),
        LEAFROAD_FIELD(T, arrow2), LEAFROAD_FIELD(T, arrow3), LEAFROAD_FIELD(T, enemyArrow),
        LEAFROAD_FIELD(T, redBird), LEAFROAD_FIELD(T, blueBird), LEAFROAD_FIELD(T, lightning),
        LEAFROAD_FIELD(T, freeze), LEAFROAD_FIELD(T, spark), LEAFROAD_FIELD(T, chest),
        LEAFROAD_FIELD(T, bossChest), LEAFROAD_FIELD(T, layersApart));
}

}  // namespace content
