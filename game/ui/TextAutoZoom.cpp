// Measuring the text and sizing the panel.
#include "game/ui/TextAutoZoom.h"

#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace leaf {

namespace {

constexpr unsigned char kLastNarrow = 126;

bool continuationByte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

float TextAutoZoom::GetLength(std::string_view str) const {
    // Counted per character, not per byte: a Chinese character is three bytes of UTF-8.
    float sum = 0;
    for (char c : str) {
        auto b = static_cast<unsigned char>(c);
        if (continuationByte(b)) continue;
        sum += b <= kLastNarrow ? zoom : 1;
    }
    return sum;
}

void TextAutoZoom::update() {
    engine::UiText* label = text.get();
    engine::GameObject* panel = plane.get();
    if (!label || !panel) return;
    auto* rect = panel->get<engine::UiRect>();
    if (!rect) return;
    len = GetLength(label->text);
    if (len <= static_cast<float>(LineMaxNum)) {
        rect->width = LineMinWidth + LineDertaWidth * len;
        rect->height = LineMinHeight;
        return;
    }
    const int32_t extraLines = engine::toInt(len / static_cast<float>(LineMaxNum));
    rect->width = LineMinWidth + LineDertaWidth * static_cast<float>(LineMaxNum);
    rect->height = LineMinHeight + LineDertaHeight * static_cast<float>(extraLines);
}

}  // namespace leaf
