// Sprites, layered characters, world texts and particle effects.
#include "frontend/object_drawing.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Turns render components into painter calls at a placement that gives position, angle, mirroring
// and canvas units per world unit. Sprites and texts are centred on that point, while the parts of
// a character are offset from it through local(). Parts are drawn back to front, later ones
// covering earlier ones. Nothing is kept between calls: particles are worked out anew from the
// time and seed passed in.
constexpr float kDeg = 3.14159265358979f / 180.0f;

// A point given in the object's own axes (world units, y up) on the canvas.
SDL_FPoint local(const Placement& at, float x, float y) {
    // Mirror, scale, then turn; y is negated because the canvas grows downward. With units of 10
    // and an angle of 90, the point (1, 0) scales to (10, 0) and lands 10 below the placement.
    if (at.flipX) x = -x;
    float px = x * at.unitX, py = -y * at.unitY;
    float c = std::cos(at.angle * kDeg), s = std::sin(at.angle * kDeg);
    return {at.x + px * c - py * s, at.y + px * s + py * c};
}

Turn turnAbout(const Placement& at, SDL_FPoint pivot) {
    return {at.angle, pivot, at.flipX};
}

// Where the items of a character go, in heights of its body frame above the feet, and how big
// they are drawn. The hero faces right; a mirrored hero mirrors the places too.
struct ItemSlot {
    float x, y, size;
};
ItemSlot itemSlot(int slot) {
    switch (slot) {
        case 11:
            return {0.24f, 0.40f, 0.55f};  // weapon in the hand
        case 14:
            return {-0.20f, 0.42f, 0.45f};  // shield or off-hand piece
        case 15:
            return {0.0f, 0.88f, 0.42f};  // helmet
        default:
            return {0.0f, 0.5f, 0.45f};
    }
}

void drawLayer(Painter& p, const std::string& name, engine::Color tint, const Placement& at,
               float ppu) {
    const SpriteTexture* s = p.sprites().get(name);
    if (!s || !s->def) return;
    float w = s->def->width / ppu, h = s->def->height / ppu;
    // Moving the layer to its turned centre and then turning it about that centre equals turning
    // the whole stack about the feet, so the layers stay aligned.
    SDL_FPoint centre = local(at, 0, h / 2);
    SDL_FRect dst{centre.x - w * at.unitX / 2, centre.y - h * at.unitY / 2, w * at.unitX,
                  h * at.unitY};
    p.sprite(*s, dst, tint, turnAbout(at, centre));
}

}  // namespace

void drawSprite(Painter& p, const engine::SpriteRenderer& s, const Placement& at) {
    if (s.sprite.empty()) return;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 32;
    const SpriteTexture* tex = p.sprites().get(s.sprite);
    const engine::SpriteDef* def = tex ? tex->def : nullptr;
    // Without a definition the size is taken as 16 by 16 sprite pixels, half a world unit at 32
    // pixels per unit, so a missing sprite still has a box to mark.
    float w = (def ? def->width : 16) / ppu * at.unitX;
    float h = (def ? def->height : 16) / ppu * at.unitY;
    SDL_FRect dst{at.x - w / 2, at.y - h / 2, w, h};
    if (!tex) return p.missing(dst);
    // Two mirrors cancel out: the sprite is flipped when exactly one of the placement and the
    // component asks for it.
    bool flip = at.flipX != s.flipX;
    if (s.tileX != 1 || s.uvOffsetX != 0 || s.uvOffsetY != 0) {
        // Strips scroll along the road; they are never turned.
        p.tiled(*tex, dst, s.color, s.tileX, s.uvOffsetX, s.uvOffsetY, flip);
        return;
    }
    p.sprite(*tex, dst, s.color, {at.angle, {at.x, at.y}, flip});
}

void drawCharacter(Painter& p, const engine::CharacterUnit& c, const Placement& at) {
    float ppu = c.pixelsPerUnit > 0 ? c.pixelsPerUnit : 32;
    float frame = 1;  // body height in world units
    if (const SpriteTexture* b = p.sprites().get(c.body); b && b->def) frame = b->def->height / ppu;
    drawLayer(p, c.body, {1, 1, 1, 1}, at, ppu);
    for (int i = 0; i < engine::CharacterUnit::kClothSlots; ++i)
        drawLayer(p, c.cloth[i], c.clothColor[i], at, ppu);
    for (int i = 0; i < engine::CharacterUnit::kHairSlots; ++i)
        drawLayer(p, c.hair[i], c.hairColor[i], at, ppu);
    for (int i = 0; i < engine::CharacterUnit::kItemSlots; ++i) {
        const SpriteTexture* s = p.sprites().get(c.items[i]);
        if (!s || !s->def) continue;
        ItemSlot slot = itemSlot(i);
        // The longer side gets the slot's size and the other keeps its proportion. A body 64
        // pixels high at 32 per unit gives frame 2, so a weapon of size 0.55 is 1.1 world units
        // long.
        float big = std::max(s->def->width, s->def->height);
        float w = slot.size * frame * s->def->width / big,
              h = slot.size * frame * s->def->height / big;
        SDL_FPoint centre = local(at, slot.x * frame, slot.y * frame);
        SDL_FRect dst{centre.x - w * at.unitX / 2, centre.y - h * at.unitY / 2, w * at.unitX,
                      h * at.unitY};
        p.sprite(*s, dst, c.itemColor[i], turnAbout(at, centre));
    }
}

TextBox worldTextStyle(const engine::WorldText& t, const Placement& at) {
    TextBox style;
    style.size = t.size * at.unitY;
    style.wrap = false;
    style.shadow = true;
    style.outline = t.outline;
    style.bold = true;
    return style;
}

void drawWorldText(Painter& p, const engine::WorldText& t, const Placement& at) {
    if (t.text.empty()) return;
    const TextBox style = worldTextStyle(t, at);
    const float size = style.size;
    // With wrapping off, the box does not limit the line; it serves to centre the text on the
    // placement.
    SDL_FRect box{at.x - size * 20, at.y - size, size * 40, size * 2};
    p.text(t.text, box, t.color, style, {at.angle, {at.x, at.y}});
}

void drawParticles(Painter& p, const engine::ParticleEffect& e, const Placement& at, double time,
                   uint64_t seed) {
    // A negative count draws nothing, and 200 bounds the work per effect.
    int n = std::clamp(e.count, 0, 200);
    float radius = e.radius * at.unitY;
    float jitter = static_cast<float>(seed % 97) / 97.0f;
    for (int i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(std::max(n, 1));
        // A cycle lasts 1.25 units of time (1 / 0.8), and dot i runs i / n of a cycle ahead, which
        // spreads the births evenly. The fraction is the dot's age: 0 when it appears, close to 1
        // as it fades out at the full radius.
        double life = time * 0.8 + k + jitter;
        float phase = static_cast<float>(life - std::floor(life));
        // Steps of 137.5 degrees, the golden angle, keep successive dots from lining up in spokes.
        float dir = (i * 137.5f + jitter * 360) * kDeg;
        float r = radius * (0.15f + 0.85f * phase);
        SDL_FPoint c{at.x + std::cos(dir) * r, at.y + std::sin(dir) * r};
        engine::Color col = e.startColor;
        col.a *= 1 - phase;
        p.dot(c, std::max(1.5f, radius * 0.22f * (1 - 0.5f * phase)), col);
    }
}

}  // namespace frontend
