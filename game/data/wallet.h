// The four currencies and their one owner. Every page that shows a balance and every rule that
// earns or spends one goes through here, so each currency has one key, one reader and one writer
// with one rule: a balance never goes below zero, a payment never takes what is not there, and
// an earning never takes anything away.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace leaf {

enum class Currency {
    GoldLeaves,    // the meta currency of runs, talents, adverts, codes and the wheel
    PetStones,     // buy pets
    RefineStones,  // refine and advance pets
    SkinShards,    // exchanged for skin 5
};

// The stored key of the currency.
std::string_view currencyKey(Currency c);
// The currency stored under `key`, or nothing when the key holds none.
std::optional<Currency> currencyNamed(std::string_view key);

// The balance: what the key holds, a damaged negative or a value of another type reading as 0.
int32_t balance(const engine::PreferenceStore& store, Currency c);

// Adds `amount` to the balance, saturating at the top of 32 bits; an amount of 0 or less changes
// nothing. Returns the balance after it.
int32_t earn(engine::PreferenceStore& store, Currency c, int64_t amount);

// Takes `price` (0 or more) when the balance holds it and returns true; otherwise changes
// nothing and returns false.
bool spend(engine::PreferenceStore& store, Currency c, int64_t price);

}  // namespace leaf
