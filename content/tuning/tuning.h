// The designer's numbers of the run scene, read from assets/tuning.json: where things stand,
// how they look, how fast they move and what the units start with.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tuning/combat_tuning.h"
#include "engine/json/fields.h"

namespace engine {
class Resources;
}

namespace content {

inline constexpr std::string_view kTuningAsset = "tuning";

struct Spot {
    float x = 0;
    float y = 0;
};

// A sprite and the scale it is drawn at.
struct Look {
    std::string sprite;
    float pixelsPerUnit = 32;
    int32_t order = 0;
};

struct HeroTuning {
    Spot position;
    Spot attackPoint;  // the "attackarea" child, relative to the hero
    std::string body;  // base layer of the layered character
    float pixelsPerUnit = 32;
    int32_t layer = 0;
    uint32_t targetLayer = 0;  // layers the hero's reach searches
    float colliderRadius = 0;
    float attackArea = 0;
    float movespeed = 0;
    float chaseSpeed = 0;
    int64_t attack = 0;
    int64_t maxhealth = 0;
    int32_t attackspeed = 0;
    std::string controller;  // the animation controller of the hero
    int64_t defensive = 0;
    int32_t reply = 0;
    int32_t miss = 0;
    int32_t vampire = 0;
    float colliderOffsetY = 0;  // the collider's centre above the hero's feet
    float overheadY = 0;        // where the level tag and health bar float
    Spot hand;                  // the pivot the held weapon swings about
    Look weapon;                // held until an equipped weapon or the skin's replaces it
    Spot pet;                   // where the pet companion stands
    float petPixelsPerUnit = 0;
    // The outfit worn until the hub's choice replaces it: three body layers and the hair.
    std::vector<std::string> cloth;
    std::vector<engine::Color> clothColor;
    std::string hair;
    engine::Color hairColor;
};

// An enemy or boss template: its name is what the enemy table refers to.
struct UnitTuning {
    std::string templateName;
    Look look;
    int32_t layer = 0;
    uint32_t targetLayer = 0;
    float colliderRadius = 0;
    Spot attackPoint;
    float attackArea = 0;
    float chaseSpeed = 0;
    int32_t attack = 0;
    int32_t health = 0;
    std::string controller;  // the animation controller of the kind
    int32_t human = 0;       // the class its level tag names
    float walkSpeed = 0;     // the root's walk while the hero runs; chaseSpeed is the chase
    float colliderOffsetY = 0;
    float bodyY = 0;  // the centre of its picture above its feet
    float overheadY = 0;
    Look weapon;  // the picture in its hand; an empty sprite shows none
    Spot hitBox;  // where the weapon strikes, relative to the unit
    float hitBoxRadius = 0;
    bool ranged = false;  // shoots arrows from its attack clip instead of striking
};

struct PropTuning {
    std::string templateName;
    Look look;
    float speed = 0;
    // How far right of its object the prop's picture stands, in world units: the shopkeeper
    // stands beside the stall it arrives with rather than in it.
    std::optional<float> pictureX;
};

struct GroundTuning {
    Look look;
    float y = 0;
    float tiles = 1;  // how often the road texture repeats along the strip
};

struct LabelTuning {
    Spot position;  // canvas units from the top centre
    float size = 24;
    std::string text;  // the label's text until the rules write it
};

// The road's moving parts: the strips' scroll, the scenery the spawner sends and the shop's stop.
struct RoadTuning {
    std::vector<std::string> groundMaps;  // ground pictures for difficulty 1, 2 and the others
    float groundSpeed = 0;                // texture widths per second while the hero walks
    GroundTuning floor;                   // the second strip, behind the road
    float floorSpeed = 0;
    PropTuning carrier;  // the chest carrier; its speed is the carrier's chaseSpeed
    float carrierRadius = 0;
    PropTuning campfire;  // its speed keeps it on the scrolling ground, in units per second
    float stallRadius = 0;
};

struct RunTuning {
    Spot camera;
    HeroTuning hero;
    std::vector<UnitTuning> enemies;
    UnitTuning boss;
    CombatTuning combat;
    PropTuning shopkeeper;
    PropTuning stall;
    GroundTuning ground;
    LabelTuning levelLabel;
    LabelTuning coinLabel;
    LabelTuning startBanner;
    LabelTuning transitLabel;  // shown instead of the talent draw when a run continues
    LabelTuning settlementText;
    LabelTuning settlementNumber;
    RoadTuning road;
};

// Throws engine::DataError naming tuning.json and the field.
std::shared_ptr<const RunTuning> loadTuning(engine::Resources& resources);

// Problems the types cannot show: enemy templates named twice or without a sprite.
std::vector<std::string> checkTuning(const RunTuning& tuning);

constexpr auto jsonFields(engine::json::Tag<Spot>) {
    return engine::json::fields(LEAFROAD_FIELD(Spot, x), LEAFROAD_FIELD(Spot, y));
}

constexpr auto jsonFields(engine::json::Tag<Look>) {
    return engine::json::fields(LEAFROAD_FIELD(Look, sprite), LEAFROAD_FIELD(Look, pixelsPerUnit),
                                LEAFROAD_FIELD(Look, order));
}

constexpr auto jsonFields(engine::json::Tag<HeroTuning>) {
    using T = HeroTuning;
    return engine::json::fields(
        LEAFROAD_FIELD(T, position), LEAFROAD_FIELD(T, attackPoint), LEAFROAD_FIELD(T, body),
        LEAFROAD_FIELD(T, pixelsPerUnit), LEAFROAD_FIELD(T, layer), LEAFROAD_FIELD(T, targetLayer),
        LEAFROAD_FIELD(T, colliderRadius), LEAFROAD_FIELD(T, attackArea),
        LEAFROAD_FIELD(T, movespeed), LEAFROAD_FIELD(T, chaseSpeed), LEAFROAD_FIELD(T, attack),
        LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, attackspeed), LEAFROAD_FIELD(T, controller),
        LEAFROAD_FIELD(T, defensive), LEAFROAD_FIELD(T, reply), LEAFROAD_FIELD(T, miss),
        LEAFROAD_FIELD(T, vampire), LEAFROAD_FIELD(T, colliderOffsetY),
        LEAFROAD_FIELD(T, overheadY), LEAFROAD_FIELD(T, hand), LEAFROAD_FIELD(T, weapon),
        LEAFROAD_FIELD(T, pet), LEAFROAD_FIELD(T, petPixelsPerUnit), LEAFROAD_FIELD(T, cloth),
        LEAFROAD_FIELD(T, clothColor), LEAFROAD_FIELD(T, hair), LEAFROAD_FIELD(T, hairColor));
}

