// Assigning a string only when it differs, for pages and panels written every frame.
#pragma once

#include <string>

namespace engine {

// Leaves `to` alone when it already holds `from`, so that an unchanged text costs a comparison
// instead of a copy.
inline void assignChanged(std::string& to, const std::string& from) {
    if (to != from) to = from;
}

}  // namespace engine
