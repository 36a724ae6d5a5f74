// A scene object: name, tag, layer, active flag, transform, place in the hierarchy and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_system.h"
#include "engine/core/handle.h"
#include "engine/util/math.h"

namespace engine {

struct Transform {
    Vec3 localPosition;
    Vec3 localEuler;  // degrees
    Vec3 localScale{1, 1, 1};
};

class GameObject {
public:
    GameObject(World& world, ObjectHandle self, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    std::string tag;
    int layer = 0;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return self_.shown(); }
    void setActive(bool active);

    // True once an immediate destroy was asked for: the object no longer takes part in the frame.
    bool destroyed() const { return destroyed_; }

    Transform transform;
    Vec3 position() const;  // world position
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    // A turn of 180 degrees about y mirrors the object, as a negative x scale does.
    bool mirrored() const;
    // The three above from one walk up the hierarchy, for code that needs them all each step.
    struct WorldPose {
        Vec3 position;
        Vec3 scale;
        bool mirrored;
    };
    WorldPose pose() const;

    GameObject* parent() const { return parent_.get(); }
    void setParent(GameObject* parent);
    const std::vector<ObjectHandle>& children() const { return children_; }
    // A direct child by name, or a path of child names "Root/Body".
    GameObject* findChild(std::string_view path) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), typeid(T), runBy<T>(), hasUpdate<T>());
        return ref;
    }
    // The first component of type T (or derived from it), or nullptr. The answer for each asked
    // type is kept until the next component is attached, so a lookup that rules repeat every
    // frame costs a short scan of small integers, not a cast of every component.
    template <class T>
    T* get() const {
        const uint32_t id = componentTypeId<T>();
        for (const auto& k : lookups_)
            if (k.type == id) return static_cast<T*>(k.found);
        T* found = nullptr;
        for (const auto& e : components_)
            if (e.type == typeid(T)) {
                found = static_cast<T*>(e.ptr.get());
                break;
            }
        if (!found)
            for (const auto& e : components_)
                if ((found = dynamic_cast<T*>(e.ptr.get()))) break;
        lookups_.push_back({id, found});
        return found;
    }
    template <class T>
    Ref<T> ref() const {
        return Ref<T>(self_, get<T>());
    }
    // Searches this object and then its children, depth first.
    template <class T>
    T* getInChildren() const {
        if (T* p = get<T>()) return p;
        for (auto h : children_)
            if (GameObject* c = h.get())
                if (T* p = c->getInChildren<T>()) return p;
        return nullptr;
    }
    template <class Fn>
    void forEachComponent(Fn&& fn) const {
        for (const auto& e : components_) fn(*e.ptr);
    }

    // Calls the named operation on every behaviour of this object; returns whether any had it.
    bool sendMessage(std::string_view name);

    ObjectHandle handle() const { return self_; }
    World& world() const { return *world_; }
    uint64_t serial() const { return serial_; }

private:
    friend class World;
    struct Entry {
        std::type_index type;
        std::unique_ptr<Component> ptr;
        FrameSystem* system;  // the part of the engine that runs it, if any
    };
    void attach(std::unique_ptr<Component> c, std::type_index type, const SystemKind* runBy,
                bool updates);
    template <class T>
    static const SystemKind* runBy() {
        if constexpr (requires { typename T::RunBy; })
            return &T::RunBy::kKind;
        else
            return nullptr;
    }

    // A small number for each type asked for; only the key of the lookup cache, so the order in
    // which types get theirs does not matter.
    static uint32_t nextComponentTypeId();
    template <class T>
    static uint32_t componentTypeId() {
        static const uint32_t id = nextComponentTypeId();
        return id;
    }
    struct Lookup {
        uint32_t type;
        Component* found;  // what get<T> answers, nullptr included
    };

    World* world_;
    ObjectHandle self_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    double destroyAt_ = -1;
    uint64_t serial_ = 0;
    ObjectHandle parent_;
    std::vector<ObjectHandle> children_;
    std::vector<Entry> components_;
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
