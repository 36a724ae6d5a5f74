// Reading the balance, changing it with a file of changes, and handing it to a world.
#include "game/data/balance.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/data_file.h"
#include "engine/json/reader.h"

namespace leaf {

namespace {

// A file of changes is a few lines; the bound keeps a device file from being read for ever.
constexpr std::size_t kMaxChangesBytes = 1u << 20;

std::shared_ptr<const Balance> checked(Balance balance, const std::string& file) {
    std::vector<engine::DataError> problems = checkBalance(balance, file);
    if (!problems.empty()) throw problems.front();
    return std::make_shared<const Balance>(std::move(balance));
}

// A table whose length a file of changes altered no longer has its entry for each place.
template <class Entry>
void keepLength(const std::vector<Entry>& before, const std::vector<Entry>& after,
                const std::string& source, const char* pointer) {
    if (after.size() == before.size()) return;
    throw engine::DataError(source, pointer,
                            "expected at most " + std::to_string(before.size()) +
                                " entries, one for each of the shipped file's");
}

}  // namespace

const WaveGrowth* waveGrowth(const WavesBalance& waves, int32_t N, int32_t difficulty) {
    const WaveGrowth* found = nullptr;
    const int32_t column = difficulty == 2 || difficulty == 3 ? difficulty : 1;
    for (const WaveGrowth& g : waves.growth)
        if (g.difficulty == column && N >= g.fromLevel &&
            (!found || g.fromLevel >= found->fromLevel))
            found = &g;
    return found;
}

const TalentPrice& talentRow(const Balance& balance, int number) {
    return balance.talents.prices[static_cast<size_t>(number - 1)];
}

std::shared_ptr<const Balance> loadBalance(engine::Resources& resources) {
    if (auto given = resources.cached<Balance>(kBalanceAsset)) return given;
    const std::string file = engine::Resources::fileName(kBalanceAsset);
    auto balance = checked(engine::json::fromJson<Balance>(resources.readText(file), file), file);
    resources.provide(kBalanceAsset, balance);
    return balance;
}

std::shared_ptr<const Balance> changedBalance(const Balance& base, std::string_view text,
                                              const std::string& source) {
    Balance changed = base;
    engine::json::ReadOptions options;
    options.keepMissing = true;
    engine::json::fromJson(text, source, changed, options);
    keepLength(base.waves.growth, changed.waves.growth, source, "/waves/growth");
    keepLength(base.bosses.difficulty, changed.bosses.difficulty, source, "/bosses/difficulty");
    keepLength(base.settlement.difficulty, changed.settlement.difficulty, source,
               "/settlement/difficulty");
    keepLength(base.talents.prices, changed.talents.prices, source, "/talents/prices");
    keepLength(base.wheel.prizes, changed.wheel.prizes, source, "/wheel/prizes");
    return checked(std::move(changed), source);
}

std::shared_ptr<const Balance> changedBalanceFile(const Balance& base, const std::string& file) {
    return changedBalance(base, engine::readDataFileText(file, kMaxChangesBytes), file);
}

void useBalance(engine::Resources& resources, std::shared_ptr<const Balance> balance) {
    resources.provide(kBalanceAsset, std::move(balance));
}

const Balance& balanceOf(engine::World& world) {
    // The resources keep the record for as long as they live, and a world keeps its resources.
    return *loadBalance(world.resources());
}

std::vector<std::string> checkBalanceFile(engine::Resources& resources) {
    std::vector<std::string> out;
    const std::string file = engine::Resources::fileName(kBalanceAsset);
    try {
        Balance balance = engine::json::fromJson<Balance>(resources.readText(file), file);
        for (const auto& p : checkBalance(balance, file)) out.push_back(p.what());
    } catch (const engine::DataError& e) {
        out.push_back(e.what());
    }
    return out;
}

}  // namespace leaf
