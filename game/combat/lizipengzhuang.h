// A damaging particle effect: the first enemy its particles touch takes 10 skill damage, and
// the effect is spent.
#pragma once

#include "engine/core/component.h"

namespace leaf {

class lizipengzhuang : public engine::Behaviour {
public:
    void onParticleCollision(engine::GameObject& other) override;
};

}  // namespace leaf
