// The run talent draw: three different talents offered at the start of a run, and the pick that
// sets the talent's rule for the rest of the run and starts the first level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/data/Item.h"
#include "game/data/run_record.h"

namespace leaf {

class playerFSM;

class rooltianfu : public engine::Behaviour {
public:
    engine::Ref<engine::UiImage> skill1_icon, skill2_icon, skill3_icon;
    engine::Ref<engine::UiText> skill1_name, skill2_name, skill3_name;
    engine::Ref<engine::UiText> skill1_index, skill2_index, skill3_index;  // descriptions
    engine::ObjectHandle Talentbox;     // the offers, hidden once one is picked
    engine::ObjectHandle UpdateButton;  // the redraw button
    engine::ObjectHandle gamecont;      // the run controller's object
    engine::Ref<engine::UiImage> TalentIcons;
    engine::Ref<engine::UiText> Talentname, Talentinfo;
    std::array<int32_t, 3> arrays{};  // the offered talent numbers, 1 to 13
    std::shared_ptr<const ItemManager> man;

    rooltianfu();
    ~rooltianfu() override;
    void start() override;

    // Draws three different talents from the run's generator and shows them.
    void updateTalent();
    // Takes offer `number` (1 to 3); any other number is ignored.
    void ChooseTalent(int32_t number);

    // The icon sprite of talent n.
    static std::string iconOf(int32_t n);

private:
    engine::SceneLink<playerFSM> hero_;
    engine::SceneLink<RunRecord> run_;
};

}  // namespace leaf
