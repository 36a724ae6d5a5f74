// The component base and the behaviour base with every hook the world calls.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"

namespace engine {

class GameObject;
class World;
struct Contact;
class SceneLinkBase;

class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *object_; }
    World& world() const;
    ObjectHandle handle() const;

    bool enabled = true;

private:
    friend class GameObject;
    GameObject* object_ = nullptr;
};

// Game rules are behaviours on named objects. The world calls the hooks in the frame order of
// the engine: awake at creation, start before the first update, then update every tick.
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}

    // Contacts: `other` is the object on the other side; trigger or solid as the colliders say.
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(GameObject& /*other*/) {}
    virtual void onCollisionExit(GameObject& /*other*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}

    // Pointer events on the object's UI rectangle. A behaviour that handles them says so, which
    // makes its rectangle take pointer events instead of letting them through to what is below.
    virtual bool wantsPointer() const { return false; }
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerClick() {}

    // Named operations reached by animation events and engine messages. Returns whether this
    // behaviour has an operation of that name.
    virtual bool message(std::string_view /*name*/) { return false; }

    bool started() const { return started_; }

private:
    friend class World;
    friend class SceneLinkBase;
    SceneLinkBase* links_ = nullptr;  // the links it asked for, latest first
    bool awoken_ = false;
    bool started_ = false;
    uint64_t createdFrame_ = 0;
};

// Whether T is a behaviour with an update of its own (or of a base between it and Behaviour):
// the others would do nothing there, so the world's update walk leaves them out.
template <class T>
constexpr bool hasUpdate() {
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    else
        return false;
}

}  // namespace engine
