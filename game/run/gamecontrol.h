// The run controller on "Main Camera": the level loop, the enemy waves and bosses, the shop
// cadence, and the pause and navigation buttons, over the run's record (RunRecord: inventory,
// coins, talent flags, counters), which the rules that need only the record read without it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/combat/run_hooks.h"
#include "game/data/EmptyItem.h"
#include "game/data/run_record.h"

namespace leaf {

class playerFSM;

class gamecontrol : public engine::Behaviour, public RunRecord, public RunSettler {
public:
    std::vector<engine::ObjectHandle> skins;
    int32_t showshop = 0;  // 1 asks the next tick to open the shop page
    int32_t test = 0;      // 1 once a run save has been restored
    engine::Ref<engine::UiText> coinnumber;
    engine::ObjectHandle LV;
    engine::ObjectHandle menu;
    engine::ObjectHandle shoppage;
    engine::ObjectHandle boxpage;
    engine::TemplateRef shopPeople;
    engine::TemplateRef shop;
    std::shared_ptr<const emptyitemmanager> emptyitem;
    engine::Ref<engine::UiText> lv;
    bool buyend = false;

private:
    bool alreadshop = false;  // a shop stop was already made for the current level number

public:
    engine::Ref<engine::UiText> begingame;
    engine::ObjectHandle shopbugpage;
    engine::ObjectHandle openboxButton;
    engine::ObjectHandle openboxcloseButton;
    engine::ObjectHandle Bossresult;
    engine::TemplateRef Boss;
    engine::ObjectHandle deadpage;
    engine::Ref<engine::UiText> deadtext;
    engine::Ref<engine::UiText> deadnumber;
    // The enemy table names its templates; the scene supplies the template for each name.
    std::map<std::string, engine::TemplateRef, std::less<>> emptyobjects;

    void awake() override;
    void start() override;
    void update() override;

    void UpdateShop();
    void UpdateEmpty(int32_t L);
    void emptycome();

    void menuopen();
    void stopgame();
    void nextgame();
    void returnhomepage();
    void Allend();

    // The game speed and a step's share of it (setRunSpeed and stepFactor of the record).
    void setSpeed(int32_t factor);
    float stepFactor() const;

    void setskill3use() { skill3use = true; }
    void setskill5use() { skill5use = true; }

    // Reads the enemy table again; a file that cannot be read is logged and the old table kept.
    void loadEmptyItems();
    // A new run's inventory and results-page list, every array at its capacity.
    void allocateInventory();

    // Settles the run once (settleRun); the hero's death and the end-run button both come here.
    void settle() override;

    gamecontrol();
    ~gamecontrol() override;

private:
    playerFSM* hero() const { return hero_.get(); }
    void startLevel(int32_t L);
    void spawnBoss(int32_t nextLevel, int32_t D);
    void spawnWave(int32_t nextLevel, int32_t D);

    engine::SceneLink<playerFSM> hero_;
};

}  // namespace leaf
