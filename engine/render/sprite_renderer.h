// What the front end draws for an object in the world: a sprite, a layered character, a text
// in world space, a particle effect.
#pragma once

#include <array>
#include <string>

#include "engine/animation/frame_display.h"
#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

// A sprite drawn at the object's position, one world unit being `pixelsPerUnit` sprite pixels;
// an animator on the object sets the sprite to its current frame.
class SpriteRenderer : public Component, public FrameDisplay {
public:
    std::string sprite;  // a name from assets/sprites.json; empty draws nothing
    Color color;
    int order = 0;  // higher draws later, on top
    bool flipX = false;
    float pixelsPerUnit = 32;
    float uvOffsetX = 0;  // texture offset of a scrolling strip, in texture widths
    float uvOffsetY = 0;
    float tileX = 1;  // how many times the texture repeats across the sprite

    void showFrame(const std::string& frame) override {
        if (sprite != frame) sprite = frame;
    }
};

// A character built from layers; the lists are indexed by outfit position.
class CharacterUnit : public Component {
public:
    static constexpr int kClothSlots = 3, kHairSlots = 2, kItemSlots = 16;
    std::string body;
    std::array<std::string, kClothSlots> cloth;
    std::array<Color, kClothSlots> clothColor;
    std::array<std::string, kHairSlots> hair;
    std::array<Color, kHairSlots> hairColor;
    std::array<std::string, kItemSlots> items;
    std::array<Color, kItemSlots> itemColor;
    int order = 10;
    float pixelsPerUnit = 32;
};

// Text drawn in the world (floating numbers, the hero's level tag).
class WorldText : public Component {
public:
    std::string text;
    Color color;
    float size = 0.3f;  // world units of line height
    int order = 50;
    bool outline = false;  // a dark rim all round, for text over a busy fight
    // Texts of one group other than 0 never cover one another, nor one of a lower group: where
    // they would, the later one (from the left) is drawn a line higher (engine/render/
    // text_apart.h). Level tags are group 1, floating numbers group 2.
    int keepApart = 0;
};

// A simple burst or glow; the front end animates it from its start colour.
class ParticleEffect : public Component {
public:
    Color startColor;
    float radius = 0.5f;
    int count = 12;
    int order = 40;
};

}  // namespace engine
