// Paths asked for every frame, looked up once and then followed by their objects' handles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

    GameObject* find(std::string_view path);

private:
    struct Kept {
        std::string path;
        ObjectHandle object;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Kept& kept(std::string_view path);

    const World* world_;
    std::unordered_map<std::string, Kept, Hash, std::equal_to<>> byText_;
    // Paths asked for by the same characters (a constant, a string kept by the caller) are found
    // by their address and length without hashing the text; the text is still compared. Each
    // address has one place in a small table, and a newer path at that place replaces the older.
    struct Recent {
        const char* data = nullptr;
        Kept* kept = nullptr;
    };
    static constexpr size_t kRecent = 128;
    std::array<Recent, kRecent> recent_{};
};

}  // namespace engine
