// The battle-mode area on "inattackare": keeps one goblin on the road and switches the
// scenery into battle mode while an enemy is inside it.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "game/combat/run_hooks.h"

namespace leaf {

class runcontrol : public engine::Behaviour, public BattleArea {
private:
    bool stopenv = false;
    bool battlemode = false;
    bool BossBattle = false;  // never set
    int32_t Level = 0;        // not read

public:
    engine::TemplateRef Goblin;
    engine::ObjectHandle ground;
    engine::ObjectHandle floor;
    engine::ObjectHandle player;
    engine::ObjectHandle env;

    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;

    void inattackmode(engine::GameObject& other);
    void endattackmode() override;
    void RefreshEmpty();
    bool GetBattlemode() const { return battlemode; }
    bool Getstopenv() const override { return stopenv; }
};

}  // namespace leaf
