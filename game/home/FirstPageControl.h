// The hub controller on the hub's canvas (scenepath::kHubControl): the gold-leaf balance shown, the
// difficulty chosen for the next run, the continue button, and the two ways into a run, which fill
// the carry-over "save".
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"

namespace leaf {

class FirstPageControl : public engine::Behaviour {
public:
    int32_t gg = 0;                         // 1 while the one-time advert bonus is being watched
    engine::ObjectHandle petscontrol;       // the pets page
    engine::Ref<engine::UiText> gold_leaf;  // shows the gold-leaf balance of the wallet
    engine::ObjectHandle POBJ;              // the preview character, whose outfit a new run wears
    std::array<engine::ObjectHandle, prefkey::kSkinCount> skins;  // element s - 1 for skin s
    engine::ObjectHandle nextgamebutton;                          // the continue button
    int32_t trobule = 1;  // the difficulty stored as "trouble" when a new run starts

    void start() override;
    void update() override;

    void startnewgame();
    void nextgame();
    // Shows the continue button exactly while the stored run can be continued.
    void judgenextgame();
    void setTrobule(int32_t number) { trobule = number; }
    void choosepets(int32_t number);
    void returnhomepage();
};

}  // namespace leaf
