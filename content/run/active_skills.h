// The looks of the active skills started from the battle screen's buttons, and the particle
// reach that lets the first skill's burst strike what it covers.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace content {

// Reports a particle contact to the object's own behaviours for every collider on `mask` that
// comes within `radius` of it, once per object: the stand-in for particles touching colliders.
class ParticleReach : public engine::Behaviour {
public:
    float radius = 1;
    engine::LayerMask mask = 0;

    void update() override;

private:
    std::vector<engine::ObjectHandle> reached_;
};

struct ActiveSkillLooks {
    engine::TemplateRef skill1;  // a burst of flame whose particles strike an enemy
    engine::TemplateRef skill2;  // the healing glow on the hero
    engine::TemplateRef skill4;  // the rage on the hero while its attack is raised
    engine::TemplateRef skill5;  // the frost over the road
};

// `enemies` is the layer mask the burst's particles strike.
ActiveSkillLooks activeSkillLooks(engine::LayerMask enemies);

}  // namespace content
