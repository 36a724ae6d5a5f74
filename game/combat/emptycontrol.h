// The battle-mode goblin: a stationary enemy that attacks every two seconds while the scenery is
// stopped for it, shows the hits it takes, and on its death leaves a chest and ends battle mode.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"

namespace engine {
class Animator;
}

namespace leaf {

class BattleArea;

class emptycontrol : public engine::Behaviour {
private:
    engine::ObjectHandle inattackmode;
    engine::Ref<BattleArea> envcontrol;  // the battle-mode area
    float attacktime = 0;

public:
    engine::TemplateRef box;

private:
    int32_t bloos = 1000;
    engine::Ref<engine::Animator> anim;

public:
    engine::TemplateRef floatpoint;

    emptycontrol();
    ~emptycontrol() override;

    void start() override;
    void update() override;
    // Reached by animation events and designer bindings: "DeadDestroy".
    bool message(std::string_view name) override;

    void Takedamage(int damage);
    void DeadDestroy();

    int32_t health() const { return bloos; }

private:
    engine::SceneLink<BattleArea> area_;
};

}  // namespace leaf
