// Each change of the run save's format, one line a change, with the version it appeared in.
#include "game/data/run_save_versions.h"

#include <iterator>

namespace leaf {

namespace {

struct FormatChange {
    int32_t version;  // the first version with the change
    // The member it added, as a JSON pointer; a save of an earlier version lacks it and it keeps
    // its default. nullptr when the change added no member.
    const char* added;
    // What a save of an earlier version needs after loading; nullptr when the default serves.
    void (*fixUp)(SaveData&);
};

// Oldest first. A change that renames or moves a member adds the new one here and moves the value
// across in its fix-up; the reader ignores members it no longer knows.
constexpr FormatChange kChanges[] = {
    // The save names the version of its format.
    {2, "/version", nullptr},
};

static_assert(kChanges[std::size(kChanges) - 1].version == kRunSaveVersion,
              "the newest change is the version this build writes");

}  // namespace

std::vector<std::string> runSaveFieldsAddedAfter(int32_t version) {
    std::vector<std::string> added;
    for (const FormatChange& c : kChanges)
        if (c.version > version && c.added) added.emplace_back(c.added);
    return added;
}

void upgradeRunSave(SaveData& data, int32_t version) {
    for (const FormatChange& c : kChanges)
        if (c.version > version && c.fixUp) c.fixUp(data);
    data.version = kRunSaveVersion;
}

}  // namespace leaf
