// The hub's page of the runs played (记录): every kept run as a card, newest first and a page of
// cards at a time, the best marked; a card opens its detail, whose 回放 plays it again and whose
// 导出 keeps it as a replay file.
#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kHistoryEntryPath = "Canvas (1)/historyButton";
inline constexpr const char* kHistoryPagePath = "Canvas (1)/historypage";
inline constexpr const char* kHistoryDetailPath = "Canvas (1)/historypage/window/detail";
inline constexpr const char* kHistoryReplayPath = "Canvas (1)/historypage/window/detail/replay";
inline constexpr const char* kHistoryExportPath = "Canvas (1)/historypage/window/detail/export";
inline constexpr const char* kHistoryExportNotePath = "Canvas (1)/historypage/window/detail/note";
inline constexpr const char* kHistoryPrevPath = "Canvas (1)/historypage/window/prev";
inline constexpr const char* kHistoryNextPath = "Canvas (1)/historypage/window/next";
inline constexpr const char* kHistoryPageLabelPath = "Canvas (1)/historypage/window/pageno";
inline constexpr int kHistoryCards = 8;  // cards on one page
// The path of card `i` of the page shown (from 0, the newest first).
std::string historyCardPath(int i);

void buildHistoryPage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
