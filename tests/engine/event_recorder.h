// A behaviour that writes every hook it receives into a shared list, for tests of the frame
// order, contacts and messages.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::test {

using EventList = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder(EventList& events, std::string label) : events_(&events), label_(std::move(label)) {}

    // Runs inside the named hook ("update", "start", "enter", ...), after it is recorded.
    std::function<void(Recorder&)> onUpdate, onStart, onContact, onMessage;

    void awake() override { note("awake"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(GameObject& o) override { contact("triggerEnter", o); }
    void onTriggerExit(GameObject& o) override { contact("triggerExit", o); }
    void onCollisionEnter(GameObject& o) override { contact("collisionEnter", o); }
    void onCollisionExit(GameObject& o) override { contact("collisionExit", o); }
    bool message(std::string_view name) override {
        note(std::string(name));
        if (onMessage) onMessage(*this);
        return true;
    }

    const std::string& label() const { return label_; }

private:
    void note(const std::string& what) { events_->push_back(label_ + "." + what); }
    void contact(const std::string& what, GameObject& other) {
        note(what + ":" + other.name());
        if (onContact) onContact(*this);
    }

    EventList* events_;
    std::string label_;
};

// Every event of the list that starts with `prefix`, in order.
inline EventList only(const EventList& events, std::string_view prefix) {
    EventList out;
    for (const auto& e : events)
        if (std::string_view(e).starts_with(prefix)) out.push_back(e);
    return out;
}

}  // namespace engine::test
