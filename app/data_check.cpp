// What --check-data looks at.
#include "app/data_check.h"

#include <rapidjson/document.h>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <set>

#include "app/scenes.h"
#include "content/scenes.h"
#include "engine/animation/animation_library.h"
#include "engine/audio/audio_check.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/json/document.h"
#include "engine/render/sprite_references.h"
#include "frontend/font_file.h"
#include "frontend/font_locator.h"
#include "frontend/frontend_error.h"
#include "frontend/sdl_handles.h"
#include "frontend/sdl_session.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Members of data asset rows that hold a sprite name, or a list of them.
bool namesSprite(std::string_view member) {
    // The match is exact and ignores where in the document the member stands. walkJson collects
    // names through this test alone, so a new member that holds sprites has to be added here to be
    // checked.
    return member == "icon" || member == "itempicture" || member == "skills";
}

// The parser bounds the nesting of a document, and so the depth of this walk.
void walkJson(const rapidjson::Value& v, const std::string& pointer,
              std::vector<engine::SpriteReference>& out) {
    // Numbers, strings, booleans and nulls match neither branch and end the walk. The pointer
    // grows by one step a level: {"rows":[{"icon":"sword"}]} adds "sword" at /rows/0/icon.
    if (v.IsObject()) {
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            std::string name(it->name.GetString(), it->name.GetStringLength());
            std::string at = pointer + "/" + name;
            // An empty name counts as no sprite: it falls to the last branch, where walkJson does
            // nothing with a string.
            if (namesSprite(name) && it->value.IsString() && it->value.GetStringLength()) {
                out.push_back({it->value.GetString(), at});
            } else if (namesSprite(name) && it->value.IsArray()) {
                // Entries that are empty or not strings are passed over, but the index still
                // counts them: ["a", "", "b"] adds /0 and /2, the places a reader finds in the
                // file.
                for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) {
                    const rapidjson::Value& e = it->value[i];
                    if (e.IsString() && e.GetStringLength())
                        out.push_back({e.GetString(), at + "/" + std::to_string(i)});
                }
            } else {
                // Also takes a sprite member that holds an object, whose own members are then
                // searched in the same way.
                walkJson(it->value, at, out);
            }
        }
    } else if (v.IsArray()) {
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i)
            walkJson(v[i], pointer + "/" + std::to_string(i), out);
    }
}

// Each file is handled by itself: one that cannot be read or parsed is left behind and the next is
// still checked, so one run reports on as many files as it can.
void checkDataAssets(const engine::Resources& res, const engine::SpriteCatalogue& sprites,
                     std::vector<std::string>& out) {
    fs::path dir = res.root() / "DataAssets";
    // With the error_code forms the walk does not throw: a folder that cannot be opened sets ec,
    // and the loop ends with no files listed.
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // The order of a directory walk is unspecified; sorting gives the messages the same order on
    // every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        // The path from the assets root, with forward slashes on every platform, serves both as
        // the resource name to read and as the file name in the messages.
        std::string rel = fs::relative(f, res.root(), ec).generic_string();
        rapidjson::Document doc;
        try {
            std::string text = res.readText(rel);
            // A text that does not parse is named by content's own check.
            if (engine::json::tryParseDocument(doc, text)) continue;
        } catch (const engine::DataError& e) {
            out.push_back(e.what());
            continue;
        }
        std::vector<engine::SpriteReference> refs;
        walkJson(doc, "", refs);
        for (auto& m : engine::missingSprites(refs, sprites, rel)) out.push_back(std::move(m));
    }
}

