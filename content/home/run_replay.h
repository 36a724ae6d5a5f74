// Playing a remembered run again in the real run scene, from its record: a store of its own holds
// what the run started from, the hub's own button begins it, and its clicks are given again before
// the steps they came before, so the run takes the very same steps. A bar over the run shows how
// far the replay is, with its speed (X1 to X5), a pause and 退出.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "game/run/run_recorder.h"

namespace engine {
class MemoryStore;
class PreferenceStore;
class World;
}  // namespace engine

namespace leaf {
class gamecontrol;
}

namespace content {

inline constexpr const char* kReplayBarPath = "Canvas/replaybar";
inline constexpr const char* kReplaySpeedPath = "Canvas/replaybar/speed";
inline constexpr const char* kReplayPausePath = "Canvas/replaybar/pause";
inline constexpr const char* kReplayQuitPath = "Canvas/replaybar/quit";

class RunReplay : public leaf::ReplayedRun {
public:
    void update() override;
    void runBegins(uint64_t firstStep) override;

    // Called before each step: begins the run from the hub, then gives each click at its step.
    void beforeStep();

    // The replay has taken every step of the recorded run.
    bool done() const { return done_; }
    // Steps of the run played so far.
    uint64_t played() const;
    int speed() const { return speed_; }
    bool paused() const { return paused_; }
    void setSpeed(int speed);
    void setPaused(bool paused);

private:
    void buildBar();
    void quit();

    std::shared_ptr<engine::PreferenceStore> restore_;  // the player's store, from the hub
    std::string beginPath_;
    bool begun_ = false;
    bool clickedBegin_ = false;
    uint64_t loadsAtStart_ = 0;
    uint64_t firstStep_ = 0;
    size_t next_ = 0;
    size_t nextSpeed_ = 0;
    bool done_ = false;
    int speed_ = 1;
    bool paused_ = false;
    engine::ObjectHandle bar_, fill_, speedLabel_, pauseLabel_;
    engine::Ref<leaf::gamecontrol> run_;

    friend RunReplay& startReplay(engine::World&, leaf::RunHistoryRecord, const std::string&);
    friend void playReplayFromHub(engine::World&, const leaf::RunHistoryRecord&,
                                  const std::string&);
};

// Gives `world` a store of its own in memory with what the run started from (and the run save a
// continued run began from), and a replay kept across scene loads; then load the hub
// (kHubScene). `world` is a fresh world, not yet on a scene.
RunReplay& startReplay(engine::World& world, leaf::RunHistoryRecord record,
                       const std::string& runSave);

// The same from the hub's page of runs: the world's own store is put aside while the replay plays
// in its own, and 退出 brings it back and returns to the hub.
void playReplayFromHub(engine::World& world, const leaf::RunHistoryRecord& record,
                       const std::string& runSave);

// The replay of `world`, or null.
RunReplay* runReplay(engine::World& world);

}  // namespace content
