// The pointer walk over the UI and the delivery of clicks, drags, hover and typing.
#include "engine/ui/pointer.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"

namespace engine {

namespace {

// A handler may open or close pages, add components or destroy its own object; the list is taken
// first and the object checked before each call, so nothing runs on an object that has gone.
template <class Fn>
void forEachLiveComponent(GameObject& obj, Fn&& fn) {
    std::vector<Component*> comps;
    obj.forEachComponent([&](Component& c) { comps.push_back(&c); });
    ObjectHandle h = obj.handle();
    for (Component* c : comps) {
        // The handle is resolved again before each call, so a handler that destroys or deactivates
        // the object ends the round for its remaining components.
        GameObject* o = h.get();
        if (!o || !o->activeInHierarchy()) return;
        if (c->enabled) fn(*c);
    }
}

// Whether a hook was called.
bool sendHover(GameObject* obj, bool enter) {
    if (!obj) return false;
    bool heard = false;
    forEachLiveComponent(*obj, [&](Component& c) {
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            heard = true;
            enter ? b->onPointerEnter() : b->onPointerExit();
        }
    });
    return heard;
}

template <class T>
T* enabledComponent(const GameObject& obj) {
    T* c = obj.get<T>();
    return c && c->enabled ? c : nullptr;
}

}  // namespace

// Any one enabled component is enough. A button with `interactable` off still counts, so it
// absorbs the click instead of letting it through to what lies below.
bool takesPointer(const GameObject& obj) {
    bool takes = false;
    obj.forEachComponent([&](Component& c) {
        if (!c.enabled) return;
        if (auto* r = dynamic_cast<UiRect*>(&c); r && r->blocksPointer) takes = true;
        if (dynamic_cast<UiButton*>(&c) || dynamic_cast<UiToggle*>(&c) ||
            dynamic_cast<UiSlider*>(&c) || dynamic_cast<UiInputField*>(&c))
            takes = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->wantsPointer()) takes = true;
    });
    return takes;
}

GameObject* UiPointer::hitTest(CanvasPoint p) const {
    return topmostUiNode(*world_,
                         [&](const UiNode& n) {
                             return n.rect && n.rect->enabled && n.contains(p) &&
                                    takesPointer(*n.object);
                         })
        .object;
}

bool UiPointer::down(CanvasPoint p) {
    GameObject* hit = hitTest(p);
    downOn(p, hit);
    return hit != nullptr;
}

bool UiPointer::downOn(CanvasPoint p, GameObject* hit) {
    bool ran = false;
    if (GameObject* f = focused_.get(); f && f != hit) {
        endEditing();
        ran = true;
    }
    ran |= setHover(hit);
    pressed_ = hit ? hit->handle() : ObjectHandle();
    pressPoint_ = p;
    dragging_ = hit && enabledComponent<UiSlider>(*hit) ? hit->handle() : ObjectHandle();
    ran |= dragSlider(p);
    return ran;
}

bool UiPointer::move(CanvasPoint p) {
    // Read before the slider's listeners run, since they may end the drag. A drag counts as taken
    // even when the pointer is off the UI.
    bool dragging = static_cast<bool>(dragging_);
    dragSlider(p);
    GameObject* hit = hitTest(p);
    setHover(hit);
    return dragging || hit != nullptr;
}

bool UiPointer::up(CanvasPoint p) {
    dragSlider(p);
    dragging_ = {};
    return upOn(hitTest(p));
}

bool UiPointer::upOn(GameObject* hit) {
    GameObject* pressed = pressed_.get();
    pressed_ = {};
    if (hit && hit == pressed) {
        world_->clicked(pressPoint_.x, pressPoint_.y);
        deliverClick(*hit);
    }
    return hit != nullptr;
}

void UiPointer::leave() {
    setHover(nullptr);
    pressed_ = {};
    dragging_ = {};
}

GameObject* UiPointer::pressAndRelease(CanvasPoint p) {
    // Nothing runs between this walk and the press, so the press takes its answer; and when the
    // press ran nothing either (no hover hook, no slider, no field left), the UI is as the walk
    // found it, so the release takes the same answer too.
    GameObject* hit = hitTest(p);
    if (downOn(p, hit)) {
        up(p);
    } else {
        dragging_ = {};
        upOn(hit);
    }
    return hit;
}

bool UiPointer::clickAt(CanvasPoint p) {
    return pressAndRelease(p) != nullptr;
}

