// Pointer input for the UI: presses, releases and moves at canvas coordinates go to the topmost
// UI object that takes them, as a player's mouse or finger would. The front end feeds it from
// SDL events; tests feed it directly and click objects by name.
//
// The walk goes from the top of the draw order down; the first object under the point that takes
// the pointer handles it and the walk stops. An object takes the pointer when it has an enabled
// UiButton (even one that is not interactable: a greyed button is still in the way), UiToggle,
// UiSlider or UiInputField, an enabled Behaviour (its pointer hooks), or a UiRect that blocks.
// Inactive objects and plain images or texts are passed through.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/layout.h"

namespace engine {

class World;
class GameObject;
class UiInputField;

class UiPointer {
public:
    explicit UiPointer(World& world) : world_(&world) {}

    World& world() const { return *world_; }

    // Each returns whether a UI object took the event. A click is a release over the object the
    // press went to; a slider follows the pointer from the press until the release.
    bool down(CanvasPoint p);
    bool move(CanvasPoint p);
    bool up(CanvasPoint p);
    // The pointer is gone (a finger lifted, the mouse left the window): hovering ends.
    void leave();

    // A press and release at the point; returns whether an object took it.
    bool clickAt(CanvasPoint p);
    // A press and release at the centre of the object's rectangle, through the same walk as any
    // click. Returns whether the object (not something covering it) took the click.
    bool click(const GameObject& obj);
    // The same for the active object at a path World::find understands; false when there is none.
    bool click(std::string_view path);

    // The topmost object under the point that takes the pointer, or nullptr.
    GameObject* hitTest(CanvasPoint p) const;

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }

    // Typing goes to the field that has focus; the front end runs text input only while there is
    // one. Composition is the IME's unfinished text, shown but not yet part of the field.
    UiInputField* focusedField() const;
    void typeText(std::string_view utf8);
    void setComposition(std::string_view utf8);
    void backspace();  // removes the last character (a whole UTF-8 sequence)
    void endEditing();

private:
    // A press at `p` on `hit`, what hitTest(p) answers; returns whether it ran anything that
    // could change the UI (a hover hook, a slider, the end of typing).
    bool downOn(CanvasPoint p, GameObject* hit);
    // A release over `hit`, what hitTest answers at the release's point.
    bool upOn(GameObject* hit);
    // A press and release at `p`; returns what the press went to.
    GameObject* pressAndRelease(CanvasPoint p);
    bool setHover(GameObject* obj);  // whether a hook heard of it
    void focus(GameObject* obj);
    bool dragSlider(CanvasPoint p);  // whether a slider was set
    void deliverClick(GameObject& obj);

    World* world_;
    ObjectHandle hovered_;
    ObjectHandle pressed_;
    ObjectHandle dragging_;
    ObjectHandle focused_;
    CanvasPoint pressPoint_;  // where the press of pressed_ went down, told with its click
};

// Whether the object takes pointer events (see the walk above).
bool takesPointer(const GameObject& obj);

}  // namespace engine
