// What the built-in player buys in the hub between runs with the gold leaves it has settled: the
// permanent talents of the hub's talent page, pressed by the names of the page's buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace content {

// One visit's purchases, pressed by the names of the talent page's buttons
// (content/home/talent_upgrade_page.h). The player buys one level of each talent in turn, in
// `order`, and
// drops a talent from the turn once a press on it leaves the balance as it was (too dear, or at
// its cap); when none is left it goes back to the hub. A hub without the talent page has nothing
// to buy.
class HubPurchases {
public:
    // Talent numbers in the order they are bought. The fame talent changes nothing in a run, so
    // it is left out.
    std::array<int32_t, 8> order{1, 2, 3, 4, 5, 6, 7, 8};

    // The next button to press (a path World::find takes), or nothing when the visit's buying
    // is over and the run may start. Asking again without a press gives the same answer.
    std::optional<std::string> next(engine::World& world);
    // Tells that `path`, an answer of next, was pressed.
    void pressed(engine::World& world, const std::string& path);
    // Forgets the visit, for the next time the hub is shown.
    void reset() {
        turn_ = 0;
        dropped_ = {};
        done_ = false;
        pressing_ = 0;
        bought_ = {};
    }
    // The levels bought on this visit, "talent N ×K" joined by "; " in talent order; empty when
    // nothing was.
    std::string bought() const;

private:
    size_t turn_ = 0;  // the index in `order` of the talent to buy next
    std::array<bool, 8> dropped_{};
    bool done_ = false;
    int32_t pressing_ = 0;  // the talent of the last answer
    int64_t leavesBefore_ = 0;
    std::array<int32_t, 9> bought_{};  // levels bought this visit, by talent number - 1
};

}  // namespace content
