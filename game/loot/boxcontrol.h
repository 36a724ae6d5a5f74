// The chest controller on the chest page: opens the hero's chests in batches of 10 or 100,
// resolves every chest into coins or a rolled piece, and shows the batch's results.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "engine/util/math.h"
#include "game/data/WeaponsItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/scene_paths.h"

namespace leaf {

struct RunRecord;
class playerFSM;

inline constexpr int32_t kSmallBatch = 10;
inline constexpr int32_t kLargeBatch = 100;
inline constexpr int32_t kResultCards = 10;

class boxcontrol : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> Buttons;  // hidden while a batch opens
    engine::ObjectHandle openButton;
    engine::ObjectHandle openMoreButton;
    engine::ObjectHandle opencloseButton;
    std::shared_ptr<const WeaponsItemManager> weap;
    engine::ObjectHandle box;  // the chest picture whose animator plays the opening
    std::vector<engine::ObjectHandle> weapons;  // the page's result cards
    engine::ObjectHandle openresult;            // the paged results window
    engine::ObjectHandle player;
    int32_t boxnumber = 0;  // the hero's unopened chests, refreshed every frame
    int32_t boxlv = 0;      // the chest tier, refreshed every frame
    engine::Ref<engine::UiToggle> toggle1, toggle2, toggle3, toggle4, toggle5;
    int32_t callback1 = 0, callback2 = 0, callback3 = 0, callback4 = 0, callback5 = 0;
    // The results of the batch being opened, in the order its chests were opened.
    std::vector<Weaponsinfo> weapitem;
    std::vector<engine::ObjectHandle> windsshowinfo;  // the info panels of the page's cards
    engine::ObjectHandle game;
    engine::Color White, Green, Blue, Purple, Glod;
    std::array<engine::Color, 5> colors{};
    // Where the page tells the player that a full inventory turned a piece into coins.
    engine::Ref<engine::UiText> tip;

    boxcontrol();
    ~boxcontrol() override;
    void start() override;
    void update() override;
    bool message(std::string_view name) override;

    void openbox();
    void openmorebox();
    void openboxpage();
    // Resolves one chest; `number` is its place in the batch.
    void rollweqpons(int32_t number);
    int32_t getQuality();
    void ShowOpenResult();
    void CloseOpenResult();

    // Results held in weapitem for the batch last opened.
    int32_t batchSize() const { return batchSize_; }

private:
    // The run's record on the camera `game`, kept while that camera stays.
    RunRecord* run() const;
    playerFSM* hero() const;
    // The copies the tick keeps; a click may come before this frame's tick has run.
    void refresh();
    // Steps shared by both batch sizes: the checks, hiding the controls, emptying weapitem.
    bool beginBatch();
    void rollBatch(int32_t chests);
    void finishBatch();
    bool converts(int32_t quality) const;
    void payCoins(int32_t number, int32_t amount, int32_t quality);
    void record(int32_t number, Weaponsinfo result);
    void setControlsShown(bool shown, bool allOpenControls);

    int32_t batchSize_ = 0;
    mutable engine::Ref<RunRecord> run_;
    engine::SceneLink<> heroRoot_{*this, scenepath::kHeroRoot};
    engine::SceneLink<playerFSM> hero_;
    engine::SceneLink<> camera_{*this, scenepath::kRunControl};
};

}  // namespace leaf
