// The boss reward page: opening the boss chest pays coins and then either more coins or one of
// the four boss pieces; continuing resets the page and lets the run go on.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/combat/hit_targets.h"
#include "game/data/WeaponsItem.h"
#include "game/data/scene_paths.h"

namespace leaf {

class Bossresult : public engine::Behaviour {
public:
    std::shared_ptr<const WeaponsItemManager> weap;
    engine::ObjectHandle Bosstext;
    engine::ObjectHandle boxpage;
    engine::ObjectHandle openButton;
    engine::ObjectHandle resulttext;
    engine::ObjectHandle object1;  // the coin card: a picture, an aura, and a line for the coins
    engine::ObjectHandle object2;  // the reward card: its picture, a line and an aura
    engine::ObjectHandle gobutton;
    // Shown when a boss piece found the inventory full and was turned into coins.
    engine::Ref<engine::UiText> fulltip;

    void start() override;

    void OpenBossBox();
    void gonext();

private:
    // Shows the picture of table row `index` on `image` and gives the card's aura the gold
    // colour.
    void dressCard(engine::GameObject* card, engine::UiImage* image, int32_t index);
    void loadTable();
    // A row of the equipment table, or null when the table is missing or short.
    const WeaponsItem* row(int32_t index) const;

    HeroRef hero_{*this};
    RunRecordRef run_{*this};
    engine::SceneLink<engine::UiImage> coinImage_{*this, object1, scenepath::kCardImage};
    engine::SceneLink<engine::UiText> coinInfo_{*this, object1, scenepath::kCardInfo};
    engine::SceneLink<engine::UiText> rewardInfo_{*this, object2, scenepath::kCardInfo};
};

}  // namespace leaf
