// A text panel that sizes its background to its text: one line grows in width with the text,
// longer texts wrap at a fixed width and grow in height by whole lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class TextAutoZoom : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> text;
    engine::ObjectHandle plane;  // the background; its UiRect is sized
    int32_t LineMaxNum = 0;
    float LineMinWidth = 0;
    float LineMinHeight = 0;
    float LineDertaWidth = 0;
    float LineDertaHeight = 0;
    float len = 0;
    float zoom = 0;

    void update() override;

    // Width units of `str`: a character of code 126 or less counts `zoom`, any other (a Chinese
    // character among them) counts 1.
    float GetLength(std::string_view str) const;
};

}  // namespace leaf
