// Loading the run scene's designer numbers and the checks their types cannot express.
#include "content/tuning/tuning.h"

#include <set>

#include "engine/core/resources.h"

namespace content {

std::shared_ptr<const RunTuning> loadTuning(engine::Resources& resources) {
    return resources.load<RunTuning>(kTuningAsset);
}

// Gathers every problem instead of stopping at the first, so one call reports them all; an empty
// result means none was found.
std::vector<std::string> checkTuning(const RunTuning& tuning) {
    const std::string file = engine::Resources::fileName(kTuningAsset);
    std::vector<std::string> out;
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < tuning.enemies.size(); ++i) {
        const UnitTuning& e = tuning.enemies[i];
        const std::string at = file + ": /enemies/" + std::to_string(i);
        // The insert fails only for a name already seen, so the first holder passes and each later
        // one is reported: for a, b, a the message points at /enemies/2.
        if (!names.insert(e.templateName).second)
            out.push_back(at + "/templateName: \"" + e.templateName + "\" is named twice");
        if (e.look.sprite.empty()) out.push_back(at + "/look/sprite: expected a sprite name");
    }
    const auto& apart = tuning.combat.layersApart;
    for (size_t i = 0; i < apart.size(); ++i) {
        bool layers = apart[i].size() == 2;
        // Once false, the flag stays false, so a wrong count is never undone by valid numbers: {3}
        // and {3, 32} are reported, {3, 31} passes.
        for (int32_t l : apart[i]) layers = layers && l >= 0 && l < 32;
        if (!layers)
            out.push_back(file + ": /combat/layersApart/" + std::to_string(i) +
                          ": expected a pair of layers from 0 to 31");
    }
    return out;
}

}  // namespace content
