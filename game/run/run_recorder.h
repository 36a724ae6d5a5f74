// Remembers the run being played, from its first step to its end: what it started from, every
// click, and how it ended, stored with the settlement in the same commit (game/data/run_history.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/scene_link.h"
#include "game/data/run_history.h"

namespace leaf {

class gamecontrol;
class playerFSM;

// A run being played again from its record: the recorder starts the run's generator where the
// recorded run's stood and tells the replay the step the run began at.
class ReplayedRun : public engine::Behaviour {
public:
    RunHistoryRecord replayed;
    virtual void runBegins(uint64_t firstStep) = 0;
};

class RunRecorder : public engine::Behaviour {
public:
    RunHistoryRecord record;

    RunRecorder();
    ~RunRecorder() override;
    // Takes what the run starts from; built first in the run scene, so the generator's position
    // is the one before any of the scene's draws.
    void awake() override;
    // Leaving the run scene unsettled (to the title, or a closed game) records it as closed.
    void start() override;
    void onDestroy() override;
    void update() override;

    // A click of the player's, before the step after this one.
    void press(float x, float y);
    // Completes the record with the run's result and stores it; within the settlement's action.
    void settle(gamecontrol& run, int32_t leaves);
    // Stores the run as closed mid-run, when it has not been settled; nothing otherwise.
    void close();

    bool finished() const { return finished_; }

private:
    void keepOpen();
    void noteSpeed();
    void takeResult(const gamecontrol& run);
    void finish(RunEnding how);

    static constexpr uint64_t kKeepEvery = 60;
    engine::Ref<gamecontrol> run_;
    engine::Ref<playerFSM> hero_;
    engine::SceneLink<gamecontrol> runLink_;
    engine::SceneLink<playerFSM> heroLink_;
    uint64_t firstStep_ = 0;
    double startTime_ = 0;
    // What the open run's pieces in the store hold so far.
    struct Kept {
        int64_t pieces = 0;
        size_t presses = 0;
        size_t speeds = 0;
        int32_t level = 0;
        uint64_t at = 0;  // the frame of the last keep
    } kept_;
    bool finished_ = false;
    bool replaying_ = false;
};

// Records a run left open by a game that ended without closing it (a kill, a crash): it is
// stored as closed, from what was committed of it, in one action with the removal of its
// pieces. Nothing when no run was left open. Called as the game's store opens and as a run
// begins.
void recordLeftOpenRun(engine::PreferenceStore& store);

// The recorder of the run being played, or null.
RunRecorder* runRecorder(engine::World& world);

}  // namespace leaf
