// Reading, earning and spending the currencies.
#include "game/data/wallet.h"

#include <algorithm>

#include "engine/store/preference_store.h"
#include "engine/util/math.h"
#include "game/data/pref_keys.h"

namespace leaf {

std::string_view currencyKey(Currency c) {
    switch (c) {
        case Currency::GoldLeaves:
            return prefkey::gold_leaf;
        case Currency::PetStones:
            return prefkey::pet_strone;
        case Currency::RefineStones:
            return prefkey::petinit_strone;
        case Currency::SkinShards:
            return prefkey::heroskinshards;
    }
    // The switch covers all four enumerators, so only a value cast from some other number gets
    // here, and it reads as gold leaves.
    return prefkey::gold_leaf;
}

// Searches by calling currencyKey for each currency, so the two directions cannot disagree. A new
// currency must join this list as well as the switch, or its key is not found.
std::optional<Currency> currencyNamed(std::string_view key) {
    for (Currency c :
         {Currency::GoldLeaves, Currency::PetStones, Currency::RefineStones, Currency::SkinShards})
        if (currencyKey(c) == key) return c;
    return std::nullopt;
}

int32_t balance(const engine::PreferenceStore& store, Currency c) {
    return std::max<int32_t>(0, store.getInt(currencyKey(c)));
}

int32_t earn(engine::PreferenceStore& store, Currency c, int64_t amount) {
    const int32_t before = balance(store, c);
    if (amount <= 0) return before;
    // Adding in 64 bits keeps the sum from wrapping: 2147483000 held plus 1000 makes 2147484000,
    // which is stored as 2147483647.
    const int32_t after = engine::clamp32(int64_t{before} + amount);
    store.setInt(currencyKey(c), after);
    return after;
}

bool spend(engine::PreferenceStore& store, Currency c, int64_t price) {
    const int32_t before = balance(store, c);
    // Once this test passes, the remainder lies between 0 and `before`, so the cast below loses
    // nothing.
    if (price < 0 || price > before) return false;
    store.setInt(currencyKey(c), static_cast<int32_t>(before - price));
    return true;
}

}  // namespace leaf
