// The run controller on "Main Camera": the level loop, the enemy waves and bosses, the shop
// cadence, the run's inventory, coins and talent flags, and the pause and navigation buttons.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/ui/elements.h"
#include "game/data/EmptyItem.h"
#include "game/data/Weaponsinfo.h"

namespace leaf {

class playerFSM;

class gamecontrol : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> skins;
    int32_t showshop = 0;  // 1 asks the next tick to open the shop page
    int32_t test = 0;      // 1 once a run save has been restored
    std::vector<Weaponsinfo> windsshowinfos;
    int32_t weaponsNumber = 0;
    int32_t nowempty = 0;  // enemies of the wave still alive, or 1 while a boss is pending
    // Run-talent flags (0 or 1) and the chest counters two of them enable.
    int32_t boxGod = 0;
    int32_t Guarantee = 0;
    int32_t GuaranteeBoxN = 0;
    int32_t drop = 0;
    int32_t tennext = 0;
    int32_t tenBoxN = 0;
    int32_t richT = 0;
    int32_t richTN = 0;
    int32_t Invisible = 0;
    int32_t Thorns = 0;
    int32_t Bats = 0;
    int32_t Robust = 0;
    int32_t cool = 0;
    int32_t shoperaddblood = 0;
    int32_t addmaxhp = 0;
    engine::Ref<engine::UiText> coinnumber;
    int32_t coins = 0;
    int32_t kills = 0;  // enemies and bosses felled this run, for the summary of a run
    engine::ObjectHandle LV;
    // The speed slider's factor; separate from the time scale, which only the menu changes.
    int32_t Multiplier = 1;
    engine::ObjectHandle menu;
    bool skill3use = false;
    bool skill5use = false;
    engine::ObjectHandle shoppage;
    engine::ObjectHandle boxpage;
    engine::TemplateRef shopPeople;
    engine::TemplateRef shop;
    allequipData CequipData;
    std::shared_ptr<const emptyitemmanager> emptyitem;
    engine::Ref<engine::UiText> lv;
    bool startgame = false;  // set by the run talent draw to start level 1
    bool pausegame = false;  // while set no level starts
    bool buyend = false;

private:
    bool alreadshop = false;  // a shop stop was already made for the current level number

public:
    int32_t LvNumber = 0;  // the next level to start; 0 before the run begins
    int32_t EmptyNum = 0;  // enemies of the current level still to be defeated
    engine::Ref<engine::UiText> begingame;
    engine::ObjectHandle shopbugpage;
    engine::ObjectHandle openboxButton;
    engine::ObjectHandle openboxcloseButton;
    engine::ObjectHandle Bossresult;
    engine::TemplateRef Boss;
    engine::ObjectHandle deadpage;
    engine::Ref<engine::UiText> deadtext;
    engine::Ref<engine::UiText> deadnumber;
    // Set once the run has been settled: the end-run button and the hero's death may both come,
    // and only the first pays.
    bool settled = false;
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

    // The game speed: sets Multiplier and runs as many steps of the rules a frame, each step one
    // frame at speed 1, so that a faster game plays the same steps (and the same fight) sooner.
    void setSpeed(int32_t factor);
    // The factor a step applies to movement, animation and regeneration: the part of Multiplier
    // the world's extra steps do not already run, so 1 once setSpeed has set both.
    float stepFactor() const;

    void setskill3use() { skill3use = true; }
    void setskill5use() { skill5use = true; }

    // Reads the enemy table again; a file that cannot be read is logged and the old table kept.
    void loadEmptyItems();
    // A new run's inventory and results-page list, every array at its capacity.
    void allocateInventory();

private:
    playerFSM* hero();
    void startLevel(int32_t L);
    void spawnBoss(int32_t N, int32_t D);
    void spawnWave(int32_t N, int32_t D);

    engine::Ref<playerFSM> hero_;
};

}  // namespace leaf
