// The desktop build's play-time check: a daily limit of play, counted per calendar day across
// launches. Without a limit every check allows play (code 500); with one, a check allows play
// while time is left and reports kPlayTimeUsedUp once the day's minutes are spent, also during
// play, with a screen of its own whose button ends the game, as the phone's service stops play.
// Every report arrives a frame or more later, as a phone service's would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/compliance_check.h"
#include "game/data/pref_keys.h"

namespace engine {
class World;
}

namespace leaf {

inline constexpr int kPlayTimeUsedUp = 1030;
// The stand-in's own store key: "<day> <seconds played that day>".
inline constexpr const char* kPlayTimeKey = prefkey::desktop_playtime.data();
// The screen shown once the day's time is spent; its button "quit" ends the game.
inline constexpr const char* kPlayTimeNoticeName = "PlayTimeNotice";

class PlayTimeRule : public engine::ComplianceCheck {
public:
    using Today = std::function<std::string()>;  // the calendar day, "2026-12-25"

    PlayTimeRule(engine::World& world, int32_t dailyMinutes, Today today = localDay)
        : world_(world), dailyMinutes_(dailyMinutes), today_(std::move(today)) {}

    void init(const engine::ComplianceConfig& config, Callback callback) override;
    void startup(const std::string& userObjectId, bool flag) override;

    static std::string localDay();
    int32_t secondsPlayedToday() const;

private:
    void report(int code, const std::string& message);
    void tell(int code, const std::string& message);
    void showUsedUp();
    // Counts one second of play and checks the limit, then waits for the next.
    void countSecond(uint64_t run);
    void storeSeconds(int32_t seconds);

    engine::World& world_;
    int32_t dailyMinutes_;
    Today today_;
    Callback callback_;
    uint64_t run_ = 0;  // a new start-up ends the counting of the one before
};

}  // namespace leaf
