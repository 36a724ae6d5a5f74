// The run's advert offers on the small run scene: the offers' object "RunAds" with its watch
// buttons and windows, the hub's carry-over "save", and a bridge that records each request and
// completes the view at once unless told to leave it unfinished.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/ad_bridge.h"
#include "engine/platform/platform.h"
#include "engine/ui/elements.h"
#include "game/services/adsWindows.h"
#include "game/services/deadads.h"
#include "game/services/playad.h"
#include "game/services/saveads.h"
#include "game/skills/rooltianfu.h"
#include "tests/game/run_world.h"

namespace leafroad_test {

class InstantAds : public engine::AdBridge {
public:
    explicit InstantAds(engine::World& world) : world_(world) {}
    void init(const std::string& appId) override { inits.push_back(appId); }
    void show(engine::ObjectHandle listener) override {
        ++shows;
        if (completes) world_.post(listener, "OnReward");
    }

    std::vector<std::string> inits;
    int shows = 0;
    bool completes = true;

private:
    engine::World& world_;
};

inline engine::ObjectHandle stubButton(engine::World& world, const char* name) {
    engine::GameObject& b = world.create(name);
    b.add<engine::UiButton>();
    return b.handle();
}

class AdWorld : public RunWorld {
public:
    explicit AdWorld(int32_t number = 0) {
        platform.ads = &ads;
        world.setPlatform(&platform);
        world.registerScene("homepage", [](engine::World&) {});
        load();
        carried = &carry(number);
        carried->startgame = 1;

        engine::GameObject& obj = world.create(leaf::kRunAdsObject);
        reward = &obj.add<leaf::playad>();
        coinsOffer = &obj.add<leaf::adsWindows>();
        continueOffer = &obj.add<leaf::saveads>();
        deathOffer = &obj.add<leaf::deadads>();
        talents = &world.create("talents").add<leaf::rooltianfu>();
        reward->tianfu = talents->gameObject().handle();
        reward->initbtn = stubButton(world, "redraw");
        coinsOffer->initbtn = stubButton(world, "coinsWatch");
        coinsOffer->noAds = stubButton(world, "coinsClose");
        coinsOffer->AdsWindows = stubPage(world, "coinsWindow", true);
        continueOffer->initbtn = stubButton(world, "continueWatch");
        continueOffer->noAds = stubButton(world, "continueDecline");
        continueOffer->AdsWindows = stubPage(world, "adv", true);
        deathOffer->initbtn = stubButton(world, "deathWatch");
        for (leaf::RunAdOffer* o : offers()) o->appId = "1000001";
        world.tick();  // the offers set the bridge up
        // Every offer is answered while something holds the level loop, so the level number the
        // reward reads is the one the test set.
        run().pausegame = true;
        hero().parameter.lv = 5;
    }

    std::vector<leaf::RunAdOffer*> offers() {
        return {reward, coinsOffer, continueOffer, deathOffer};
    }

    // Presses a button and lets the frame deliver the bridge's answer.
    void press(engine::ObjectHandle button) {
        button->get<engine::UiButton>()->click();
        world.tick();
    }

    InstantAds ads{world};
    engine::Platform platform;
    leaf::save* carried = nullptr;
    leaf::playad* reward = nullptr;
    leaf::adsWindows* coinsOffer = nullptr;
    leaf::saveads* continueOffer = nullptr;
    leaf::deadads* deathOffer = nullptr;
    leaf::rooltianfu* talents = nullptr;
};

}  // namespace leafroad_test
