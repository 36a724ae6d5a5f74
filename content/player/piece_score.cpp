// The built-in player's equipment score.
#include "content/player/piece_score.h"

#include <algorithm>
#include <limits>

#include "game/loot/equipping.h"

namespace content {

// Scores pieces as single integers and finds the stored one that gains most over what is worn. The
// sums are widened to 64 bits before adding; health is divided as an integer, so 14 adds 2, and a
// damageFree of 0.25 adds 250.
int64_t pieceScore(const leaf::Weaponsinfo& p) {
    const int64_t points =
        int64_t{p.miss} + p.vampire + p.attackspeed + p.reply + p.killReply + p.execution;
    return int64_t{p.attack} + p.bowattack + 2 * (int64_t{p.Defensive} + p.mDefensive) +
           p.addblood / 5 + 10 * points + static_cast<int64_t>(1000.0 * p.damageFree);
}

int bestUpgrade(const std::vector<leaf::Weaponsinfo>& list, int count,
                const leaf::playerweapons& worn) {
    int best = -1;
    int64_t bestGain = 0;
    const int n = std::min(count, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) {
        const leaf::Weaponsinfo& piece = list[static_cast<size_t>(i)];
        const auto* slot = leaf::slotOf(worn, piece.type);
        if (!slot || piece.itemName.empty()) continue;
        // Half the minimum makes an empty slot's gain huge, while subtracting the full minimum
        // would overflow for a score of 0 or more.
        const int64_t against =
            *slot ? pieceScore(**slot) : std::numeric_limits<int64_t>::min() / 2;
        const int64_t gain = pieceScore(piece) - against;
        if (gain > bestGain) {
            best = i;
            bestGain = gain;
        }
    }
    return best;
}

}  // namespace content