bool UiPointer::click(const GameObject& obj) {
    UiNode node = layoutOf(obj);
    return node.object && pressAndRelease(node.centre()) == &obj;
}

bool UiPointer::click(std::string_view path) {
    GameObject* obj = world_->find(path);
    return obj && click(*obj);
}

void UiPointer::deliverClick(GameObject& obj) {
    forEachLiveComponent(obj, [&](Component& c) {
        if (auto* b = dynamic_cast<UiButton*>(&c)) b->click();
        if (auto* t = dynamic_cast<UiToggle*>(&c)) t->set(!t->isOn);
        if (dynamic_cast<UiInputField*>(&c)) focus(&obj);
        if (auto* b = dynamic_cast<Behaviour*>(&c)) b->onPointerClick();
    });
}

bool UiPointer::setHover(GameObject* obj) {
    GameObject* old = hovered_.get();
    if (old == obj) return false;
    hovered_ = obj ? obj->handle() : ObjectHandle();
    bool heard = sendHover(old, false);
    // The exit handler may have removed the new object.
    if (obj && hovered_.get() == obj) heard |= sendHover(obj, true);
    return heard;
}

bool UiPointer::dragSlider(CanvasPoint p) {
    GameObject* obj = dragging_.get();
    if (!obj) return false;
    UiSlider* s = enabledComponent<UiSlider>(*obj);
    UiNode node = layoutOf(*obj);
    if (!s || !node.object || node.area.w <= 0) return false;
    float t = std::clamp((p.x - node.area.x) / node.area.w, 0.0f, 1.0f);
    if (node.flipX) t = 1 - t;
    s->set(s->minValue + t * (s->maxValue - s->minValue));
    return true;
}

void UiPointer::focus(GameObject* obj) {
    if (focused_.get() == obj) return;
    endEditing();
    if (auto* f = obj ? obj->get<UiInputField>() : nullptr) {
        f->focused = true;
        focused_ = obj->handle();
    }
}

// A hidden or disabled field keeps the focus but receives no input until it is usable again.
UiInputField* UiPointer::focusedField() const {
    GameObject* o = focused_.get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    UiInputField* f = o->get<UiInputField>();
    return f && f->enabled ? f : nullptr;
}

void UiPointer::typeText(std::string_view utf8) {
    UiInputField* f = focusedField();
    if (!f) return;
    f->composition.clear();
    // Count characters by their lead bytes (UTF-8 continuation bytes are 10xxxxxx); a pasted
    // line break or tab is no part of a one-line field.
    auto isLead = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    int chars = 0;
    for (unsigned char c : f->text) chars += isLead(c);
    for (size_t i = 0; i < utf8.size();) {
        // Starting at i + 1 guarantees progress even on a stray continuation byte.
        size_t end = i + 1;
        while (end < utf8.size() && !isLead(static_cast<unsigned char>(utf8[end]))) ++end;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0x20 && lead != 0x7F) {
            // The rest of the input is dropped once the field is full. With maxChars 3 and "ab"
            // present, "c", a line break and "d" add only "c": the break is skipped uncounted and
            // "d" is refused.
            if (f->maxChars > 0 && chars >= f->maxChars) return;
            f->text.append(utf8.substr(i, end - i));
            ++chars;
        }
        i = end;
    }
}

void UiPointer::setComposition(std::string_view utf8) {
    if (UiInputField* f = focusedField()) f->composition = utf8;
}

void UiPointer::backspace() {
    UiInputField* f = focusedField();
    if (!f || f->text.empty()) return;
    // Continuation bytes of UTF-8 are 10xxxxxx; drop them with their lead byte.
    while (!f->text.empty() && (static_cast<unsigned char>(f->text.back()) & 0xC0) == 0x80)
        f->text.pop_back();
    // The loop may have emptied a text made only of continuation bytes, and `pop_back` on an empty
    // string is undefined.
    if (!f->text.empty()) f->text.pop_back();
}

void UiPointer::endEditing() {
    // Uses the handle rather than focusedField(), so a field that was hidden or disabled meanwhile
    // is reset too. Unfinished composition is discarded; entered text stays.
    if (GameObject* o = focused_.get())
        if (auto* f = o->get<UiInputField>()) {
            f->focused = false;
            f->composition.clear();
        }
    focused_ = {};
}

}  // namespace engine
