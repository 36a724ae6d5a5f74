// A piece's stat lines as the pages show them. The rules write the quality as the last line,
// "品质:N" with N a number, and keep that text in saves; the pages show the lines without it and
// the quality by its name, in its colour, on a label of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

struct ShownStats {
    std::string lines;               // the stat lines without the quality line
    std::optional<int32_t> quality;  // the number of that line, when there was one
};

// Splits off a last line "品质:N"; text without one comes back whole.
ShownStats splitQualityLine(std::string_view iteminfos);

// "品质:紫色" for quality 3; empty for none.
std::string qualityLabel(std::optional<int32_t> quality);

// Writes the lines into `stats` and the quality, named and coloured, into `quality`; either may
// be null. Assigns only on change, so a page refreshed every frame copies nothing.
void showStats(std::string_view iteminfos, engine::UiText* stats, engine::UiText* quality);

}  // namespace leaf
