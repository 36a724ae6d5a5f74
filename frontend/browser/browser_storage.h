// The store's folder in a browser: the in-memory file system, filled from the page's IndexedDB
// before the game starts and copied back to it after every commit.
#pragma once

#include <functional>

#include "engine/store/sqlite_store.h"

namespace frontend {

// The folder that persists.
inline constexpr const char* kBrowserDataFolder = "/data";

// Mounts the folder and fills it from IndexedDB, then calls `ready` (on a later turn of the
// page's event loop). `ready` gets false when the page keeps no storage (a private window that
// refuses IndexedDB): the game then plays from memory alone.
void loadBrowserStorage(std::function<void(bool)> ready);

// The store's file system there: a rollback journal, and every commit copied to IndexedDB.
engine::StoreFileSystem browserStoreFileSystem();

// Copies the folder to IndexedDB now (a commit at the end of the game).
void saveBrowserStorage();

}  // namespace frontend
