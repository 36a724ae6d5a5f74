// What the fight asks of the run around it: the run's own actions, as interfaces the run's
// behaviours implement, so that the fight needs no header of the run.
#pragma once

namespace leaf {

// The end of the run, which the hero's death starts; the run controller implements it.
class RunSettler {
public:
    // Settles the run once: pays the leaves, shows the settlement page, deletes the run save.
    virtual void settle() = 0;

protected:
    ~RunSettler() = default;
};

// The battle-mode area on "inattackare" as its goblin sees it; runcontrol implements it.
class BattleArea {
public:
    // Whether the scenery is stopped for the goblin to fight.
    virtual bool Getstopenv() const = 0;
    // Called by the goblin when it is removed after dying.
    virtual void endattackmode() = 0;

protected:
    ~BattleArea() = default;
};

}  // namespace leaf
