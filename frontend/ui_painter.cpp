// Drawing UI nodes: images, controls, texts and the render components placed on cards.
#include "frontend/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "frontend/object_drawing.h"

namespace frontend {

namespace {

// Canvas units per world unit for what a card carries, the same as the default camera's.
constexpr float kUiUnit = engine::Canvas::kHeight / (2 * engine::Camera::kDefaultHalfHeight);
// Canvas units a sprite pixel of a nine-slice frame's corner takes.
constexpr float kSlicePixel = 3;

// Walks the laid-out UI nodes and draws what each one's object carries. For a node the layout's
// rectangle, turn and text scale are gathered once and handed to the drawing functions, which end
// in the painter or in the shared object drawing. Within a node the order is image, slider,
// toggle, field or text, then the carried render components, so later parts cover earlier ones.
// Nothing is kept between frames: pressed looks and the caret are worked out from the pointer and
// the time passed in.
struct NodeContext {
    const engine::UiNode& node;
    SDL_FRect box;
    Turn turn;
    float textScale;  // how much the rectangle's scale grows its text
};

engine::Color shade(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Gives the factor for the image's colour. A button that is enabled but not interactable is dimmed
// whatever the pointer does; a pressed one darkens only while the pointer is still over it, so
// sliding off restores it.
float pressShade(const engine::GameObject& obj, const engine::UiPointer* pointer) {
    if (auto* b = obj.get<engine::UiButton>(); b && b->enabled) {
        if (!b->interactable) return 0.6f;
        if (pointer && pointer->pressed() == &obj && pointer->hovered() == &obj) return 0.8f;
    }
    return 1;
}

void drawImage(Painter& p, const NodeContext& n, const engine::UiImage& img, float k) {
    engine::Color c = shade(img.color, k);
    // An empty slot draws nothing, while any other image without a sprite is a plain coloured
    // rectangle.
    if (img.sprite.empty() && img.slot) return;
    if (img.sprite.empty()) return p.rect(n.box, c, n.turn);
    const SpriteTexture* s = p.sprites().get(img.sprite);
    if (!s) return p.missing(n.box);
    // Corner size follows the sprite's border: a border of 4 texels gives corners of 12 canvas
    // units, whatever the size of the box.
    if (img.sliced && s->def && s->def->border > 0)
        return p.nineSlice(*s, n.box, c, s->def->border * kSlicePixel);
    p.sprite(*s, n.box, c, n.turn);
}

void drawSlider(Painter& p, const NodeContext& n, const engine::UiSlider& s) {
    const SDL_FRect& b = n.box;
    float range = s.maxValue - s.minValue;
    // Equal limits would divide by zero, so the knob then rests at the left end. Limits of 0 and
    // 10 with a value of 2.5 give 0.25, which fills 50 units of a box 200 wide.
    float t = range != 0 ? std::clamp((s.value - s.minValue) / range, 0.0f, 1.0f) : 0;
    float trackH = b.h * 0.35f;
    SDL_FRect track{b.x, b.y + (b.h - trackH) / 2, b.w, trackH};
    p.rect(track, {0.12f, 0.12f, 0.16f, 0.85f});
    p.rect({track.x, track.y, track.w * t, track.h}, {1.0f, 0.78f, 0.3f, 1});
    float knob = b.h * 0.9f;
    // The knob is centred on the end of the filled part, so at either limit half of it reaches
    // beyond the box.
    SDL_FRect handle{b.x + b.w * t - knob / 2, b.y + (b.h - knob) / 2, knob, knob};
    p.rect(handle, {1, 1, 1, 1});
    p.outline(handle, {0.2f, 0.2f, 0.25f, 1});
}

void drawToggle(Painter& p, const NodeContext& n, const engine::UiToggle& t) {
    // A toggle built with its own check mark object shows that instead.
    if (!n.node.object->children().empty()) return;
    // The square is sized by the shorter side and centred vertically at the left edge: a box of
    // 100 x 30 gives a side of 24, placed 3 below the top.
    float side = std::min(n.box.w, n.box.h) * 0.8f;
    SDL_FRect box{n.box.x, n.box.y + (n.box.h - side) / 2, side, side};
    p.rect(box, {1, 1, 1, 1});
    p.outline(box, {0.2f, 0.2f, 0.25f, 1});
    if (t.isOn) {
        float inset = side * 0.2f;
        p.rect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
               {0.2f, 0.7f, 0.3f, 1});
    }
}

TextBox styleOf(const engine::UiText& t, float scale) {
    TextBox s;
    s.size = t.size * scale;
    s.align = t.align;
    s.wrap = t.wrap;
    s.bold = t.bold;
    return s;
}

// Draws either the half-transparent placeholder or the committed text, followed by the input
// method's unfinished composition and the caret. The object's own text component, if enabled,
// lends its size, weight and colour.
void drawField(Painter& p, const NodeContext& n, const engine::UiInputField& f,
               const engine::UiText* look, double time) {
    constexpr float kPad = 8;
    TextBox style = look ? styleOf(*look, n.textScale) : TextBox{};
    if (!look) style.size = std::min(28.0f, n.box.h * 0.6f);
    // Overrides the borrowed look: the composition and caret are placed from the right edge of a
    // single left-aligned line.
    style.align = engine::UiText::Align::Left;
    style.wrap = false;
    engine::Color colour = look ? look->color : engine::Color{0.1f, 0.1f, 0.12f, 1};
    // The padding is taken off both sides; a box narrower than 16 ends with width 0, not a
    // negative one.
    SDL_FRect inner{n.box.x + kPad, n.box.y, std::max(0.0f, n.box.w - 2 * kPad), n.box.h};
    if (f.text.empty() && f.composition.empty() && !f.focused) {
        p.text(f.placeholder, inner, {colour.r, colour.g, colour.b, colour.a * 0.5f}, style);
        return;
    }
    SDL_FRect done = p.text(f.text, inner, colour, style);
    float x = done.x + done.w;
    if (!f.composition.empty()) {
        // The composition gets what is left of the field: an inner box from 8 to 192 with text
        // ending at 150 leaves 42.
        SDL_FRect rest{x, inner.y, std::max(0.0f, inner.x + inner.w - x), inner.h};
        SDL_FRect comp = p.text(f.composition, rest, {0.15f, 0.35f, 0.85f, 1}, style);
        p.rect({comp.x, comp.y + comp.h, comp.w, 2}, {0.15f, 0.35f, 0.85f, 1});
        x = comp.x + comp.w;
    }
    // The caret shows for the first 0.6 of each unit of time and hides for the rest. The time is
    // the unscaled one, so the blinking does not follow the game's time scale.
    bool caretOn = std::fmod(time, 1.0) < 0.6;
    if (f.focused && caretOn)
        p.rect({x + 1, n.box.y + (n.box.h - style.size) / 2, 2, style.size}, colour);
}

// Places a world component at the node's centre. Both axes get the same unit, so it keeps its
// proportions and grows with the node as text does.
Placement carried(const NodeContext& n) {
    engine::CanvasPoint c = n.node.centre();
    Placement at;
    at.x = c.x;
    at.y = c.y;
    at.unitX = at.unitY = kUiUnit * n.textScale;
    at.angle = n.turn.angle;
    at.flipX = n.node.flipX;
    return at;
}

void drawCarried(Painter& p, const NodeContext& n, double time) {
    const engine::GameObject& obj = *n.node.object;
    obj.forEachComponent([&](engine::Component& c) {
        if (!c.enabled) return;
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(&c)) drawSprite(p, *s, carried(n));
        if (auto* t = dynamic_cast<engine::WorldText*>(&c)) drawWorldText(p, *t, carried(n));
        if (auto* e = dynamic_cast<engine::ParticleEffect*>(&c))
            drawParticles(p, *e, carried(n), time, obj.serial());
        if (auto* u = dynamic_cast<engine::CharacterUnit*>(&c)) {
            // A character on a page stands on the bottom of its rectangle.
            Placement at = carried(n);
            // Without a rectangle there is no bottom edge to stand on, and the centre remains.
            if (n.node.rect) at.y = n.box.y + n.box.h;
            drawCharacter(p, *u, at);
        }
    });
}

}  // namespace

