// Whether a fight stands still: neither the hero nor any enemy loses health for a minute.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/handle.h"

namespace engine {
class World;
}

namespace content {

// Seconds of game time without any loss of health after which a fight is a stalemate.
inline constexpr double kStalemateSeconds = 60;

// Follows one fight frame by frame. The hero's health is read every frame; the enemies' (every
// unit with a state machine, the boss too) once a second, and an enemy that is gone since the
// last look counts as a loss, since it died.
class StalemateWatch {
public:
    // A frame of a fight, after its hits: true once nothing has lost health for
    // kStalemateSeconds of step time.
    bool fighting(const engine::World& world, int64_t heroHealth, double stepSeconds);
    // A frame that is no fight (a page is open, no enemy is left): the next fight starts afresh.
    void pause();

private:
    bool enemiesLost(const engine::World& world);

    bool watching_ = false;
    double still_ = 0;      // seconds since something last lost health
    double sinceLook_ = 0;  // seconds since the enemies were last looked at
    int64_t heroHealth_ = 0;
    std::unordered_map<uint32_t, std::pair<engine::ObjectHandle, int64_t>> enemies_;  // by slot
};

}  // namespace content
