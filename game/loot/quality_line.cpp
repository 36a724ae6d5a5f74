// Splitting the quality line off a piece's stat text.
#include "game/loot/quality_line.h"

#include <charconv>

#include "engine/util/assign_changed.h"
#include "game/loot/quality.h"

namespace leaf {

namespace {

// Cuts a piece's stat text at its last quality marker, parses the number behind it and turns that
// into a label's text and colour; showStats runs these steps in order, and text that fails a check
// keeps all its lines and yields no quality.
constexpr std::string_view kQualityHead = "品质:";

}  // namespace

ShownStats splitQualityLine(std::string_view iteminfos) {
    const size_t head = iteminfos.rfind(kQualityHead);
    if (head == std::string_view::npos) return {std::string(iteminfos), std::nullopt};
    // It must start a line and be the last thing written, a number and nothing else.
    if (head != 0 && iteminfos[head - 1] != '\n') return {std::string(iteminfos), std::nullopt};
    std::string_view number = iteminfos.substr(head + kQualityHead.size());
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
        number.remove_suffix(1);
    int32_t q = 0;
    // from_chars skips no spaces and stops at the first character that cannot belong to the
    // number, so end must reach the end of the text: "品质:3" gives 3, while "品质:3x" stops early and
    // the text stays whole.
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), q);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size())
        return {std::string(iteminfos), std::nullopt};
    std::string_view before = iteminfos.substr(0, head);
    while (!before.empty() && (before.back() == '\n' || before.back() == '\r'))
        before.remove_suffix(1);
    return {std::string(before), q};
}

std::string qualityLabel(std::optional<int32_t> quality) {
    if (!quality) return {};
    return std::string(kQualityHead) + qualityName(*quality);
}

void showStats(std::string_view iteminfos, engine::UiText* stats, engine::UiText* quality) {
    ShownStats shown = splitQualityLine(iteminfos);
    if (stats) engine::assignChanged(stats->text, shown.lines);
    if (quality) {
        engine::assignChanged(quality->text, qualityLabel(shown.quality));
        // Without a quality the label's text is emptied, so its previous colour can stay.
        if (shown.quality) quality->color = qualityColor(*shown.quality);
    }
}

}  // namespace leaf
