// An answer a platform service gives later: the service fills it on the engine's thread (a
// phone's callbacks are handed over through World::postAnswer) and a routine waits for it with
// `co_await engine::answered(a)`.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/routine.h"

namespace engine {

template <class T>
class Answer {
public:
    Answer() : value_(std::make_shared<std::optional<T>>()) {}

    bool ready() const { return value_->has_value(); }
    const T& value() const { return **value_; }
    // The first answer counts; a service that answers twice changes nothing.
    void set(T v) const {
        if (!ready()) *value_ = std::move(v);
    }

private:
    std::shared_ptr<std::optional<T>> value_;  // shared by the service and the waiting routine
};

template <class T>
detail::WaitAwaiter answered(const Answer<T>& a) {
    return waitUntil([a] { return a.ready(); });
}

}  // namespace engine
