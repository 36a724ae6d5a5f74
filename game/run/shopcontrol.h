// The travelling shop (its stall and its keeper): it walks towards the hero while the hero walks,
// stops the run and opens the shop page when it meets the hero, and resumes the run when the
// player leaves the shop.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "game/run/hero_link.h"
#include "game/run/run_control_ref.h"

namespace leaf {

class PlayerSave;

class shopcontrol : public engine::Behaviour {
private:
    HeroLink player{*this};

public:
    engine::ObjectHandle shoppage;
    engine::ObjectHandle boxpage;

private:
    engine::ObjectHandle openboxButton;
    engine::ObjectHandle openboxcloseButton;

public:
    float Speed = 0;

    shopcontrol();
    ~shopcontrol() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;

    // The shop page's leave button.
    void ShopBuyEnd();

private:
    // Copies the pages and buttons from the run controller, once.
    void bindRun();

    RunControlRef run_{*this};
    bool bound_ = false;
    engine::SceneLink<PlayerSave> runSave_;
};

}  // namespace leaf
