// A file layer for SQLite over the system's own that can be told to refuse as a broken disk
// does: writes fail as on a full disk, or the database file opens read-only as a
// write-protected file does. Fault tests turn it on directly; the game turns it on only when
// LEAFROAD_STORE_FAULT_FILE names a file, whose first word ("full", "readonly", anything else
// for none) is read again at each open and write, so that a campaign can switch a running game.
// Two more words serve the kill campaign: "kill N" kills the process with SIGKILL just before
// its N-th write through the layer (counted from the start), and "count" prints at exit how many
// writes went through, so that a campaign can aim its kills at the writes of one action.
#pragma once

#include <filesystem>

namespace engine::faultvfs {

enum class Fault { None, DiskFull, ReadOnly };

// Makes the layer SQLite's default for connections opened from now on; harmless to repeat.
void install();
// The fault every file of every connection sees from now on; clears a countdown.
void set(Fault fault);
// A disk that fills up part way through a commit: the next `writes` writes of the calling
// thread go through, and every one after them fails as on a full disk until set() or the next
// call. Other threads' writes (the WAL checkpoint thread's) are neither counted nor refused, so
// the cut falls on the same write of the commit however the threads interleave.
void failWritesAfter(int writes);
// The calling thread's writes refused since the last set() or failWritesAfter(): 0 when the
// fault never struck.
int refusedWrites();
// Installs the layer, reading its fault from the file LEAFROAD_STORE_FAULT_FILE names, when
// that is set; does nothing otherwise.
void installFromEnvironment();

}  // namespace engine::faultvfs
