// Number texts of the hero's stat panel: the large-number form of attack, defence and health,
// the damage-multiplier form, and the float texts of panels and logs.
#pragma once

#include <cstdint>
#include <string>

namespace leaf {

// A float with up to seven significant digits and no trailing zeros ("100", "0.5", "12.25"),
// for log lines, where every digit counts.
std::string floatText(float v);

// A float as a panel or card shows it to a person: rounded to one decimal as oneDecimalText
// does, without a decimal of zero ("1.4" for 1.366667, "80" for 80, "0.5").
std::string panelNumberText(float v);

// A float with exactly one decimal, rounded half away from zero on its seven-digit value, so
// that 1.25 shows as "1.3" and 1000 as "1000.0".
std::string oneDecimalText(float v);

// Attack, defence and maximum health: "999", "1.5K", "2M". Above a million the whole number of
// millions is shown, so 2 500 000 reads "2M".
std::string largeNumberText(int64_t v);

// The damage multiplier as a percentage: 1.0 reads "100%", 15.0 reads "1.5K%".
std::string damageText(float damage);

}  // namespace leaf
