// IDBFS under the data folder. Copies never overlap: one asked for while another runs follows
// it, so the last commit always reaches IndexedDB.
#include "frontend/browser/browser_storage.h"

#include <emscripten.h>

#include <utility>

namespace frontend {

namespace {

// Holds the callback between loadBrowserStorage and leafroad_storage_ready, which frees it. There
// is a single slot, so only one load may be waiting at a time.
std::function<void(bool)>* pendingReady = nullptr;

// clang-format off
EM_JS(void, pageLoadStorage, (const char* folder), {
    const dir = UTF8ToString(folder);
    let mounted = true;
    try {
        FS.mkdir(dir);
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        mounted = false;
    }
    Module.leafroadStorage = {folder: dir, busy: false, again: false, failed: !mounted};
    if (!mounted) {
        // Deferred so that the callback does not run inside loadBrowserStorage.
        setTimeout(
            function() { Module._leafroad_storage_ready(0); }, 0);
        return;
    }
    FS.syncfs(
        true, function(err) {
            if (err) {
                console.warn("leafroad: the saved progress could not be read: " + err);
                // Set before the callback runs, so that every later save returns at once.
                // Otherwise the unfilled folder would be copied over the progress still in
                // IndexedDB.
                Module.leafroadStorage.failed = true;
            }
            Module._leafroad_storage_ready(err ? 0 : 1);
        });
});

EM_JS(void, pageSaveStorage, (), {
    const s = Module.leafroadStorage;
    if (!s || s.failed) return;
    if (s.busy) {
        // A flag, not a count: three commits during one copy lead to a single further copy, which
        // takes the folder as it stands then.
        s.again = true;
        return;
    }
    s.busy = true;
    const copy = function() {
        FS.syncfs(
            false, function(err) {
                if (err) console.warn("leafroad: the progress could not be saved: " + err);
                if (s.again) {
                    // Cleared before copying, so that a commit during this copy can set it again;
                    // busy stays true throughout.
                    s.again = false;
                    copy();
                    return;
                }
                s.busy = false;
                if (Module.onStorageSaved) Module.onStorageSaved();
            });
    };
    copy();
});

// clang-format on

}  // namespace

void loadBrowserStorage(std::function<void(bool)> ready) {
    pendingReady = new std::function<void(bool)>(std::move(ready));
    pageLoadStorage(kBrowserDataFolder);
}

engine::StoreFileSystem browserStoreFileSystem() {
    return {false, [] { pageSaveStorage(); }};
}

void saveBrowserStorage() {
    pageSaveStorage();
}

}  // namespace frontend

extern "C" EMSCRIPTEN_KEEPALIVE void leafroad_storage_ready(int ok) {
    std::function<void(bool)>* ready = frontend::pendingReady;
    // Emptied before the call, so that a callback which starts another load keeps its new pointer.
    frontend::pendingReady = nullptr;
    if (!ready) return;
    (*ready)(ok != 0);
    delete ready;
}
