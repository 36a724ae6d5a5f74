// The world owns every object and runs the frame: time, start, update, the steps of the parts
// built on top of it (animation, contacts), routines and messages, removals, then a requested
// scene load, in that order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/scene_link.h"
#include "engine/core/time.h"
#include "engine/store/store_keeper.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace engine {

class PreferenceStore;
class Resources;
struct Platform;

// Scenes are built by content: a builder creates the root objects of the named scene.
using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template named template name + "(Clone)" at a world position; its
    // behaviours are awake when this returns and first tick in the next frame.
    GameObject& instantiate(const ObjectTemplate& tpl, Vec3 position, Vec3 euler = {},
                            GameObject* parent = nullptr);
    GameObject& instantiate(const TemplateRef& tpl, Vec3 position, Vec3 euler = {},
                            GameObject* parent = nullptr) {
        return instantiate(*tpl, position, euler, parent);
    }
    // Removes the object and its children at the removal step of this frame; the object takes
    // no further part in the frame and handles to it resolve to nothing from now on.
    void destroy(GameObject& obj);
    // Removes the object once `delay` seconds of game time have passed.
    void destroy(GameObject& obj, float delay);
    void keepOnLoad(GameObject& obj);

    GameObject* get(ObjectHandle h) const;
    // An active object by name, or by a path "3/UnitRoot" from an active root object.
    GameObject* find(std::string_view path) const;
    // The object at `path`, shown or hidden, when only one root object (only one object, for a
    // plain name) carries the path's first name; `unique` is false when several do.
    struct PathTarget {
        GameObject* object = nullptr;
        bool unique = true;
    };
    PathTarget locate(std::string_view path) const;
    template <class T>
    T* findComponent(std::string_view path) const {
        GameObject* o = find(path);
        return o ? o->get<T>() : nullptr;
    }
    // Every live object in creation order (roots and children alike).
    template <class Fn>
    void forEachObject(Fn&& fn) const {
        for (const auto& s : slots_)
            if (s.obj && !s.obj->destroyed_) fn(*s.obj);
    }
    size_t objectCount() const { return liveCount_; }
    // Every behaviour the update walk calls (those for which hasUpdate holds), in creation order,
    // shown or hidden, and also those of objects destroyed but not yet removed: a rule that looks
    // for the behaviours of a kind that updates walks these, not every object. `fn` may not add
    // components.
    template <class Fn>
    void forEachUpdatingBehaviour(Fn&& fn) const {
        for (const Ticked& t : behaviours_) fn(*t.behaviour);
    }
    // Every live object without a parent, in creation order, as the UI trees are drawn; then the
    // same from the last created back, until `fn` answers true (the pointer's walk from the top
    // of the draw order). Neither walk may create, reparent or destroy objects.
    template <class Fn>
    void forEachRoot(Fn&& fn) const {
        for (const RootEntry& r : roots_)
            if (GameObject* o = rootAt(r)) fn(*o);
    }
    template <class Fn>
    bool anyRootFromLast(Fn&& fn) const {
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
            if (GameObject* o = rootAt(*it); o && fn(*o)) return true;
        return false;
    }

    // --- scenes ---
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Loads at the end of the current frame (or of the next tick when called between ticks).
    void loadScene(std::string name);
    // Loads now: used at start-up and by tests; inside a tick (or an awake) it waits for the
    // end of the frame as loadScene does.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // How many scenes have been loaded so far: tells a scene loaded again from the one before.
    uint64_t sceneLoads() const { return sceneLoads_; }

    // --- the frame ---
    // Runs the frame's steps (one, or stepsPerFrame() while the game is not paused).
    void tick(float frameSeconds = Time::kFixedStep);
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    // The game speed: how many steps of the rules a frame runs from the next frame on. A paused
    // frame (time scale 0) runs one step, so that a pause costs what it costs at speed 1 and a
    // replay counts the same steps. Every scene load sets it back to 1.
    void setStepsPerFrame(int steps) { stepsPerFrame_ = steps < 1 ? 1 : steps; }
    int stepsPerFrame() const { return stepsPerFrame_; }
    // A held world runs no step at all (a replay's pause), whatever the game's own pause says;
    // the pointer still reaches its UI between frames.
    void setHeld(bool held) { held_ = held; }
    // Each step's share of the frame's unscaled time as if the frame ran `steps` steps (0: the
    // steps it runs): a replay watched at another speed keeps the unscaled clock of the run it
    // replays, which menus and chest animations follow.
    void setUnscaledShare(int steps) { unscaledShare_ = steps; }
    bool held() const { return held_; }
    // Runs awake for every behaviour added since the last call whose object is active, after
    // resolving the links of every behaviour added since (unless a build is still going on).
    void awakePending();
    // Every link that found nothing, once per behaviour type, object name and link name, in the
    // order they failed (engine/core/scene_link.h says when links resolve).
    const std::vector<LinkFailure>& linkFailures() const { return linkFailures_; }
    // A link that found nothing: one log line and an entry in linkFailures, unless the same
    // behaviour type on an object of the same name already failed the same way.
    void linkFailed(LinkFailure failure);

    // --- routines and messages ---
    void startRoutine(GameObject& owner, Routine r);
    // Delivers a named message to the object at the message step of this frame.
    void post(ObjectHandle target, std::string message);
    // Runs `answer` at the start of the frame `frames` frames from now (at least one), before
    // anything of that frame runs: how a platform service's answer reaches the game between
    // frames, on this thread. A routine waiting for it resumes in that same frame.
    void postAnswer(std::function<void()> answer, uint32_t frames = 1);

    // --- services the engine owns; each can be replaced by a test ---
    Random& random() { return *random_; }
    void setRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
    Log& log() { return *log_; }
    void setLog(std::shared_ptr<Log> l) { log_ = std::move(l); }
    PreferenceStore& store() { return *store_; }
    // Replaces the store and checks at once whether it takes writes.
    void setStore(std::shared_ptr<PreferenceStore> s);
    std::shared_ptr<PreferenceStore> sharedStore() const { return store_; }
    // Commits at the end of each frame and retries them while the store is in trouble.
    const StoreKeeper& storeKeeper() const { return storeKeeper_; }
    // Commits the store now; when the disk refuses, the writes stay in memory and the
    // end-of-frame retries take them on. Never throws.
    void flushStore() { storeKeeper_.flush(*store_, time_.unscaledTime, *log_); }
    // The last commit, waiting out another program's lock for up to `waitSeconds`; the line
    // that says what could not be saved, or nothing when all is saved.
    std::optional<std::string> flushStoreAtExit(double waitSeconds) {
        return storeKeeper_.flushAtExit(*store_, waitSeconds, *log_);
    }
    Resources& resources() { return *resources_; }
    void setResources(std::shared_ptr<Resources> r) { resources_ = std::move(r); }
    // The part of the engine that runs at step S::kKind.step of the frame (the contacts, the
    // animators), made on first use: by the first component it runs, or by this call.
    template <class S>
    S& system() {
        return static_cast<S&>(systemFor(S::kKind));
    }
    Platform* platform() const { return platform_; }
    void setPlatform(Platform* p) { platform_ = p; }

    // --- behaviours of which a world holds one, asked for by type ---
    // Rules that need such a behaviour every frame ask here instead of walking the objects; the
    // answer is nothing once its object is destroyed.
    template <class T>
    void setInstance(T& instance) {
        instances_[std::type_index(typeid(T))] = Ref<Component>(instance.handle(), &instance);
    }
    template <class T>
    T* instance() const {
        auto it = instances_.find(std::type_index(typeid(T)));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- the application ---
    // Asks the front end to end the application after the current frame; the window closes
    // as it would for the player's own close, with the store flushed.
    // Told of every click the UI delivers, with the canvas point it was pressed at, so that a
    // run can be remembered press by press; one watcher, or none.
    void setClickWatch(std::function<void(float x, float y)> watch) {
        clickWatch_ = std::move(watch);
    }
    void clicked(float x, float y) const {
        if (clickWatch_) clickWatch_(x, y);
    }

    // Called before every step of the rules, where the front end's input would have arrived
    // between frames: a replay presses there, whatever the game speed. One, or none.
    void setBeforeStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Internal: called by GameObject when a component is attached, its name changes, or its
    // activity in the hierarchy may have changed (shown, hidden, moved to another parent).
    // Answers the system that runs the component, if `runBy` names one; `updates` says whether
    // a behaviour has an update for the update walk to call.
    FrameSystem* registerComponent(GameObject& obj, Component& c, const SystemKind* runBy,
                                   bool updates);
    void renamed(GameObject& obj, const std::string& oldName);
    void reparented(GameObject& obj);
    void hierarchyChanged(GameObject& obj);
    bool activeInHierarchy(const GameObject& obj) const { return obj.handle().shown(); }

private:
    struct Slot {
        std::unique_ptr<GameObject> obj;
        uint32_t generation = 1;
    };
    static constexpr uint8_t kShown = HandleTable::kShown;
    static constexpr uint8_t kGone = HandleTable::kGone;
    struct Ticked {
        Behaviour* behaviour;
        uint32_t slot;
    };
    struct RoutineSlot {
        ObjectHandle owner;
        Routine routine;
        uint64_t armedFrame = 0;
    };

    FrameSystem& systemFor(const SystemKind& kind);
    void resolveLinks();
    // Resolves the owner's links not found yet; `report` says whether a failure is reported.
    void linkAll(Behaviour& owner, bool report);
    void resolve(Behaviour& owner, SceneLinkBase& link, bool report);
    // Counts the builds going on (a scene's, a template's), so that links resolve after the
    // outermost one, when every object it makes is there.
    struct Building {
        explicit Building(World& w) : world(w) { ++world.buildDepth_; }
        ~Building() { --world.buildDepth_; }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        World& world;
    };
    void runStarts();
    void runUpdates();
    void runRoutines();
    void deliverMessages();
    void deliverAnswers();
    void removeDue();
    void markDestroyed(GameObject& obj);
    void erase(uint32_t index);
    void armWait(RoutineSlot& r);
    bool waitOver(RoutineSlot& r) const;

    std::vector<Slot> slots_;
    HandleTable handles_;  // what handles to the slots resolve through
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    uint64_t nextSerial_ = 1;
    // Looked up by string_view without building a string, as find does every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_multimap<std::string, uint32_t, NameHash, std::equal_to<>> byName_;

    // The objects that may have no parent, by creation: each object whose parent resolves to
    // nothing is here (one made without a parent, set to none, or put under a destroyed one),
    // and the walks skip an entry that has since gone or taken a parent.
    struct RootEntry {
        uint64_t serial;
        uint32_t slot;
    };
    std::vector<RootEntry> roots_;
    GameObject* rootAt(const RootEntry& r) const {
        GameObject* o = slots_[r.slot].obj.get();
        return o && o->serial_ == r.serial && !o->destroyed_ && !o->parent() ? o : nullptr;
    }
    void keepRoot(const GameObject& obj, bool root);

    std::vector<Ticked> behaviours_;  // those with an update, in creation order
    std::vector<Behaviour*> toAwake_;
    std::vector<Behaviour*> toLink_;  // made since the last resolve, with links asked for
    std::vector<LinkFailure> linkFailures_;
    int buildDepth_ = 0;
    std::vector<Behaviour*> toStart_;  // creation order
    std::vector<RoutineSlot> routines_;
    std::vector<std::pair<ObjectHandle, std::string>> messages_;
    std::vector<std::pair<uint64_t, std::function<void()>>> answers_;  // due frame, answer
    std::vector<uint32_t> dueRemovals_;
    bool removalsPending_ = false;
    std::vector<ObjectHandle> timedRemovals_;  // objects destroyed after a delay, not yet due
    bool inTick_ = false;
    int awakeDepth_ = 0;
    // Set when a behaviour joins the awake list or an object may have been shown: a walk of the
    // list before either happens again would find nothing to wake.
    bool awakeDue_ = false;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;

    Time time_;
    int stepsPerFrame_ = 1;
    bool held_ = false;
    uint64_t sceneLoads_ = 0;
    int unscaledShare_ = 0;
    void step(float frameSeconds, int steps);
    std::unique_ptr<Random> random_;
    std::shared_ptr<Log> log_;
    std::shared_ptr<PreferenceStore> store_;
    StoreKeeper storeKeeper_;
    std::shared_ptr<Resources> resources_;
    std::array<std::unique_ptr<FrameSystem>, kFrameSteps> systems_;  // by step
    Platform* platform_ = nullptr;
    std::unordered_map<std::type_index, Ref<Component>> instances_;
    bool quitRequested_ = false;
    std::function<void(float, float)> clickWatch_;
    std::function<void()> beforeStep_;
};

}  // namespace engine
