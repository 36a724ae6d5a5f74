// A guarded reference to what one of an object's behaviours is besides a behaviour: a record it
// derives from or an interface it implements. A rule that needs only that part finds it without
// including the behaviour's header (GameObject::get serves component types only).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace leaf {

// The first behaviour of `obj` that is a T, seen as a T; nothing when none is. It walks the
// object's components, so a rule looks it up once and keeps the reference.
template <class T>
engine::Ref<T> refAs(const engine::GameObject& obj) {
    T* found = nullptr;
    obj.forEachComponent([&found](engine::Component& c) {
        if (!found) found = dynamic_cast<T*>(&c);
    });
    return engine::Ref<T>(obj.handle(), found);
}

}  // namespace leaf
