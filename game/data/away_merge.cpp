// The rule of each stored key for a store file that opens late.
#include "game/data/away_merge.h"

#include "game/data/pref_keys.h"
#include "game/data/wallet.h"

namespace leaf {

namespace {

constexpr std::string_view kSessionOwn[] = {prefkey::PlayData, prefkey::trouble, prefkey::maxlv,
                                            prefkey::pet, prefkey::savepetsnumber};

template <size_t N>
bool among(const std::string_view (&keys)[N], std::string_view key) {
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

}  // namespace

engine::AwayMerge awayMergeOf(std::string_view key) {
    // The currencies' balances.
    if (currencyNamed(key)) return engine::AwayMerge::Add;
    if (among(kSessionOwn, key)) return engine::AwayMerge::Session;
    for (int n = 1; n <= prefkey::kSkinCount; ++n)
        if (key == prefkey::skinUnlocked(n)) return engine::AwayMerge::Raise;
    return engine::AwayMerge::Guarded;
}

}  // namespace leaf
