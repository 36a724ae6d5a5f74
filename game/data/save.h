// The carry-over object "save": outfit, skin bonuses, chosen pet and run kind, carried from the
// hub into the run scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/util/math.h"
#include "game/data/carry_over.h"

namespace leaf {

class save : public CarryOver<save> {
public:
    // What `number` holds: kContinuesStoredRun from choosing to continue a stored run until its
    // continue offer is answered at the first shop; kNewRun otherwise.
    static constexpr int32_t kNewRun = 0;
    static constexpr int32_t kContinuesStoredRun = 1;
    int32_t number = kNewRun;
    // 1 once the player has started from the title or the hub; the ad behaviours wait for it.
    int32_t startgame = 0;
    std::string player_clothList0, player_clothList1, player_clothList2;
    engine::Color player_clothList0clo, player_clothList1clo, player_clothList2clo;
    std::string player_itemList11, player_itemList15, player_itemList14;
    engine::Color player_itemList14clo;
    std::string player_hairList1, player_hairList0;
    engine::Color player_hairList0clo;
    // Stat bonuses of the skin in use, applied to a new run's hero.
    int32_t addattack = 0, adddef = 0, addref = 0, addhealth = 0;
    // The pet taken into runs, 1 to 12; 0 for none.
    int32_t petsnumber = 0;
    std::string petsSprite;

    bool continuesStoredRun() const { return number == kContinuesStoredRun; }
};

}  // namespace leaf
