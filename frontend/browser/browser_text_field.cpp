// The page's text input standing over the focused field. The page keeps what was typed and what
// the IME is composing; each frame takes both and hands them to the field through the pointer,
// as SDL's text and editing events do on the desktop.
#include "frontend/browser/browser_text_field.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/ui/elements.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace frontend {

namespace {

// clang-format off
EM_JS(void, pageShowField, (const char* text, int maxChars), {
    let s = Module.leafroadField;
    if (!s) {
        const input = document.createElement("input");
        input.id = "textfield";
        input.type = "text";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.setAttribute("autocapitalize", "off");
        input.setAttribute("enterkeyhint", "done");
        // The game draws the text, the caret and the composition; the input only takes them.
        // At 16 px a phone does not zoom in on it.
        input.style.cssText = "position:fixed;margin:0;padding:0;border:0;outline:none;" +
                              "background:transparent;color:transparent;caret-color:transparent;" +
                              "font-size:16px;opacity:0;z-index:1";
        s = Module.leafroadField = {input: input, typed: "", composition: ""};
        input.addEventListener("input", function(e) {
            if (!e.isComposing) s.typed = input.value;
        });
        input.addEventListener("compositionupdate", function(e) { s.composition = e.data || ""; });
        input.addEventListener("compositionend", function() {
            s.composition = "";
            s.typed = input.value;
        });
        // Enter and Escape go on to the game's keys (they leave the field and press the dialog's
        // button); every other key is the input's, so the game does not type it twice.
        const keys = function(e) {
            const dialogKey = (e.key === "Enter" || e.key === "Escape") && !e.isComposing &&
                              e.keyCode !== 229;
            if (!dialogKey) e.stopPropagation();
        };
        for (const type of ["keydown", "keypress", "keyup"]) input.addEventListener(type, keys);
    }
    s.input.value = s.typed = UTF8ToString(text);
    s.composition = "";
    if (maxChars > 0) s.input.maxLength = maxChars; else s.input.removeAttribute("maxlength");
    if (!s.input.isConnected) document.body.appendChild(s.input);
    s.input.focus();
});

// Places the input over the rectangle of the canvas (in canvas units) where the field is drawn,
// through the letterbox the game draws its canvas in.
EM_JS(void, pagePlaceField, (float x, float y, float w, float h, float canvasW, float canvasH), {
    const s = Module.leafroadField;
    if (!s) return;
    const box = Module.canvas.getBoundingClientRect();
    const scale = Math.min(box.width / canvasW, box.height / canvasH);
    const left = box.left + (box.width - canvasW * scale) / 2;
    const top = box.top + (box.height - canvasH * scale) / 2;
    const style = s.input.style;
    style.left = (left + x * scale) + "px";
    style.top = (top + y * scale) + "px";
    style.width = (w * scale) + "px";
    style.height = (h * scale) + "px";
});

EM_JS(void, pageHideField, (), {
    const s = Module.leafroadField;
    if (!s || !s.input.isConnected) return;
    s.input.blur();
    s.input.remove();
    s.composition = "";
    Module.canvas.focus();
});

EM_JS(char*, pageFieldTyped, (), {
    return allocateUTF8(Module.leafroadField ? Module.leafroadField.typed : "");
});

EM_JS(char*, pageFieldComposition, (), {
    return allocateUTF8(Module.leafroadField ? Module.leafroadField.composition : "");
});

// What the field holds when it differs from what was typed (a limit, or the game's own change);
// left alone while the IME composes, which would lose its composition.
EM_JS(void, pageSetFieldText, (const char* text), {
    const s = Module.leafroadField;
    if (!s || s.composition) return;
    s.input.value = s.typed = UTF8ToString(text);
});
// clang-format on

std::string taken(char* allocated) {
    std::string value(allocated);
    std::free(allocated);
    return value;
}

bool isLead(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

BrowserTextField::~BrowserTextField() {
    if (showing_) pageHideField();
}

void BrowserTextField::frame() {
    engine::UiInputField* field = pointer_.focusedField();
    if (!field) {
        if (showing_) pageHideField();
        showing_ = false;
        return;
    }
    engine::GameObject& object = field->gameObject();
    if (!showing_ || !(shown_ == object.handle())) {
        pageShowField(field->text.c_str(), field->maxChars);
        shown_ = object.handle();
        showing_ = true;
        synced_ = field->text;
    } else {
        const std::string typed = taken(pageFieldTyped());
        if (typed != synced_) typeInto(*field, typed);
        pointer_.setComposition(taken(pageFieldComposition()));
        if (field->text != typed) pageSetFieldText(field->text.c_str());
        synced_ = field->text;
    }
    const engine::CanvasRect area = engine::layoutOf(object).area;
    pagePlaceField(area.x, area.y, area.w, area.h, engine::Canvas::kWidth, engine::Canvas::kHeight);
}

void BrowserTextField::typeInto(engine::UiInputField& field, std::string_view typed) {
    size_t same = 0;
    while (same < field.text.size() && same < typed.size() && field.text[same] == typed[same])
        ++same;
    while (same > 0 && !isLead(field.text[same])) --same;  // back to a whole character
    while (field.text.size() > same) pointer_.backspace();
    pointer_.typeText(typed.substr(same));
}

}  // namespace frontend
