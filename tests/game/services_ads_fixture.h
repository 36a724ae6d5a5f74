// The run's advert offers on the small run scene: the offers' object "RunAds" with its watch
// buttons and windows, the hub's carry-over "save", and a platform whose bridges record each
// request and complete the view at once unless told to leave it unfinished.
#pragma once

#include <memory>
#include <string>
#include <utility>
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

// A test platform's advert factory: every bridge it makes records what it was set up with and
// asked for, and a view it shows completes at once (the reward reaching the bridge's listener at
// the next message step) unless `completes` is false.
class InstantAds {
public:
    struct Made {
        engine::ObjectHandle listener;
        std::vector<std::pair<std::string, std::string>> inits;  // channel, app id
        std::vector<std::string> shows;                          // placement ids
    };

    explicit InstantAds(engine::World& world) : world_(world) {}

    void attach(engine::Platform& platform) {
        platform.makeAdBridge = [this](engine::ObjectHandle listener) {
            made.push_back(std::make_shared<Made>());
            made.back()->listener = listener;
            return std::unique_ptr<engine::AdBridge>(new Bridge(*this, made.back()));
        };
    }

    int shows() const {
        int n = 0;
        for (const auto& m : made) n += static_cast<int>(m->shows.size());
        return n;
    }

    std::vector<std::shared_ptr<Made>> made;  // in the order the bridges were asked for
    bool completes = true;

private:
    class Bridge : public engine::AdBridge {
    public:
        Bridge(InstantAds& owner, std::shared_ptr<Made> record)
            : owner_(owner), record_(std::move(record)) {}
        void Init(const std::string& channel, const std::string& appId) override {
            record_->inits.emplace_back(channel, appId);
        }
        void Show(const std::string& placementId) override {
            record_->shows.push_back(placementId);
            if (owner_.completes) owner_.world_.post(record_->listener, "OnReward");
        }

    private:
        InstantAds& owner_;
        std::shared_ptr<Made> record_;
    };

    engine::World& world_;
};

// The configuration the offers of these tests are given.
inline leaf::AdConfig testAdConfig() {
    return {"desktop", "1000001", "2000001"};
}

inline engine::ObjectHandle stubButton(engine::World& world, const char* name) {
    engine::GameObject& b = world.create(name);
    b.add<engine::UiButton>();
    return b.handle();
}

class AdWorld : public RunWorld {
public:
    explicit AdWorld(int32_t number = 0) {
        ads.attach(platform);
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
        for (leaf::RunAdOffer* o : offers()) o->config = testAdConfig();
        world.tick();  // the offers set their bridges up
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
