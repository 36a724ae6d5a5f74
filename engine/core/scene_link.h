// Links from a behaviour to the scene objects it works with: asked for by name where the
// behaviour declares them, resolved once by the world, and logged when they find nothing.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

// Where a link's name is looked up.
enum class LinkFrom : uint8_t {
    // A root object's name, or a path from one ("3/UnitRoot"), anywhere in the world.
    Scene,
    // A child name or path under the behaviour's own object ("Root", "attackarea").
    Own,
    // A child name or path under the object a handle of the behaviour holds when the links
    // resolve (a card the scene hands the behaviour, and the card's "info" line).
    Under,
};

// When links resolve. A behaviour's links resolve once, right after the build that made it: a
// scene's objects after the whole scene is built (so a link may name an object built after its
// own), a template's copy after its recipe ran (enemies, arrows, pooled pages: their links
// resolve when they are made, never earlier), and an object made by hand at the world's next
// wake-up. A behaviour the builder wakes before its build ends (by showing its object) takes
// what its links find by then, and the end of the build tries the rest. A link whose name finds
// no object, or an object without what the link wants, writes one log line naming the behaviour,
// its object and the name, and is kept in World::linkFailures; the link then answers nothing and
// the rule does nothing, as rules do when a precondition fails.
//
// A link keeps the object it found, shown or hidden: `get` answers while that object lives,
// `shown` only while it is also shown (as World::find answers only shown objects).
class SceneLinkBase {
public:
    SceneLinkBase(const SceneLinkBase&) = delete;
    SceneLinkBase& operator=(const SceneLinkBase&) = delete;

    std::string_view name() const { return name_; }
    LinkFrom from() const { return from_; }
    // The object found, while it lives.
    GameObject* object() const { return object_.get(); }
    // Its handle; empty when the link found nothing.
    ObjectHandle handle() const { return object_; }

protected:
    // Keeps what the link wants of `o` (itself or one of its components); false when `o` has
    // none of it. A plain function set by the typed link's constructor rather than a virtual
    // one, so that a behaviour's header can link to a type it only declares: the type must be
    // complete only where the behaviour is constructed (its own source file).
    using Take = bool (*)(SceneLinkBase& link, GameObject& o);
    // What the link wants besides the object, for the log ("" for an object link).
    using Wanted = std::string (*)();

    SceneLinkBase(Behaviour& owner, std::string_view name, LinkFrom from, Take take, Wanted wanted,
                  const ObjectHandle* under = nullptr);
    ~SceneLinkBase() = default;

    ObjectHandle object_;

private:
    friend class World;

    Take take_;
    Wanted wanted_;
    std::string name_;
    LinkFrom from_;
    const ObjectHandle* under_;
    SceneLinkBase* next_ = nullptr;  // the owner's next link
};

// The readable name of a type, for the log lines of links.
std::string linkTypeName(const std::type_info& type);

// A link to an object (T = GameObject) or to a component or interface of it: the first
// component of the found object that is a T. A behaviour whose header only declares T defines
// its constructor in its source file, where T is complete.
template <class T = GameObject>
class SceneLink : public SceneLinkBase {
public:
    SceneLink(Behaviour& owner, std::string_view name, LinkFrom from = LinkFrom::Scene)
        : SceneLinkBase(owner, name, from, &SceneLink::takeFrom, &SceneLink::wantedName) {}
    // Under the object `parent` holds when the links resolve; `parent` is a member of the owner.
    SceneLink(Behaviour& owner, const ObjectHandle& parent, std::string_view name)
        : SceneLinkBase(owner, name, LinkFrom::Under, &SceneLink::takeFrom, &SceneLink::wantedName,
                        &parent) {}

    T* get() const {
        if constexpr (std::is_same_v<T, GameObject>)
            return object_.get();
        else
            return object_ ? found_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* shown() const { return object_ && object_.shown() ? get() : nullptr; }
    Ref<T> ref() const { return Ref<T>(object_, get()); }

private:
    static bool takeFrom(SceneLinkBase& base, GameObject& o) {
        auto& link = static_cast<SceneLink&>(base);
        link.found_ = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return true;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            link.found_ = o.get<T>();
        } else {
            // An interface a behaviour implements: not a component type of its own.
            o.forEachComponent([&link](Component& c) {
                if (!link.found_) link.found_ = dynamic_cast<T*>(&c);
            });
        }
        return link.found_ != nullptr;
    }
    static std::string wantedName() {
        if constexpr (std::is_same_v<T, GameObject>)
            return {};
        else
            return linkTypeName(typeid(T));
    }

    T* found_ = nullptr;
};

// A link the world could not resolve, as its log line names it.
struct LinkFailure {
    std::string behaviour;  // the behaviour's type
    std::string object;     // the name of the behaviour's object
    std::string name;       // the name looked for
    std::string wanted;     // what the found object lacked, or "" when nothing was found
    std::string where;      // where a child was looked for ("under it", "under \"card\""), or ""
};

// Reports a part that linkChild did not find under `parent` (nothing there, or no `wanted`).
void reportUnlinked(const Behaviour& owner, std::string_view name, const GameObject* parent,
                    std::string wanted);

// A part of an object the behaviour is handed in a list (the tool slots, the warehouse's cards),
// looked up under `parent` when the behaviour asks: once, when it takes the list on. It finds
// what a declared link under that object would and, when it finds nothing, is reported as one.
// T is a component type, or GameObject for the part itself.
template <class T = GameObject>
Ref<T> linkChild(const Behaviour& owner, const GameObject* parent, std::string_view name) {
    GameObject* part = parent ? parent->findChild(name) : nullptr;
    T* found = nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        found = part;
    else
        found = part ? part->get<T>() : nullptr;
    if (found) return Ref<T>(part->handle(), found);
    reportUnlinked(owner, name, parent, part ? linkTypeName(typeid(T)) : std::string());
    return {};
}

// The failure in words, as its log line says it: `Linker on "holder" finds no "Canvas/target"`.
std::string describe(const LinkFailure& failure);

}  // namespace engine
