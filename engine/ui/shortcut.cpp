// Finding and pressing the button a shortcut stands for.
#include "engine/ui/shortcut.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {

// Treats a shortcut as a bit in a component on the button; a press looks through the laid-out
// nodes from last to first and hands its choice to the pointer.
UiShortcut& addShortcuts(GameObject& button, std::initializer_list<Shortcut> keys) {
    UiShortcut* marks = button.get<UiShortcut>();
    if (!marks) marks = &button.add<UiShortcut>();
    for (Shortcut s : keys) marks->with(s);
    return *marks;
}

Shortcut skillShortcut(int skill) {
    // Out-of-range skills land on the nearest end: 0 gives Skill1, 9 gives Skill5. The sum relies
    // on Skill1 to Skill5 staying consecutive in the enum.
    const int k = std::clamp(skill, 1, 5) - 1;
    return static_cast<Shortcut>(static_cast<int>(Shortcut::Skill1) + k);
}

namespace {

// The topmost button that carries `key` and that a click at its centre would reach; the walk
// runs from the top of the draw order, as a click's does.
GameObject* shortcutTarget(const UiPointer& pointer, const std::vector<UiNode>& nodes,
                           Shortcut key) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiShortcut* marks = it->object->get<UiShortcut>();
        if (!marks || !marks->enabled || !marks->has(key) || !it->object->get<UiButton>()) continue;
        if (pointer.hitTest(it->centre()) == it->object) return it->object;
    }
    return nullptr;
}

}  // namespace

bool pressShortcut(UiPointer& pointer, Shortcut key) {
    GameObject* target = shortcutTarget(pointer, layoutUi(pointer.world()), key);
    return target && pointer.click(*target);
}

uint32_t reachableShortcuts(const UiPointer& pointer) {
    const std::vector<UiNode> nodes = layoutUi(pointer.world());
    uint32_t found = 0;
    for (unsigned k = 0; k < kShortcutCount; ++k)
        if (shortcutTarget(pointer, nodes, static_cast<Shortcut>(k)))
            found |= shortcutBit(static_cast<Shortcut>(k));
    return found;
}

bool pressBack(UiPointer& pointer) {
    return pressShortcut(pointer, Shortcut::Back) || pressShortcut(pointer, Shortcut::Settings);
}

}  // namespace engine
