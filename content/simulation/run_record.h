// What one simulated run leaves behind: the figures a balance report is made of, and the presses
// that replay it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/loot/quality.h"

namespace content {

struct RunRecord {
    uint64_t seed = 0;
    int32_t difficulty = 1;
    int32_t campaign = -1;  // which campaign, counted from 0; -1 for a run on its own
    int32_t run = 0;        // counted from 0: within its campaign, or among the single runs
    int32_t talent = 0;     // the talent number taken, 0 when none was
    std::string talentName;
    int32_t level = 0;  // the last level the hero fought
    // "wave" or "boss" (the hero fell to one), "end button" (pressed by the player, at the
    // simulation's level cap), "stalemate" (the player ended a fight in which nothing lost health
    // for a minute), "stuck", "error".
    std::string ending;
    std::string stuckOn;  // for "stuck" and "error": what the run was waiting on, or the error
    int64_t kills = 0;
    int64_t coinsEarned = 0;
    int64_t coinsSpent = 0;
    int64_t coinsLeft = 0;  // the coins held when the run ended
    std::array<int64_t, leaf::kQualityCount> piecesByQuality{};
    std::string skills;  // the skills bought, "name×level" joined by "; ", in the hero's order
    int64_t leaves = 0;  // gold leaves settled by the run
    int64_t frames = 0;  // ticks from the first scene load to the end of the run
    double gameSeconds = 0;
    std::string inputLog;  // the presses, in the input-script format

    // The hero as the first level begins and as the run ends: its attack, defence and health,
    // the pet taken along ("petN") and the skin worn (its number).
    struct Hero {
        int64_t attack = 0, defence = 0, health = 0;
        std::string pet;
        int64_t skin = 0;
    };
    Hero heroStart, heroEnd;
    // The last enemy met (the boss while one is on the field, else the enemy nearest the hero):
    // its level, health and damage per hit; level 0 when the run met none.
    struct Foe {
        bool boss = false;
        int32_t level = 0;
        int64_t health = 0, hit = 0;
    };
    Foe lastFoe;
    // The last boss met: the game seconds from its coming to its death (-1 when it lived on) and
    // the hits it took, counted as the frames in which its health fell.
    double bossKillSeconds = -1;
    int64_t bossHits = 0;
    std::string boughtBefore;  // the hub's purchases before this run (HubPurchases::bought)

    bool failed() const { return ending == "stuck" || ending == "error"; }
};

}  // namespace content
