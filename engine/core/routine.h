// Routines that wait: C++20 coroutines owned by an object and resumed by the world at the
// routine step of the frame. A routine whose owner is destroyed is dropped without resuming.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/util/coroutine.h"

namespace engine {

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, Until } kind = Kind::NextFrame;
    double until = 0;  // absolute time for the two timed kinds
    float seconds = 0;
    std::function<bool()> ready;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    void resume() {
        if (!done()) h_.resume();
    }
    RoutineWait& wait() { return h_.promise().wait; }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await waitSeconds(2.0f): resumes once 2 s of game time (scaled) have passed.
inline detail::WaitAwaiter waitSeconds(float s) {
    return {{RoutineWait::Kind::Seconds, 0, s, {}}};
}
// Counts real time, so it runs on while the game is paused by the time scale.
inline detail::WaitAwaiter waitSecondsUnscaled(float s) {
    return {{RoutineWait::Kind::UnscaledSeconds, 0, s, {}}};
}
inline detail::WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0, {}}};
}
// Resumes at the first routine step at which `ready` answers true (an SDK answer, say).
inline detail::WaitAwaiter waitUntil(std::function<bool()> ready) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(ready)}};
}

}  // namespace engine
