// The hook through which the world runs the parts of the engine built on top of it (animation,
// contacts): each runs one kind of component at its own step of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Component;
class World;
struct Time;

// The steps of the frame that such parts fill, in the order they run: after the updates and
// before the routines.
enum class FrameStep : uint8_t { Animation, Contacts };
inline constexpr size_t kFrameSteps = 2;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // A component this system runs was attached to an object.
    virtual void attached(Component& c) = 0;
    // The component's object is about to be freed; its onDestroy hooks have run.
    virtual void leaving(Component& c) = 0;
    // Every component leaving at this removal step has been named; their objects still exist.
    virtual void leavingDone() {}
    virtual void run(const Time& time) = 0;
};

// How the world finds a system and makes it on first use. A system class declares one as
// `static constexpr SystemKind kKind`; a component class it runs names it with
// `using RunBy = S;`, which its subclasses inherit.
struct SystemKind {
    FrameStep step;
    std::unique_ptr<FrameSystem> (*make)(World& world);
};

// The usual maker: a system built from the world it serves.
template <class S>
std::unique_ptr<FrameSystem> makeSystem(World& world) {
    return std::make_unique<S>(world);
}

}  // namespace engine
