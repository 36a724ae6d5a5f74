// The pictures the game shows in sets: every piece of equipment, skill, run talent, pet and wheel
// prize has a picture of the set's size, no two members of a set look alike, the sets draw with
// the shared palette only, and every frame of a fighter's clip is the size of its others.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/util/file_text.h"
#include "game/data/data_assets.h"
#include "game/home/CpetInfo.h"
#include "game/skills/rooltianfu.h"

namespace {

namespace fs = std::filesystem;

class SpriteSets : public ::testing::Test {
protected:
    SpriteSets() { errors = catalogue.load(resources.root()); }

    // The names of a set, each with where the game takes it from, for the failure messages.
    struct Set {
        const char* what;
        int size;
        std::vector<std::string> names;
    };

    std::vector<Set> sets() {
        Set equipment{"equipment", 16, {}}, skills{"skills", 16, {}},
            talents{"run talents", 16, {}}, pets{"pets", 24, {}}, prizes{"wheel prizes", 16, {}};
        for (const auto& row : leaf::loadWeaponsItems(resources)->dataArray)
            equipment.names.push_back(row.icon);
        for (const auto& skill : leaf::loadSkills(resources)->dataArray)
            skills.names.push_back(skill.itempicture);
        for (int n = 1; n <= leaf::kTalentCount; ++n)
            talents.names.push_back(leaf::rooltianfu::iconOf(n));
        for (const auto& pet : leaf::loadPetInfo(resources)->pets) pets.names.push_back(pet.icon);
        prizes.names = {"gold_leaf", "pet_stone", "refine_stone", "skin_shard"};
        return {equipment, skills, talents, pets, prizes};
    }

    engine::Resources resources{LEAFROAD_SOURCE_ASSETS};
    engine::SpriteCatalogue catalogue;
    std::vector<std::string> errors;
};

TEST_F(SpriteSets, EveryMemberHasAPictureOfTheSetsSizeUnlikeTheOthers) {
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const Set& set : sets()) {
        SCOPED_TRACE(set.what);
        std::map<std::vector<uint32_t>, std::string> seen;
        for (const std::string& name : set.names) {
            const engine::SpriteDef* def = catalogue.find(name);
            ASSERT_NE(def, nullptr) << name;
            EXPECT_EQ(def->width, set.size) << name;
            EXPECT_EQ(def->height, set.size) << name;
            auto [it, fresh] = seen.emplace(def->pixels.rgba, name);
            EXPECT_TRUE(fresh) << name << " looks just like " << it->second;
        }
        EXPECT_EQ(seen.size(), set.names.size());
    }
}

TEST_F(SpriteSets, PicturesInTheSetFoldersUseTheSharedPaletteOnly) {
    ASSERT_TRUE(errors.empty()) << errors.front();
    const engine::PixelArt palette = engine::parsePixelArt(
        engine::readFileText(resources.root() / "sprites/palette.txt"), "sprites/palette.txt");
    const std::set<uint32_t> shared(palette.rgba.begin(), palette.rgba.end());
    int checked = 0;
    for (const auto& [name, def] : catalogue.all()) {
        // Files directly in sprites/ (the hero's layers, the fighters, frames and bars) keep the
        // palettes they were drawn with; the set folders share one.
        if (fs::path(def.file).parent_path() == "sprites") continue;
        ++checked;
        for (uint32_t colour : def.pixels.rgba)
            if (colour != 0) {
                ASSERT_TRUE(shared.count(colour))
                    << name << " (" << def.file << ") draws with a colour outside the palette";
            }
    }
    EXPECT_GT(checked, 100);
}

// A fighter's body keeps its size from state to state, so it does not jump when its clip changes.
TEST_F(SpriteSets, AControllersFramesShareOneSize) {
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto library = engine::AnimationLibrary::load(resources);
    for (const auto& [controller, c] : library.controllers()) {
        const engine::SpriteDef* first = nullptr;
        for (const auto& [state, clip] : c.states)
            for (size_t i = 0; i < clip.frames.size(); ++i) {
                const std::string where = controller + "/" + state + ": " + clip.frames[i];
                const engine::SpriteDef* def = catalogue.find(clip.frames[i]);
                ASSERT_NE(def, nullptr) << where;
                // The last frame of a death is the skull the fighter leaves, not its body.
                const bool leftBehind = state.find("death") != std::string::npos && i > 0 &&
                                        i + 1 == clip.frames.size();
                if (leftBehind) continue;
                if (!first) first = def;
                EXPECT_EQ(def->width, first->width) << where;
                EXPECT_EQ(def->height, first->height) << where;
            }
    }
}

}  // namespace
