// Paths asked for every frame, looked up once and then followed by their objects' handles.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

class World;

// Answers as World::find does, for code that asks the same paths every frame (a player scanning
// the pages). A path whose first name belongs to one root object alone (to one object, for a plain
// name) is looked up once, shown or hidden, and kept by its object's handle: while that object
// lives the path answers it when it is shown and nothing when it is hidden, so a second object
// made later at the same path is not seen until the first is destroyed. A path shared by several
// roots, or one not there yet, is looked up on every ask.
class PathCache {
public:
    explicit PathCache(const World& world) : world_(&world) {}

    // The kept path's way is inline, since a player asks a dozen paths a frame; the first look
    // and the paths that cannot be kept go out of line.
    GameObject* find(std::string_view path) {
        Kept& k = kept(path);
        if (GameObject* o = k.object.get()) return o->activeInHierarchy() ? o : nullptr;
        return locate(k, path);
    }

private:
    struct Kept {
        std::string path;
        ObjectHandle object;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Paths asked for by the same characters (a constant, a string kept by the caller) are found
    // by their address and length without hashing the text; the text is still compared. Each
    // address has two places side by side in a small table: a new path takes the first and moves
    // the one there to the second, so two paths a frame asks that share a place both stay.
    struct Recent {
        const char* data = nullptr;
        size_t size = 0;
        Kept* kept = nullptr;
        bool holds(std::string_view path) const {
            return kept && data == path.data() && size == path.size() &&
                   std::memcmp(kept->path.data(), path.data(), path.size()) == 0;
        }
    };
    static constexpr size_t kRecentBits = 8;
    std::array<Recent, (size_t{1} << kRecentBits) + 1> recent_{};

    Kept& kept(std::string_view path) {
        // The address's bits mixed by a multiplication, its top bits naming the place.
        const uint64_t address = reinterpret_cast<uintptr_t>(path.data());
        Recent* r = &recent_[(address * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits)];
        if (r[0].holds(path)) return *r[0].kept;
        if (r[1].holds(path)) return *r[1].kept;
        return keep(path, r);
    }
    Kept& keep(std::string_view path, Recent* places);
    GameObject* locate(Kept& k, std::string_view path);

    const World* world_;
    std::unordered_map<std::string, Kept, Hash, std::equal_to<>> byText_;
};

}  // namespace engine