constexpr auto jsonFields(engine::json::Tag<UnitTuning>) {
    using T = UnitTuning;
    return engine::json::fields(
        LEAFROAD_FIELD(T, templateName), LEAFROAD_FIELD(T, look), LEAFROAD_FIELD(T, layer),
        LEAFROAD_FIELD(T, targetLayer), LEAFROAD_FIELD(T, colliderRadius),
        LEAFROAD_FIELD(T, attackPoint), LEAFROAD_FIELD(T, attackArea),
        LEAFROAD_FIELD(T, chaseSpeed), LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, health),
        LEAFROAD_FIELD(T, controller), LEAFROAD_FIELD(T, human), LEAFROAD_FIELD(T, walkSpeed),
        LEAFROAD_FIELD(T, colliderOffsetY), LEAFROAD_FIELD(T, bodyY), LEAFROAD_FIELD(T, overheadY),
        LEAFROAD_FIELD(T, weapon), LEAFROAD_FIELD(T, hitBox), LEAFROAD_FIELD(T, hitBoxRadius),
        LEAFROAD_FIELD(T, ranged));
}

constexpr auto jsonFields(engine::json::Tag<PropTuning>) {
    return engine::json::fields(LEAFROAD_FIELD(PropTuning, templateName),
                                LEAFROAD_FIELD(PropTuning, look), LEAFROAD_FIELD(PropTuning, speed),
                                LEAFROAD_FIELD(PropTuning, pictureX));
}

constexpr auto jsonFields(engine::json::Tag<GroundTuning>) {
    return engine::json::fields(LEAFROAD_FIELD(GroundTuning, look), LEAFROAD_FIELD(GroundTuning, y),
                                LEAFROAD_FIELD(GroundTuning, tiles));
}

constexpr auto jsonFields(engine::json::Tag<LabelTuning>) {
    return engine::json::fields(LEAFROAD_FIELD(LabelTuning, position),
                                LEAFROAD_FIELD(LabelTuning, size),
                                LEAFROAD_FIELD(LabelTuning, text));
}

constexpr auto jsonFields(engine::json::Tag<RoadTuning>) {
    using T = RoadTuning;
    return engine::json::fields(LEAFROAD_FIELD(T, groundMaps), LEAFROAD_FIELD(T, groundSpeed),
                                LEAFROAD_FIELD(T, floor), LEAFROAD_FIELD(T, floorSpeed),
                                LEAFROAD_FIELD(T, carrier), LEAFROAD_FIELD(T, carrierRadius),
                                LEAFROAD_FIELD(T, campfire), LEAFROAD_FIELD(T, stallRadius));
}

constexpr auto jsonFields(engine::json::Tag<RunTuning>) {
    using T = RunTuning;
    return engine::json::fields(
        LEAFROAD_FIELD(T, camera), LEAFROAD_FIELD(T, hero), LEAFROAD_FIELD(T, enemies),
        LEAFROAD_FIELD(T, boss), LEAFROAD_FIELD(T, combat), LEAFROAD_FIELD(T, shopkeeper),
        LEAFROAD_FIELD(T, stall), LEAFROAD_FIELD(T, ground), LEAFROAD_FIELD(T, levelLabel),
        LEAFROAD_FIELD(T, coinLabel), LEAFROAD_FIELD(T, startBanner),
        LEAFROAD_FIELD(T, transitLabel), LEAFROAD_FIELD(T, settlementText),
        LEAFROAD_FIELD(T, settlementNumber), LEAFROAD_FIELD(T, road));
}

}  // namespace content
