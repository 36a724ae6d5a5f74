// The checks of a stored run save and the refusal of one that fails them.
#include "game/data/run_save.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/store/preference_store.h"
#include "engine/store/store_error.h"
#include "engine/util/log.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save_ranges.h"
#include "game/data/run_save_versions.h"

namespace leaf {

namespace {

constexpr std::string_view kSource = "PlayData";

// The pointer is a JSON pointer into the save, such as "/CequipData/itemsNumber", so the log shows
// which value refused it.
[[noreturn]] void refuse(const std::string& pointer, const std::string& detail) {
    throw engine::DataError(std::string(kSource), pointer, detail);
}

void checkLength(size_t length, size_t capacity, const std::string& pointer) {
    if (length > capacity)
        refuse(pointer, "expected at most " + std::to_string(capacity) + " entries, found " +
                            std::to_string(length));
}

// Both bounds are allowed values. Taking 64-bit arguments lets 32-bit counters and list sizes
// share one check without narrowing.
void checkWithin(int64_t value, int64_t lo, int64_t hi, const std::string& pointer) {
    if (value < lo || value > hi)
        refuse(pointer, "expected " + std::to_string(lo) + " to " + std::to_string(hi) +
                            ", found " + std::to_string(value));
}

// One inventory list with the counter that says how many of its entries are filled. The two names
// are JSON member names for error pointers; the member pointers let one loop serve every list.
struct House {
    const char* name;
    const char* counter;
    std::vector<Weaponsinfo> allequipData::*entries;
    int32_t allequipData::*count;
    int32_t capacity;
};

// Both checkInventory and filledPart walk this table, so a list left out of it would be neither
// checked and filled up on reading nor kept by filledPart.
constexpr House kHouses[] = {
    {"Warehouse", "itemsNumber", &allequipData::Warehouse, &allequipData::itemsNumber,
     kWarehouseCapacity},
    {"Weaphouse", "WeapitemsNumber", &allequipData::Weaphouse, &allequipData::WeapitemsNumber,
     kKindHouseCapacity},
    {"Headhouse", "HeaditemsNumber", &allequipData::Headhouse, &allequipData::HeaditemsNumber,
     kKindHouseCapacity},
    {"Shieldshouse", "ShieldsitemsNumber", &allequipData::Shieldshouse,
     &allequipData::ShieldsitemsNumber, kKindHouseCapacity},
    {"Shoeshouse", "ShoesitemsNumber", &allequipData::Shoeshouse, &allequipData::ShoesitemsNumber,
     kKindHouseCapacity},
    {"Neckhouse", "NeckitemNumber", &allequipData::Neckhouse, &allequipData::NeckitemNumber,
     kKindHouseCapacity},
    {"Cuffhouse", "CuffitemNumber", &allequipData::Cuffhouse, &allequipData::CuffitemNumber,
     kKindHouseCapacity},
};

// The steps depend on each other: the length is held to the capacity, then the counter to the
// length, and only then does the counter bound the indexing. A list of 3 entries with a counter of
// 4 is refused with "expected 0 to 3, found 4".
void checkInventory(allequipData& inv) {
    const std::string base = "/CequipData/";
    for (const House& h : kHouses) {
        std::vector<Weaponsinfo>& entries = inv.*(h.entries);
        checkLength(entries.size(), static_cast<size_t>(h.capacity), base + h.name);
        const int32_t count = inv.*(h.count);
        checkWithin(count, 0, static_cast<int64_t>(entries.size()), base + h.counter);
        for (int32_t i = 0; i < count; ++i)
            checkPieceRanges(entries[static_cast<size_t>(i)],
                             base + h.name + "/" + std::to_string(i));
        // Later appends index up to the capacity, whatever length the text stored.
        entries.resize(static_cast<size_t>(h.capacity));
    }
    const std::string worn = base + "playerWea/";
    const playerweapons& w = inv.playerWea;
    const std::pair<const char*, const std::optional<Weaponsinfo>*> slots[] = {
        {"weapons", &w.weapons}, {"shields", &w.shields}, {"helmets", &w.helmets},
        {"shose", &w.shose},     {"neck", &w.neck},       {"cuff", &w.cuff},
    };
    // An empty slot has nothing to check. A piece with an empty name is still checked here,
    // because parseRunSave clears those slots only at its end.
    for (const auto& [name, slot] : slots)
        if (*slot) checkPieceRanges(**slot, worn + name);
}

// One kind of kill tool: how many copies the hero has, and the array of their kill counters.
struct KillTool {
    const char* count;
    const char* counters;
    int32_t playerParameter::*number;
    std::vector<int32_t> playerParameter::*array;
};

constexpr KillTool kKillTools[] = {
    {"killAdddamageToolsNumber", "killAdddamageNumber", &playerParameter::killAdddamageToolsNumber,
     &playerParameter::killAdddamageNumber},
    {"killAddbooldToolsNumber", "killAddbooldNumber", &playerParameter::killAddbooldToolsNumber,
     &playerParameter::killAddbooldNumber},
    {"killtoolsNumber", "killNumber", &playerParameter::killtoolsNumber,
     &playerParameter::killNumber},
    {"killAddDefToolsNumber", "killAddDefNumber", &playerParameter::killAddDefToolsNumber,
     &playerParameter::killAddDefNumber},
};

// Unlike an inventory counter, a tool count may exceed its array: 600 copies with 500 counters
// pass, since copies past the capacity count no kills. A compact save with 3 counters leaves here
// with 500, the added 497 being 0.
void checkPlayer(playerParameter& p) {
    for (const KillTool& t : kKillTools) {
        checkWithin(p.*(t.number), 0, kMaxTakes, std::string("/player/") + t.count);
        const std::vector<int32_t>& counters = p.*(t.array);
        const std::string at = std::string("/player/") + t.counters;
        checkLength(counters.size(), kKillCounterCapacity, at);
        for (size_t i = 0; i < counters.size(); ++i)
            checkWithin(counters[i], 0, INT32_MAX, at + "/" + std::to_string(i));
        // Tools taken after the restore find their counters, whatever length the text stored.
        (p.*(t.array)).resize(kKillCounterCapacity);
    }
}

// Only the version, which a save of the first version lacks.
struct StoredVersion {
    // This default is what a text without the member ends up with, because storedVersion reads
    // with keepMissing set.
    int32_t version = kFirstRunSaveVersion;
};

constexpr auto jsonFields(engine::json::Tag<StoredVersion>) {
    return engine::json::fields(LEAFROAD_FIELD(StoredVersion, version));
}

// A save of a newer version may hold what this build cannot keep: it is refused, and the caller
// keeps its text aside rather than reading it wrong.
int32_t storedVersion(const rapidjson::Value& doc) {
    // These options serve only this first look at the document. The full read uses stricter ones,
    // which depend on the version found here.
    engine::json::ReadOptions options;
    options.keepMissing = true;
    StoredVersion stored;
    engine::json::fromDocument(doc, kSource, stored, options);
    const int32_t v = stored.version;
    const std::string known = "versions " + std::to_string(kFirstRunSaveVersion) + " to " +
                              std::to_string(kRunSaveVersion);
    if (v > kRunSaveVersion)
        refuse("/version", "the run was saved by a newer version of the game (run save version " +
                               std::to_string(v) + "); this one reads " + known +
                               ", so it keeps the save aside without continuing it");
    if (v < kFirstRunSaveVersion)
        refuse("/version", "expected " + known + ", found " + std::to_string(v));
    return v;
}

}  // namespace

// The lists start empty and receive only their filled entries, so a warehouse with 2 pieces is
// stored as 2 entries and its counter.
allequipData filledPart(const allequipData& inventory) {
    allequipData stored;
    stored.playerWea = inventory.playerWea;
    for (const House& h : kHouses) {
        const std::vector<Weaponsinfo>& from = inventory.*(h.entries);
        const int32_t count = inventory.*(h.count);
        // A negative counter is raised to 0 before the cast, which would otherwise turn it into a
        // huge size. The smaller of the two then keeps the copy inside the list: a counter of 5
        // over 3 entries copies 3.
        const size_t n = std::min(from.size(), static_cast<size_t>(std::max(count, 0)));
        (stored.*(h.entries)).assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
        stored.*(h.count) = count;
    }
    return stored;
}

// Only ever shortens: 2 tools cut 500 counters to 2, while 600 tools leave all 500.
void dropUnusedKillCounters(playerParameter& hero) {
    for (const KillTool& t : kKillTools) {
        std::vector<int32_t>& counters = hero.*(t.array);
        counters.resize(
            std::min(counters.size(), static_cast<size_t>(std::max(hero.*(t.number), 0))));
    }
}

void dropUnnamedSlots(playerweapons& worn) {
    for (auto* slot :
         {&worn.weapons, &worn.shields, &worn.helmets, &worn.shose, &worn.neck, &worn.cuff})
        if (*slot && (*slot)->itemName.empty()) slot->reset();
}

SaveData parseRunSave(std::string_view text) {
    engine::json::ReadOptions options;
    // No array of a run save is longer than the warehouse, so a longer one is refused before it
    // is allocated.
    options.maxArrayLength = kWarehouseCapacity;
    rapidjson::Document doc;
    engine::json::parseDocument(doc, text, kSource, options.limits);
    // The members later versions added may be missing from an older save; every other one must be
    // there.
    const int32_t version = storedVersion(doc);
    // For version 1 this is "/version" alone; for version 2 it is empty, so every member must be
    // present.
    options.mayBeMissing = runSaveFieldsAddedAfter(version);
    SaveData data;
    engine::json::fromDocument(doc, kSource, data, options);
    // Upgrading comes before the checks, so they judge the values the game will use, including any
    // a fix-up has moved or changed.
    upgradeRunSave(data, version);
    checkPlayer(data.player);
    checkInventory(data.CequipData);
    if (data.skills.size() != static_cast<size_t>(kSkillCount))
        refuse("/skills", "expected " + std::to_string(kSkillCount) + " entries, found " +
                              std::to_string(data.skills.size()));
    checkRunSaveRanges(data);
    // Runs last, so an unnamed piece with a number out of range still refuses the save.
    dropUnnamedSlots(data.CequipData.playerWea);
    return data;
}

// No save and a refused save both return nothing, so the caller cannot tell them apart; only the
// log does. Errors other than DataError from the parsing pass through to the caller.
std::optional<SaveData> readRunSave(engine::PreferenceStore& store, engine::Log& log) {
    std::optional<std::string> text = store.getString(prefkey::PlayData);
    if (!text) return std::nullopt;
    try {
        return parseRunSave(*text);
    } catch (const engine::DataError& e) {
        log.line(std::string("run save refused: ") + e.what());
        // Each refused text keeps a place of its own, so a later refusal never replaces it.
        store.keepAside(prefkey::PlayData, e.what());
        // Flushing at once writes out the setting aside without waiting for the end of the frame.
        // A store failure is only logged, so the caller still gets its answer.
        try {
            store.flush();
        } catch (const engine::StoreError& flushError) {
            // The change stays in memory and the end-of-frame commit tries again.
            log.line(std::string("run save refused, flush failed: ") + flushError.what());
        }
        return std::nullopt;
    }
}

}  // namespace leaf
