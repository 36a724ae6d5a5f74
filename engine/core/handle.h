// Handles to world objects and their components: a handle resolves to nothing once its object
// is destroyed, so a stale reference is an ordinary, checkable case and never a dangling pointer.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class World;
class GameObject;

// What handles resolve through: per object slot, the object living in it (nothing once it is
// destroyed) and the generation a handle to it carries. The world keeps it current; handles read
// it inline, since rules resolve handles many times a frame.
struct HandleTable {
    struct Entry {
        GameObject* live = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries;
    // Per slot, kept up to date as objects are shown, hidden, moved and destroyed, so that the
    // update walk and the lookups read one dense byte instead of each object and its parents.
    static constexpr uint8_t kShown = 1;  // active, and so are all its parents
    static constexpr uint8_t kGone = 2;   // destroyed
    std::vector<uint8_t> state;
};

class ObjectHandle {
public:
    // Means nothing outside the running world: a stored record keeps null in its place.
    static constexpr bool kRuntimeOnly = true;

    ObjectHandle() = default;
    ObjectHandle(const HandleTable* table, uint32_t index, uint32_t generation)
        : table_(table), index_(index), generation_(generation) {}

    // The live object, or nullptr when the handle is empty or the object is gone.
    GameObject* get() const {
        if (!table_ || index_ >= table_->entries.size()) return nullptr;
        const HandleTable::Entry& e = table_->entries[index_];
        return e.generation == generation_ ? e.live : nullptr;
    }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectHandle& o) const {
        return table_ == o.table_ && index_ == o.index_ && generation_ == o.generation_;
    }
    bool empty() const { return table_ == nullptr; }
    // Whether the handle's object is shown: for an object's own handle, while it lives.
    bool shown() const { return (table_->state[index_] & HandleTable::kShown) != 0; }
    uint32_t index() const { return index_; }

private:
    const HandleTable* table_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A component lives exactly as long as its object, so the object's handle guards the pointer.
template <class T>
class Ref {
public:
    static constexpr bool kRuntimeOnly = true;

    Ref() = default;
    Ref(ObjectHandle owner, T* ptr) : owner_(owner), ptr_(ptr) {}
    template <class U>
    Ref(const Ref<U>& o) : owner_(o.owner()), ptr_(o.raw()) {}

    T* get() const { return ptr_ && owner_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle owner() const { return owner_; }
    T* raw() const { return ptr_; }
    bool operator==(const Ref& o) const { return owner_ == o.owner_ && ptr_ == o.ptr_; }

private:
    ObjectHandle owner_;
    T* ptr_ = nullptr;
};

// Bit set of collision layers; bit n stands for layer n.
using LayerMask = uint32_t;

}  // namespace engine
