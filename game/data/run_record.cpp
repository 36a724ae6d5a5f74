// Finding the run's record, and the game speed: the slider's factor as steps of the world and as
// a step's factor.
#include "game/data/run_record.h"

#include "engine/core/world.h"
#include "game/data/ref_as.h"
#include "game/data/scene_paths.h"

namespace leaf {

engine::Ref<RunRecord> findRunRecord(engine::World& world) {
    engine::GameObject* camera = world.find(scenepath::kRunControl);
    return camera ? refAs<RunRecord>(*camera) : engine::Ref<RunRecord>();
}

void setRunSpeed(RunRecord& run, engine::World& world, int32_t factor) {
    run.Multiplier = factor;
    world.setStepsPerFrame(factor);
}

float stepFactor(const RunRecord& run, const engine::World& world) {
    return static_cast<float>(run.Multiplier) / static_cast<float>(world.stepsPerFrame());
}

}  // namespace leaf
