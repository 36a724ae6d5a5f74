// The game's data tables, loaded by path and checked for what the rules rely on, and the check
// of all of them at once for a start-up or --check-data report.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "game/data/EmptyItem.h"
#include "game/data/Item.h"
#include "game/data/SkillItem.h"
#include "game/data/WeaponsItem.h"

namespace leaf {

inline constexpr std::string_view kWeaponsItemAsset = "DataAssets/weaponsitem";
inline constexpr std::string_view kEmptyItemAsset = "DataAssets/EmptyItem";
inline constexpr std::string_view kItemAsset = "DataAssets/Item";
inline constexpr std::string_view kSkillsAsset = "DataAssets/skills";

// Rows the rules take by number.
inline constexpr int kWeaponsItemRows = 30;
inline constexpr int kCoinRow = 21;
inline constexpr int kBossSwordRow = 22;
inline constexpr int kBossShoesRow = 23;
inline constexpr int kBossShieldRow = 24;
inline constexpr int kBossHelmetRow = 25;
inline constexpr int kEnemyRows = 4;
// The talents a run draws its offers from (the talent table's rows), not the hub's permanent
// ones (kHubTalentCount).
inline constexpr int kRunTalentCount = 13;
inline constexpr int kSkillCount = 41;

// Each throws engine::DataError naming the file, the row and the field of the first problem.
std::shared_ptr<const WeaponsItemManager> loadWeaponsItems(engine::Resources& resources);
std::shared_ptr<const emptyitemmanager> loadEmptyItems(engine::Resources& resources);
std::shared_ptr<const ItemManager> loadTalents(engine::Resources& resources);
std::shared_ptr<const shopitemManager> loadSkills(engine::Resources& resources);

// Every problem of every table, one message each; empty when all data is usable.
std::vector<std::string> checkAllData(engine::Resources& resources);

}  // namespace leaf
