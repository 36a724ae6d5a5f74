// The scenery spawner: a chest carrier every ten seconds and a campfire every nine, both far to
// the right of the hero, while spawning is switched on. While the road stands still (the shop,
// the boss page, after death) the last of each kind waits where it was made and no other is
// made on top of it, so a page left open for an hour holds no more of them than one left for a
// minute.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace leaf {

class envcontrol : public engine::Behaviour {
private:
    bool Switch = true;
    float Refresh_Scarecrow_time = 0;  // seconds since the last carrier
    float Refresh_campfire_time = 0;   // seconds since the last campfire
    engine::ObjectHandle lastScarecrow_;
    engine::ObjectHandle lastCampfire_;

public:
    engine::TemplateRef Scarecrow;
    engine::TemplateRef campfire;

    void update() override;

    void start_switch() { Switch = true; }
    void stop_switch() { Switch = false; }
    bool switchedOn() const { return Switch; }
};

}  // namespace leaf
