// What each fighter's controller must hold, and the check of the library against it.
#include "content/run/combat_animations.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "content/run/combat_hitbox.h"
#include "engine/json/data_error.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"

namespace content {

namespace {

// An empty `events` list asks only that the state exists. The list refers to an array that lives
// as long as the call expression it is written in, so a NeededState must not be kept after
// `require` returns.
struct NeededState {
    std::string_view state;
    std::initializer_list<std::string_view> events;
};

// The pointer and the detail stay separate because checkAnimations joins them into one line, while
// requireAnimations passes them to DataError as two arguments.
struct Problem {
    std::string pointer;  // in animations.json
    std::string detail;
};

constexpr std::string_view kArrowEvent = "arrowAttack";
constexpr std::string_view kBirdEvent = "attack";

// Collects problems instead of stopping at the first, so one run covers every fighter. It holds
// references only, so the library and the vector must outlive it.
class Checker {
public:
    Checker(const engine::AnimationLibrary& library, std::vector<Problem>& out)
        : library_(library), out_(out) {}

    // `user` is where tuning.json names the controller, for the message: "/hero/controller".
    void require(const std::string& name, const std::string& user,
                 std::initializer_list<NeededState> needs) {
        const engine::AnimatorController* c = controller(name, user);
        // A missing controller was already recorded by the lookup; returning here keeps it from
        // also yielding one problem per state.
        if (!c) return;
        for (const NeededState& need : needs) {
            auto it = c->states.find(need.state);
            if (it == c->states.end()) {
                out_.push_back(
                    {place(name) + "/states/" + std::string(need.state),
                     "missing, and the fighter tuning.json " + user + " names plays it"});
                // The events of a missing state are not reported as well, but the remaining states
                // are still checked.
                continue;
            }
            requireEvents(name, it->first, it->second, need.events);
        }
    }

    // A bird plays only its default state, and that state's events fire its shots.
    void requireBird(const std::string& name, const std::string& user) {
        const engine::AnimatorController* c = controller(name, user);
        if (!c) return;
        auto it = c->states.find(c->defaultState);
        if (it == c->states.end()) {
            // The problem is placed at "/default" and not under "/states", because the entry that
            // fails to match is the name itself.
            out_.push_back(
                {place(name) + "/default", "\"" + c->defaultState + "\" is not a state"});
            return;
        }
        requireEvents(name, it->first, it->second, {kBirdEvent});
    }

private:
    static std::string place(const std::string& name) { return "/controllers/" + name; }

    const engine::AnimatorController* controller(const std::string& name, const std::string& user) {
        const engine::AnimatorController* c = library_.find(name);
        // The lookup records the problem itself, so callers that get null only have to return.
        if (!c) out_.push_back({place(name), "missing, and tuning.json " + user + " names it"});
        return c;
    }

    void requireEvents(const std::string& name, const std::string& state,
                       const engine::AnimationClip& clip,
                       std::initializer_list<std::string_view> events) {
        // Only the presence of each name is tested, not its time, order or count. A clip lacking
        // two needed events yields two problems with the same pointer.
        for (std::string_view e : events) {
            bool has =
                std::any_of(clip.events.begin(), clip.events.end(),
                            [&](const engine::AnimationEvent& x) { return x.function == e; });
            if (!has)
                out_.push_back({place(name) + "/states/" + state + "/events",
                                "needs \"" + std::string(e) + "\""});
        }
    }

    const engine::AnimationLibrary& library_;
    std::vector<Problem>& out_;
};

// A melee unit strikes while its weapon is switched on; a ranged one shoots from the clip.
template <class Machine>
void requireUnit(Checker& check, const UnitTuning& unit, const std::string& user) {
    // State names come from the machine's own `kKind`, so they follow what that machine plays. The
    // melee branch asks for both events because HitBoxSwitch enables the collider on one and
    // disables it on the other; with kHitOn alone the collider would stay enabled after the swing.
    if (unit.ranged)
        check.require(unit.controller, user,
                      {{Machine::kKind.clips.idle, {}},
                       {Machine::kKind.clips.run, {}},
                       {Machine::kKind.clips.attack, {kArrowEvent}},
                       {Machine::kKind.clips.death, {}}});
    else
        check.require(unit.controller, user,
                      {{Machine::kKind.clips.idle, {}},
                       {Machine::kKind.clips.run, {}},
                       {Machine::kKind.clips.attack, {kHitOn, kHitOff}},
                       {Machine::kKind.clips.death, {}}});
}

// The order of the checks matters to requireAnimations, which throws the first entry: hero,
// enemies, boss, then birds. Fighters sharing a controller each report its faults, so a missing
// one named by two enemies appears twice with different users.
std::vector<Problem> problems(const engine::AnimationLibrary& library, const RunTuning& tuning) {
    std::vector<Problem> out;
    Checker check(library, out);
    // The hero's states are spelled out here and not taken from a `kKind`, so a state renamed in
    // the hero's machine has to be renamed here too.
    check.require(tuning.hero.controller, "/hero/controller",
                  {{"run", {}},
                   {"idle", {}},
                   {"attack", {"jinzhan", "jinzhan_end"}},
                   {"attackbow", {kArrowEvent}},
                   {"attackfashi", {kArrowEvent}},
                   {"dead", {}}});
    // The index counts from 0 as JSON pointers do, so the second enemy is "/enemies/1/controller".
    for (size_t i = 0; i < tuning.enemies.size(); ++i)
        requireUnit<leaf::FSM>(check, tuning.enemies[i],
                               "/enemies/" + std::to_string(i) + "/controller");
    requireUnit<leaf::BossFSM>(check, tuning.boss, "/boss/controller");
    check.requireBird(tuning.combat.redBird.controller, "/combat/redBird/controller");
    check.requireBird(tuning.combat.blueBird.controller, "/combat/blueBird/controller");
    return out;
}

}  // namespace

std::vector<std::string> checkAnimations(const engine::AnimationLibrary& library,
                                         const RunTuning& tuning) {
    std::vector<std::string> out;
    // A line reads, for example, "animations.json: /controllers/x: missing, and tuning.json
    // /hero/controller names it".
    for (const Problem& p : problems(library, tuning))
        out.push_back(std::string(kAnimationsFile) + ": " + p.pointer + ": " + p.detail);
    return out;
}

void requireAnimations(const engine::AnimationLibrary& library, const RunTuning& tuning) {
    std::vector<Problem> found = problems(library, tuning);
    if (!found.empty()) throw engine::DataError(kAnimationsFile, found[0].pointer, found[0].detail);
}

}  // namespace content
