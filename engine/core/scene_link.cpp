// Links joining their behaviour's list, parts a behaviour links itself, and the log lines of links
// that found nothing.
#include "engine/core/scene_link.h"

#include <cstdlib>
#include <memory>

#include "engine/core/world.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define LEAFROAD_DEMANGLE 1
#endif

namespace engine {

// Puts the link at the head of the owner's list, so links constructed a, b, c are chained c, b, a.
// The under pointer is only stored, so its handle may be filled later.
SceneLinkBase::SceneLinkBase(Behaviour& owner, std::string_view name, LinkFrom from, Take take,
                             Wanted wanted, const ObjectHandle* under)
    : take_(take), wanted_(wanted), name_(name), from_(from), under_(under), next_(owner.links_) {
    owner.links_ = this;
}

std::string linkTypeName(const std::type_info& type) {
#ifdef LEAFROAD_DEMANGLE
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return type.name();
}

void reportUnlinked(const Behaviour& owner, std::string_view name, const GameObject* parent,
                    std::string wanted) {
    std::string where = parent ? "under \"" + parent->name() + "\"" : "with nothing to look under";
    // typeid on the reference gives the behaviour's derived class, not Behaviour.
    owner.world().linkFailed({linkTypeName(typeid(owner)), owner.gameObject().name(),
                              std::string(name), std::move(wanted), std::move(where)});
}

std::string describe(const LinkFailure& f) {
    std::string text = f.behaviour + " on \"" + f.object + "\" finds ";
    // A wanted type means the object was found but lacked it, so the place is left out: Linker on
    // "holder" finds "card" without Label.
    if (!f.wanted.empty()) return text + "\"" + f.name + "\" without " + f.wanted;
    text += "no \"" + f.name + "\"";
    return f.where.empty() ? text : text + " " + f.where;
}

}  // namespace engine