void paintUi(Painter& p, const engine::World& world, const engine::UiPointer* pointer) {
    double time = world.time().unscaledTime;
    for (const engine::UiNode& node : engine::layoutUi(world)) {
        const engine::GameObject& obj = *node.object;
        float scale = 1;
        // Compares the drawn height with the rectangle's own: 60 over 40 gives 1.5, so a text of
        // size 24 is drawn at 36. The absolute value keeps a negative scale from giving a negative
        // text size, and a height of zero leaves the scale at 1.
        if (node.rect && node.rect->height != 0) scale = std::fabs(node.area.h / node.rect->height);
        NodeContext n{node,
                      {node.area.x, node.area.y, node.area.w, node.area.h},
                      {node.angle, {node.pivot.x, node.pivot.y}, node.flipX, node.flipY},
                      scale};
        if (auto* img = obj.get<engine::UiImage>(); img && img->enabled)
            drawImage(p, n, *img, pressShade(obj, pointer));
        if (auto* s = obj.get<engine::UiSlider>(); s && s->enabled) drawSlider(p, n, *s);
        if (auto* t = obj.get<engine::UiToggle>(); t && t->enabled) drawToggle(p, n, *t);
        auto* text = obj.get<engine::UiText>();
        // An enabled field uses the text component only for its look, so that component's own
        // string is not drawn over the input.
        if (auto* f = obj.get<engine::UiInputField>(); f && f->enabled) {
            drawField(p, n, *f, text && text->enabled ? text : nullptr, time);
        } else if (text && text->enabled) {
            // Text turns with its node but is not mirrored, since mirrored letters could not be
            // read.
            Turn upright = n.turn;
            upright.flipX = upright.flipY = false;
            p.text(text->text, n.box, text->color, styleOf(*text, scale), upright);
        }
        drawCarried(p, n, time);
    }
}

}  // namespace frontend
