// Keys and gamepad buttons that press on-screen buttons. A button says which shortcuts press it
// with a UiShortcut; the front end turns a key or pad button into a Shortcut and presses the
// topmost button that carries it and that a click at its centre would reach. A shortcut is
// therefore exactly a click: a button covered by a page or hidden cannot be pressed by it, and
// the rules never learn whether a mouse, a finger, a key or a pad pressed.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/component.h"

namespace engine {

class UiPointer;

enum class Shortcut : uint8_t {
    Main,      // the page's main button: continue, confirm, leave
    Back,      // the page's close or back button
    Settings,  // opens the pause menu
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
};

inline constexpr unsigned kShortcutCount = static_cast<unsigned>(Shortcut::Skill5) + 1;

// A shortcut's place in a set of them.
constexpr uint32_t shortcutBit(Shortcut s) {
    return 1u << static_cast<unsigned>(s);
}

class UiShortcut : public Component {
public:
    UiShortcut& with(Shortcut s) {
        keys |= shortcutBit(s);
        return *this;
    }
    bool has(Shortcut s) const { return (keys & shortcutBit(s)) != 0; }

    uint32_t keys = 0;
};

// Marks the object's button with the shortcuts, adding the UiShortcut when it has none.
UiShortcut& addShortcuts(GameObject& button, std::initializer_list<Shortcut> keys);

// The skill shortcut of skill button 1 to 5.
Shortcut skillShortcut(int skill);

// Clicks the topmost reachable button that carries `key`; returns whether one was pressed.
bool pressShortcut(UiPointer& pointer, Shortcut key);

// The shortcuts that would press a button now, as a set of shortcutBit: what the keys can do
// on the page shown.
uint32_t reachableShortcuts(const UiPointer& pointer);

// What Escape and a pad's B do: close the topmost page that has a back button, and otherwise
// open the pause menu. Returns whether a button was pressed.
bool pressBack(UiPointer& pointer);

}  // namespace engine
