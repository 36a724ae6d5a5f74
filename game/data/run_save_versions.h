// The history of the run save's format: the members each version added, and the fix-ups that bring
// a save of an earlier version up to this build's, so that no update strands a stored run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/SaveData.h"

namespace leaf {

// The version a text that names none has: every save written before the save named its version.
inline constexpr int32_t kFirstRunSaveVersion = 1;

// The JSON pointers of the members that the versions after `version` added: a save of `version`
// lacks them, and they keep their defaults.
std::vector<std::string> runSaveFieldsAddedAfter(int32_t version);

// Brings a save read from a text of `version` up to this build's format: the fix-up of every
// later version in order, and this build's version number.
void upgradeRunSave(SaveData& data, int32_t version);

}  // namespace leaf
