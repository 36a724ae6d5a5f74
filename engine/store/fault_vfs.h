// A file layer for SQLite over the system's own that can be told to refuse as a broken disk
// does: writes fail as on a full disk, or the database file opens read-only as a
// write-protected file does. Fault tests turn it on directly; the game turns it on only when
// LEAFROAD_STORE_FAULT_FILE names a file, whose first word ("full", "readonly", anything else
// for none) is read again at each open and write, so that a campaign can switch a running game.
#pragma once

#include <filesystem>

namespace engine::faultvfs {

enum class Fault { None, DiskFull, ReadOnly };

// Makes the layer SQLite's default for connections opened from now on; harmless to repeat.
void install();
// The fault every file of every connection sees from now on.
void set(Fault fault);
// Installs the layer, reading its fault from the file LEAFROAD_STORE_FAULT_FILE names, when
// that is set; does nothing otherwise.
void installFromEnvironment();

}  // namespace engine::faultvfs
