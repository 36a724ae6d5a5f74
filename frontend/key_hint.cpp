// Composing the key-hint line and choosing its size.
#include "frontend/key_hint.h"

#include <array>

#include "engine/ui/shortcut.h"

namespace frontend {

// Builds the hint from a set of shortcut bits, joining one phrase for each group of working keys,
// and derives its height from the window's scale. With no bits set only the F11 phrase remains.
std::string keyHintText(uint32_t shortcuts) {
    const auto has = [shortcuts](engine::Shortcut s) {
        return (shortcuts & engine::shortcutBit(s)) != 0;
    };
    std::string line;
    const auto add = [&line](const char* words) {
        if (!line.empty()) line += "    ";
        line += words;
    };
    // Escape closes the page in front before it would open the menu.
    if (has(engine::Shortcut::Back))
        add("Esc 返回");
    else if (has(engine::Shortcut::Settings))
        add("Esc 设置");
    if (has(engine::Shortcut::Main)) add("空格/回车 确认");
    constexpr std::array kSkills = {engine::Shortcut::Skill1, engine::Shortcut::Skill2,
                                    engine::Shortcut::Skill3, engine::Shortcut::Skill4,
                                    engine::Shortcut::Skill5};
    for (engine::Shortcut s : kSkills)
        if (has(s)) {
            // One reachable skill is enough for the shared phrase.
            add("1-5 技能");
            break;
        }
    add("F11 全屏");
    return line;
}

std::optional<float> keyHintSize(float outputScale) {
    // The negated test also refuses NaN.
    if (!(outputScale > 0)) return std::nullopt;
    // At scale 1 the line takes 12 units; at 0.5 it would need 24, more than the strip's 18.
    const float size = kKeyHintPixels / outputScale;
    if (size > kKeyHintStrip) return std::nullopt;
    return size;
}

}  // namespace frontend
