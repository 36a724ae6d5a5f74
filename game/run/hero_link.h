// The hero as the roadside things see it: the object "3", where it stands, and the machine on
// its body whose move flag says whether the world is moving.
#pragma once

#include "engine/core/scene_link.h"
#include "game/data/scene_paths.h"

namespace leaf {

class playerFSM;

// Linked when its owner is made (the roadside things are made after the hero), so a contact that
// comes before the owner's first frame already finds the hero.
class HeroLink {
public:
    explicit HeroLink(engine::Behaviour& owner);
    ~HeroLink();

    engine::GameObject* object() const { return object_.get(); }
    playerFSM* machine() const;
    // The hero's move flag; false while there is no hero.
    bool walking() const;
    void setWalking(bool move);

private:
    engine::SceneLink<> object_;
    engine::SceneLink<playerFSM> machine_;
};

}  // namespace leaf