void checkAnimations(const engine::Resources& res, const engine::SpriteCatalogue& sprites,
                     std::vector<std::string>& out) {
    // The animation file is optional, so its absence is not an error.
    if (!fs::exists(res.root() / "animations.json")) return;
    try {
        // A load that throws gives one message, and no frame names are checked then.
        auto lib = engine::AnimationLibrary::load(res);
        // Each frame is noted with its place in the file: the second frame of state "run" in
        // controller "hero" is at /controllers/hero/states/run/frames/1.
        std::vector<engine::SpriteReference> refs;
        for (const auto& [name, ctrl] : lib.controllers())
            for (const auto& [state, clip] : ctrl.states)
                for (size_t i = 0; i < clip.frames.size(); ++i)
                    refs.push_back({clip.frames[i], "/controllers/" + name + "/states/" + state +
                                                        "/frames/" + std::to_string(i)});
        for (auto& m : engine::missingSprites(refs, sprites, "animations.json"))
            out.push_back(std::move(m));
    } catch (const engine::DataError& e) {
        out.push_back(e.what());
    }
}

// Builds every scene in a world of its own and looks at what its objects show and play.
void checkScenes(const engine::SpriteCatalogue& sprites, std::vector<std::string>& out) {
    // This world only supplies the scene names; none is loaded in it.
    engine::World probe;
    content::registerScenes(probe);
    for (const std::string& scene : availableScenes(probe).names) {
        engine::World world;
        content::registerScenes(world);
        try {
            // Any standard exception becomes a message here, so a scene that fails to build does
            // not keep the later ones from being checked.
            world.loadSceneNow(scene);
        } catch (const std::exception& e) {
            out.push_back("scene " + scene + " cannot be built: " + e.what());
            continue;
        }
        std::vector<engine::SpriteReference> refs;
        world.forEachObject([&](engine::GameObject& o) {
            // Only objects without a parent are handed to spritesUsedBy; a child is not looked at
            // separately.
            if (o.parent()) return;
            for (auto& r : engine::spritesUsedBy(o)) refs.push_back(std::move(r));
        });
        for (auto& m : engine::missingSprites(refs, sprites, "scene " + scene))
            out.push_back(std::move(m));
        for (auto& m : engine::checkAudioClips(world, "scene " + scene))
            out.push_back(std::move(m));
    }
}

void checkTextFont(const std::string& fontSetting, std::vector<std::string>& out) {
    // Declared first, the session is destroyed last, after the font is closed, as SDL_ttf needs.
    // It also stands outside the try, so a failure to start it goes to the handler in
    // checkAllData.
    frontend::SdlSession session(0);
    try {
        const frontend::FontFile text(frontend::findTextFont(fontSetting));
        frontend::FontPtr f = text.open(24);
        if (!f)
            out.push_back("cannot open the font " + text.path().string() + ": " + TTF_GetError());
    } catch (const frontend::FrontendError& e) {
        out.push_back(e.what());
    }
}

}  // namespace

// Errors do not throw here; they travel with the catalogue, and the caller decides whether to
// stop.
LoadedSprites loadSprites(const fs::path& assetsRoot) {
    LoadedSprites s;
    s.errors = s.catalogue.load(assetsRoot);
    return s;
}

std::vector<std::string> checkAllData(const std::string& fontSetting) {
    engine::World world;
    content::registerScenes(world);
    std::vector<std::string> all = content::checkData(world);
    // The catalogue is loaded once, and the three sprite checks below share it. Its own errors go
    // in ahead of the names they may leave missing.
    LoadedSprites sprites = loadSprites(world.resources().root());
    all.insert(all.end(), sprites.errors.begin(), sprites.errors.end());
    checkDataAssets(world.resources(), sprites.catalogue, all);
    checkAnimations(world.resources(), sprites.catalogue, all);
    checkScenes(sprites.catalogue, all);
    try {
        checkTextFont(fontSetting, all);
    } catch (const frontend::FrontendError& e) {
        all.push_back(e.what());
    }
    // Two checks may find the same fault; it is told once.
    std::vector<std::string> unique;
    // The set only remembers what was told; the vector keeps the order of finding. insert copies
    // the text, so moving it afterwards leaves the set intact.
    std::set<std::string> seen;
    for (auto& e : all)
        if (seen.insert(e).second) unique.push_back(std::move(e));
    return unique;
}

}  // namespace app
