// Marking a landed blow with a burst.
#include "content/run/combat_spark.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

bool SparkOnEvent::message(std::string_view name) {
    if (name != event) return false;
    if (engine::GameObject* point = at.get(); point && spark)
        world().instantiate(spark, point->position());
    return false;
}

}  // namespace content
