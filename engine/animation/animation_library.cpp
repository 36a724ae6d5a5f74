// Reading animations.json into animator controllers, with errors that name the place.
#include "engine/animation/animation_library.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/core/resources.h"
#include "engine/json/document.h"
#include "engine/json/reader.h"

namespace engine {

namespace {

using json::detail::ReadContext;
using json::detail::Scope;
using Value = rapidjson::Value;

// The view takes its length from rapidjson, so a name with a null character inside is kept whole.
// It points into the document and must not outlive it.
std::string_view nameOf(const Value& key) {
    return {key.GetString(), key.GetStringLength()};
}

// Gives null for an absent member, which lets callers tell "left out" from "present with a wrong
// value".
const Value* member(const Value& object, std::string_view name) {
    return json::detail::findMember(object, 0, name);
}

// An object with only the members named in `known`.
void requireShape(const Value& v, ReadContext& c, std::initializer_list<std::string_view> known) {
    // The type check has to come first, because GetObject may only be called on a value that is an
    // object.
    json::detail::requireObject(v, c);
    for (const auto& m : v.GetObject()) {
        std::string_view name = nameOf(m.name);
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        // The scope adds the unknown name to the path before failing, so that the error points at
        // the member itself and not at the object around it.
        Scope scope(c, name);
        c.fail("unknown field; expected one of " + list);
    }
}

const Value& required(const Value& object, ReadContext& c, std::string_view name) {
    const Value* v = member(object, name);
    // The next line dereferences v, so this relies on missingField leaving by an exception and not
    // returning.
    if (!v) json::detail::missingField(c, name);
    return *v;
}

// Reads the optional member `name` with `read(value)` inside its own place in the path.
template <class Fn>
void optional(const Value& object, ReadContext& c, std::string_view name, Fn&& read) {
    // When the member is absent, read is not called and the target keeps its default; a clip
    // without "loop", for example, stays looping.
    if (const Value* v = member(object, name)) {
        Scope scope(c, name);
        read(*v);
    }
}

template <class Fn>
void mandatory(const Value& object, ReadContext& c, std::string_view name, Fn&& read) {
    // Looked up before the scope opens, so a missing member is reported at the place of the object
    // that lacks it, while errors inside read carry the member's name.
    const Value& v = required(object, c, name);
    Scope scope(c, name);
    read(v);
}

std::string readString(const Value& v, ReadContext& c) {
    std::string s;
    json::detail::readString(v, c, s);
    return s;
}

template <class Fn>
void forEachElement(const Value& v, ReadContext& c, Fn&& read) {
    json::detail::requireArray(v, c);
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        // One scope per element, closed before the next opens, so the path holds the index of the
        // element being read.
        Scope scope(c, std::size_t{i});
        read(v[i]);
    }
}

AnimationEvent readEvent(const Value& v, ReadContext& c) {
    requireShape(v, c, {"time", "function"});
    AnimationEvent e;
    mandatory(v, c, "time", [&](const Value& t) {
        e.time = json::detail::readFloat(t, c);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. Both ends are allowed: 0 fires on entry and 1 at the end of a pass.
        if (!(e.time >= 0 && e.time <= 1)) c.expected("a normalized time from 0 to 1", t);
    });
    mandatory(v, c, "function", [&](const Value& f) {
        e.function = readString(f, c);
        if (e.function.empty()) c.expected("the name of an operation", f);
    });
    return e;
}

// Fills the clip in place, leaving its name to the caller. Events may stand in the file in any
// order, since they are sorted at the end.
void readState(const Value& v, ReadContext& c, AnimationClip& clip) {
    requireShape(v, c, {"length", "loop", "frames", "events"});
    mandatory(v, c, "length", [&](const Value& l) {
        clip.length = json::detail::readFloat(l, c);
        // The length becomes the divisor of normalized time, so zero, negative, NaN and infinite
        // values are all refused here.
        if (!(clip.length > 0) || !std::isfinite(clip.length)) c.expected("seconds above 0", l);
    });
    optional(v, c, "loop", [&](const Value& l) { clip.loop = json::detail::readBool(l, c); });
    optional(v, c, "frames", [&](const Value& a) {
        forEachElement(a, c, [&](const Value& f) { clip.frames.push_back(readString(f, c)); });
    });
    optional(v, c, "events", [&](const Value& a) {
        forEachElement(a, c, [&](const Value& e) { clip.events.push_back(readEvent(e, c)); });
    });
    // The animator walks events in time order; ties keep the order the designer wrote.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Resolves a name against the states already in ctl, so the controller's states must be complete
// before this is called. A misspelt name then fails at load and not during play.
std::string readStateName(const Value& v, ReadContext& c, const AnimatorController& ctl,
                          bool anyAllowed) {
    std::string name = readString(v, c);
    // The wildcard is accepted before the lookup, so it needs no entry among the states. Only
    // "from" allows it; as a "to" it would name no single target.
    if (anyAllowed && name == "*") return name;
    if (ctl.states.find(name) == ctl.states.end())
        c.expected(
            anyAllowed ? "a state of this controller or \"*\"" : "a state of this controller", v);
    return name;
}

// Reads one transition against a controller whose states are already filled in. The conditions
// given are combined: with a trigger and an exit time, for instance, both must hold.
AnimatorTransition readTransition(const Value& v, ReadContext& c, const AnimatorController& ctl) {
    requireShape(v, c, {"from", "to", "trigger", "integer", "equals", "exitTime"});
    AnimatorTransition t;
    mandatory(v, c, "from", [&](const Value& s) { t.from = readStateName(s, c, ctl, true); });
    mandatory(v, c, "to", [&](const Value& s) { t.to = readStateName(s, c, ctl, false); });
    optional(v, c, "trigger", [&](const Value& s) { t.trigger = readString(s, c); });
    optional(v, c, "integer", [&](const Value& s) { t.integer = readString(s, c); });
    // Emptiness stands for "not set", so an "integer" written as an empty string counts as absent,
    // and an "equals" beside it is then refused.
    if (!t.integer.empty()) {
        mandatory(v, c, "equals", [&](const Value& n) {
            // The limits passed to readSigned are those of int, so the narrowing cast cannot
            // change the value.
            t.equals = static_cast<int>(json::detail::readSigned(
                n, c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        });
    } else if (member(v, "equals")) {
        Scope scope(c, "equals");
        c.fail("\"equals\" needs an \"integer\" parameter beside it");
    }
    optional(v, c, "exitTime", [&](const Value& n) {
        float x = json::detail::readFloat(n, c);
        // Unlike an event's time this has no upper bound of 1, because a looping clip's normalized
        // time counts its repeats: 2.5 waits for two and a half passes.
        if (!(x >= 0) || !std::isfinite(x)) c.expected("a normalized time from 0 up", n);
        t.exitTime = x;
    });
    // The exit time is tested for presence and not for value, so an "exitTime" of 0 is enough as a
    // condition. With no condition at all the transition would hold at every step.
    if (t.trigger.empty() && t.integer.empty() && !t.exitTime)
        c.fail("a transition needs a \"trigger\", an \"integer\" or an \"exitTime\"");
    return t;
}

// Reads the states first, whatever the order of members in the file, because both the default and
// the transitions are checked against them.
AnimatorController readController(const Value& v, ReadContext& c, std::string name) {
    requireShape(v, c, {"default", "states", "transitions"});
    AnimatorController ctl;
    ctl.name = std::move(name);
    mandatory(v, c, "states", [&](const Value& states) {
        json::detail::requireObject(states, c);
        for (const auto& m : states.GetObject()) {
            Scope scope(c, nameOf(m.name));
            // try_emplace leaves an existing entry alone and reports it through added, which is
            // how a name repeated in the JSON object is caught instead of one entry silently
            // hiding the other.
            auto [it, added] = ctl.states.try_emplace(std::string(nameOf(m.name)));
            if (!added) c.fail("a second state of this name");
            it->second.name = it->first;
            readState(m.value, c, it->second);
        }
    });
    mandatory(v, c, "default",
              [&](const Value& s) { ctl.defaultState = readStateName(s, c, ctl, false); });
    optional(v, c, "transitions", [&](const Value& a) {
        // Elements are appended in file order, and that order is the priority between transitions
        // that hold at the same step.
        forEachElement(
            a, c, [&](const Value& t) { ctl.transitions.push_back(readTransition(t, c, ctl)); });
    });
    return ctl;
}

}  // namespace

// Builds the library in a local and returns it only when the whole text has been read, so an error
// thrown anywhere leaves the caller with no half-filled library.
AnimationLibrary AnimationLibrary::parse(std::string_view text, std::string_view source) {
    rapidjson::Document doc;
    json::parseDocument(doc, text, source);
    json::ReadOptions options;
    ReadContext c(source, options);
    requireShape(doc, c, {"controllers"});
    AnimationLibrary lib;
    mandatory(doc, c, "controllers", [&](const Value& controllers) {
        json::detail::requireObject(controllers, c);
        for (const auto& m : controllers.GetObject()) {
            std::string name(nameOf(m.name));
            Scope scope(c, nameOf(m.name));
            // Tested before the body is read, so a repeated name is reported itself, ahead of any
            // mistake inside the second controller.
            if (lib.controllers_.count(name)) c.fail("a second controller of this name");
            lib.controllers_.emplace(name, readController(m.value, c, name));
        }
    });
    return lib;
}

AnimationLibrary AnimationLibrary::load(const Resources& resources, std::string_view file) {
    // The file name doubles as the source, so errors open with the name that was asked for.
    return parse(resources.readText(file), file);
}

const AnimatorController* AnimationLibrary::find(std::string_view name) const {
    // The map's transparent comparator allows the lookup by string_view without building a string.
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : &it->second;
}

}  // namespace engine
