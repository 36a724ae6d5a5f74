// UI elements in canvas units (540 x 960, origin top left). A UI object is a GameObject with a
// UiRect; its children are laid out relative to it and drawn above it, in hierarchy order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

struct Canvas {
    static constexpr float kWidth = 540, kHeight = 960;
};

// Placement relative to the parent's rectangle: the anchor point (0..1 on each axis of the
// parent) plus an offset, and a size; the pivot is the rectangle's own anchor point.
class UiRect : public Component {
public:
    float x = 0, y = 0;  // offset of the pivot from the anchor, canvas units
    float width = 100, height = 40;
    float anchorX = 0.5f, anchorY = 0.5f;
    float pivotX = 0.5f, pivotY = 0.5f;
    float scaleX = 1, scaleY = 1;  // health bars shrink by scale
    bool blocksPointer = false;    // a page background that swallows clicks below it
};

class UiImage : public Component {
public:
    std::string sprite;  // empty draws a plain rectangle in `color`, unless `slot` is set
    Color color;
    bool sliced = false;  // nine-slice frames keep their corners
    bool slot = false;    // a place for a picture that may be empty: empty draws nothing
};

class UiText : public Component {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    Color color{1, 1, 1, 1};
    float size = 24;  // canvas units of line height
    Align align = Align::Center;
    bool wrap = true;
    bool bold = false;
};

class UiButton : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    void click() {
        if (!interactable) return;
        auto listeners = onClick;  // a listener may change the list
        for (auto& f : listeners) f();
    }
};

class UiToggle : public Component {
public:
    bool isOn = false;
    std::vector<std::function<void(bool)>> onValueChanged;
    void set(bool on) {
        if (on == isOn) return;
        isOn = on;
        auto listeners = onValueChanged;
        for (auto& f : listeners) f(on);
    }
};

class UiSlider : public Component {
public:
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    std::vector<std::function<void(float)>> onValueChanged;
    void set(float v);
};

class UiInputField : public Component {
public:
    std::string text;
    std::string placeholder;
    bool focused = false;
    std::string composition;  // IME text being composed, shown but not yet entered
    int maxChars = 0;         // the most characters the field takes; 0 for no limit
};

}  // namespace engine
