// What the built-in player does in the hub after the talents: the lucky wheel, the pets and the
// skins, pressed by the names of their pages' buttons.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace content {

// One visit's errands, in this order, each by its own rule:
// - the lucky wheel: it spins only once every talent it buys is at its cap, since until then
//   every leaf has a talent level to save for; it then spins while its leaves pay a spin,
//   waiting out each spin, and leaves the wheel;
// - the pets: it buys, one at a time, the dearest pet its pet stones pay for (paging the grid to
//   its card), takes along the owned pet with the highest score (leaf::petScore), and on
//   the cultivation page, stepped to that pet, advances it while its refine stones pay the grade
//   level, and refines it once with a stone left over when the pet has no skill;
// - the skins: it exchanges ten shards for skin 5 while that skin is not owned, and wears the
//   owned skin whose bonuses weigh the most (attack once, defence twice, health a fifth, each
//   point of reflection ten times, as it weighs equipment), paging to its card.
// An errand with nothing to do is passed over without opening its page; a page's message is
// closed with its button before anything else.
class HubErrands {
public:
    enum class Kind { Press, Wait, Done };
    struct Step {
        Kind kind = Kind::Done;
        std::string path;  // for Press: a path World::find takes
    };

    // The next step of the visit; asking again without a press gives the same answer.
    Step next(engine::World& world);
    // Tells that `path`, an answer of next, was pressed.
    void pressed(const std::string& path);
    // Forgets the visit, for the next time the hub is shown.
    void reset() { *this = HubErrands(); }

private:
    enum class Errand { Wheel, Pets, Cultivation, Skins, Done };
    Step wheel(engine::World& world);
    Step pets(engine::World& world);
    Step cultivation(engine::World& world);
    Step skins(engine::World& world);
    // Leaves the page at `page` by its back button, or goes on to the next errand when it is
    // closed.
    Step leave(engine::World& world, const char* page, Errand then);

    Errand errand_ = Errand::Wheel;
    bool refined_ = false;  // the one refine of this visit is made
};

}  // namespace content
