// The scenes by name and the check of every data file the game reads.
#include "content/scenes.h"

#include <set>

#include "content/home/hub_scene.h"
#include "content/home/skin_models.h"
#include "content/home/title_scene.h"
#include "content/run/combat_animations.h"
#include "content/run/run_scene.h"
#include "content/sprite_check.h"
#include "content/store_notice_strip.h"
#include "content/tuning/tuning.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "game/data/balance.h"
#include "game/data/data_assets.h"
#include "game/home/CpetInfo.h"
#include "game/home/redemption.h"
#include "game/services/platform_config.h"

namespace content {

namespace {

// Every enemy row must name a template the run scene builds, or its waves would come up short.
void checkEnemyTemplates(engine::World& world, const RunTuning& tuning,
                         std::vector<std::string>& out) {
    std::set<std::string, std::less<>> built;
    for (const UnitTuning& e : tuning.enemies) built.insert(e.templateName);
    try {
        auto table = leaf::loadEmptyItems(world.resources());
        const std::string file = engine::Resources::fileName(leaf::kEmptyItemAsset);
        for (size_t i = 0; i < table->dataArray.size(); ++i) {
            const std::string& name = table->dataArray[i].emptyobject;
            if (!built.count(name))
                out.push_back(file + ": /dataArray/" + std::to_string(i) + "/emptyobject: \"" +
                              name + "\" has no template in tuning.json /enemies");
        }
    } catch (const engine::DataError&) {
        // Already reported by the table check.
    }
}

// The fighters' controllers, read as the run scene reads them; without a readable tuning file only
// the library's own form is checked.
void checkFighterAnimations(engine::World& world, const RunTuning* tuning,
                            std::vector<std::string>& out) {
    try {
        auto library = engine::AnimationLibrary::load(world.resources(), kAnimationsFile);
        if (tuning)
            for (auto& problem : checkAnimations(library, *tuning))
                out.push_back(std::move(problem));
    } catch (const engine::DataError& e) {
        out.push_back(e.what());
    }
}

}  // namespace

void registerScenes(engine::World& world) {
    world.registerScene(kTitleScene, withStoreNotice(buildTitleScene));
    world.registerScene(kHubScene, withStoreNotice(buildHubScene));
    world.registerScene(kRunScene, withStoreNotice(buildRunScene));
}

std::vector<std::string> checkData(engine::World& world) {
    std::vector<std::string> out = leaf::checkAllData(world.resources());
    std::shared_ptr<const RunTuning> tuning;
    try {
        tuning = loadTuning(world.resources());
        for (auto& problem : checkTuning(*tuning)) out.push_back(std::move(problem));
        checkEnemyTemplates(world, *tuning, out);
    } catch (const engine::DataError& e) {
        out.push_back(e.what());
    }
    checkFighterAnimations(world, tuning.get(), out);
    for (auto& problem : checkSprites(world)) out.push_back(std::move(problem));
    for (auto& problem : leaf::checkPetInfo(world.resources())) out.push_back(std::move(problem));
    for (auto& problem : leaf::checkBalanceFile(world.resources()))
        out.push_back(std::move(problem));
    // The hub's own files: the skin models and the redemption codes.
    auto report = [&out](auto&& load) {
        try {
            load();
        } catch (const engine::DataError& e) {
            out.push_back(e.what());
        }
    };
    report([&] { loadSkinModels(world.resources()); });
    report([] { leaf::loadRedemptionConfig(); });
    report([] { leaf::loadPlatformConfig(); });
    return out;
}

}  // namespace content
