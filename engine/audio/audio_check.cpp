// Walking a world's audio sources and reading the header of each clip they name.
#include "engine/audio/audio_check.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"

namespace engine {

namespace {

// Climbs from the object to its root and puts each ancestor's name in front, so an object "music"
// under "level" reads "level/music" and objects of the same name can be told apart in a message.
std::string pathOf(const GameObject& obj) {
    std::string path = obj.name();
    for (const GameObject* p = obj.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> checkAudioClips(World& world, const std::string& source) {
    std::vector<std::string> out;
    std::set<std::string> told;
    world.forEachObject([&](GameObject& obj) {
        obj.forEachComponent([&](Component& c) {
            auto* s = dynamic_cast<AudioSource*>(&c);
            // The set holds clip names, not sources: a clip shared by ten sources is read once and
            // reported at most once, under the first object visited.
            if (!s || !told.insert(s->clip).second) return;
            std::string where = source + ": " + pathOf(obj) + ": AudioSource clip \"" + s->clip;
            if (s->clip.empty()) {
                out.push_back(where + "\" is empty; name a file under assets/ without .wav");
                return;
            }
            // Catching inside the walk turns one bad clip into one message and lets the remaining
            // sources be checked.
            try {
                readClip(world.resources(), s->clip);
            } catch (const DataError& e) {
                out.push_back(where + "\": " + e.what());
            }
        });
    });
    return out;
}

}  // namespace engine
