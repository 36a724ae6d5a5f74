// Every preference-store key the game reads or writes, in one place, so that a typo in a key is
// a compile error and a reader can see the whole stored state at a glance.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace leaf::prefkey {

// The run save: the JSON of SaveData; absent when no run can be continued.
inline constexpr std::string_view PlayData = "PlayData";
// Where earlier versions kept a refused run save (the store now keeps each refusal aside on its
// own); still reserved, since players' stores may hold one.
inline constexpr std::string_view PlayDataRefused = "PlayData.refused";

inline constexpr std::string_view gold_leaf = "gold_leaf";
// The level number at which the last run settled with at least 40; not a maximum.
inline constexpr std::string_view maxlv = "maxlv";
// Difficulty of the current run: 1, 2 or 3; other values play as 1.
inline constexpr std::string_view trouble = "trouble";
// Skin in use: 0 none, 1 to 6.
inline constexpr std::string_view skin = "skin";
inline constexpr std::string_view heroskinshards = "heroskinshards";
// The pet last chosen on the pets page.
inline constexpr std::string_view pet = "pet";
// The pet taken into runs.
inline constexpr std::string_view savepetsnumber = "savepetsnumber";
inline constexpr std::string_view pet_strone = "pet_strone";
inline constexpr std::string_view petinit_strone = "petinit_strone";
// 1 once the hub's one-time advert bonus has been claimed.
inline constexpr std::string_view gg_leaf = "gg_leaf";
// The lucky wheel's prize slot drawn for a spin that has been paid for but not yet granted;
// absent once the prize is in the player's hands.
inline constexpr std::string_view wheel_prize = "wheel_prize";

// The game speed last chosen in the pause menu, 1 to 5; a player setting kept between runs.
inline constexpr std::string_view game_speed = "game_speed";

// The desktop stand-ins' own records: the local account's profile, and the day's play time.
inline constexpr std::string_view desktop_account = "desktop_account";
inline constexpr std::string_view desktop_playtime = "desktop_playtime";

// Every fixed key above.
inline constexpr std::string_view kFixedKeys[] = {
    PlayData,       PlayDataRefused, gold_leaf,   maxlv,           trouble,
    skin,           heroskinshards,  pet,         savepetsnumber,  pet_strone,
    petinit_strone, gg_leaf,         wheel_prize, desktop_account, desktop_playtime,
    game_speed};

inline constexpr int kSkinCount = 6;
inline constexpr int kTianfuCount = 9;
inline constexpr int kPetCount = 12;
// Skill k of a pet is stored for k below this.
inline constexpr int kPetSkillSlots = 8;

namespace detail {
inline std::string numbered(std::string_view head, int n, std::string_view tail = {}) {
    std::string key(head);
    key += std::to_string(n);
    key += tail;
    return key;
}
}  // namespace detail

// "skin1" … "skin6": 1 when skin n is unlocked.
inline std::string skinUnlocked(int n) {
    return detail::numbered("skin", n);
}
// "tianfu1Lv" … "tianfu9Lv": level of permanent talent n.
inline std::string tianfuLv(int n) {
    return detail::numbered("tianfu", n, "Lv");
}
// "pet1" … "pet12": 1 when pet n is owned.
inline std::string petOwned(int n) {
    return detail::numbered("pet", n);
}
// "pet" + n + "LV": grade level of pet n, 1 at purchase.
inline std::string petLV(int n) {
    return detail::numbered("pet", n, "LV");
}
// Pet n's rolled bonuses in percent (floats).
inline std::string attackPush(int n) {
    return detail::numbered("attackPush", n);
}
inline std::string defPush(int n) {
    return detail::numbered("defPush", n);
}
inline std::string bloodPush(int n) {
    return detail::numbered("bloodPush", n);
}
inline std::string attackspeedPush(int n) {
    return detail::numbered("attackspeedPush", n);
}
// "pet" + n + "skill" + k (k from 0): 1 when pet n has its skill k.
inline std::string petSkill(int n, int k) {
    return detail::numbered("pet", n, "skill") + std::to_string(k);
}
// "pet" + n + "skillnumber": how many skills pet n has.
inline std::string petSkillNumber(int n) {
    return detail::numbered("pet", n, "skillnumber");
}
// A used redemption code is marked under the code's own text.
inline std::string redemptionUsed(std::string_view code) {
    return std::string(code);
}

// True for every key the game itself writes, the fixed ones and the numbered ones: the one list
// that keeps a configured key (a code's used-marker) off the game's own progress.
// The runs played are kept under "history/…" (game/data/run_history.h).
bool isGameKey(std::string_view key);
// The game's own keys of progress: the fixed ones and the numbered ones, in key order.
const std::set<std::string, std::less<>>& progressKeys();

}  // namespace leaf::prefkey
