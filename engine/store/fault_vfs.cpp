// The fault layer: every call goes through to the system's file layer except the ones a fault
// stops.
#include "engine/store/fault_vfs.h"

#include <sqlite3.h>

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/util/file_text.h"

namespace engine::faultvfs {

namespace {

std::atomic<Fault> g_fault{Fault::None};
// Writes still let through before the disk "fills"; negative when no countdown runs.
std::atomic<int> g_writesLeft{-1};
// The thread whose writes the countdown counts and refuses: the one that started it. The WAL
// checkpoint thread writes whenever the scheduler lets it, so counting its writes would move the
// cut by a different amount on every run.
std::atomic<std::thread::id> g_countdownThread{};
std::atomic<int> g_refused{0};
// Every write through the layer since the start, for the kill campaign's aim.
std::atomic<long> g_writes{0};
// When set, the fault is read from this file instead of g_fault.
std::string g_controlFile;

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

struct Control {
    std::string word;
    long number = 0;
};

Control readControl() {
    Control c;
    try {
        std::istringstream(readFileText(g_controlFile, 64)) >> c.word >> c.number;
    } catch (const FileReadError&) {
    }
    return c;
}

Fault faultOf(const std::string& word) {
    if (word == "full") return Fault::DiskFull;
    if (word == "readonly") return Fault::ReadOnly;
    return Fault::None;
}

Fault currentFault() {
    if (g_controlFile.empty()) return g_fault.load();
    return faultOf(readControl().word);
}

// The fault a write meets; counts it, and ends the process where the campaign aimed a kill.
Fault writeFault() {
    const long n = ++g_writes;
    if (g_controlFile.empty()) {
        if (std::this_thread::get_id() != g_countdownThread.load()) return g_fault.load();
        int left = g_writesLeft.load();
        while (left > 0 && !g_writesLeft.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 0) {
            ++g_refused;
            return Fault::DiskFull;
        }
        return g_fault.load();
    }
    const Control c = readControl();
    if (c.word == "kill" && n >= c.number) raise(SIGKILL);
    return faultOf(c.word);
}

void reportWrites() {
    if (readControl().word == "count")
        std::fprintf(stderr, "store fault layer: %ld writes\n", g_writes.load());
}

// Our file: the system's file follows it in the same allocation.
struct File {
    // Must stay first: SQLite only knows the sqlite3_file pointer, and real() casts it back to
    // File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

int fClose(sqlite3_file* f) {
    sqlite3_file* r = real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int fRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return real(f)->pMethods->xRead(real(f), buf, n, off);
}
int fWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    if (writeFault() == Fault::DiskFull) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fSync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fLock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xLock(real(f), lock);
}
int fUnlock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xUnlock(real(f), lock);
}
int fCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int fDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int fShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), off, n, out);
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), off, p);
}

// Filled by position, so the order must match sqlite3_io_methods; swapping fLock and fUnlock would
// still compile. Version 3 is what announces the shared-memory and fetch entries.
const sqlite3_io_methods kMethods = {
    3,
    fClose,
    fRead,
    fWrite,
    fTruncate,
    fSync,
    fFileSize,
    fLock,
    fUnlock,
    fCheckReservedLock,
    fFileControl,
    fSectorSize,
    fDeviceCharacteristics,
    fShmMap,
    fShmLock,
    fShmBarrier,
    fShmUnmap,
    fFetch,
    fUnfetch,
};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Cleared first so that the test after xOpen sees only what the inner layer set.
    file->real->pMethods = nullptr;
    // A write-protected database file opens for reading only, as the system's layer does when
    // opening it for writing is refused.
    if ((flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE) &&
        currentFault() == Fault::ReadOnly) {
        // CREATE goes too, since SQLite allows it only together with READWRITE.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if methods are set, so this follows the inner file's
    // state, not rc.
    f->pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

void registerLayer() {
    // Looked up before registering; afterwards the default would be g_vfs itself and vOpen would
    // call itself without end.
    g_real = sqlite3_vfs_find(nullptr);
    // Everything but opening goes straight to the system's layer, which ignores the pointer it
    // is given, as the unix layers do.
    g_vfs = *g_real;
    g_vfs.iVersion = g_real->iVersion;
    // SQLite allocates this many bytes per file: with a 16-byte File, the inner file starts at
    // byte 16.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.zName = "leafroad-faults";
    g_vfs.pAppData = g_real->pAppData;
    g_vfs.xOpen = vOpen;
    sqlite3_vfs_register(&g_vfs, 1);
}

std::once_flag g_once;

}  // namespace

void install() {
    std::call_once(g_once, registerLayer);
}

void set(Fault fault) {
    g_fault = fault;
    g_writesLeft = -1;
    g_countdownThread = std::thread::id();
    g_refused = 0;
}

void failWritesAfter(int writes) {
    g_fault = Fault::None;
    g_refused = 0;
    g_countdownThread = std::this_thread::get_id();
    g_writesLeft = writes < 0 ? 0 : writes;
}

int refusedWrites() {
    return g_refused.load();
}

void installFromEnvironment() {
    const char* file = std::getenv("LEAFROAD_STORE_FAULT_FILE");
    if (!file || !*file) return;
    g_controlFile = file;
    install();
    std::atexit(reportWrites);
}

}  // namespace engine::faultvfs
