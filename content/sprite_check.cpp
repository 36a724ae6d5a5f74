// The sprite check of the data check. The sprite catalogue's reader lives with the front end's
// art; until it is linked in here, every sprite reference is taken on trust.
#include "content/sprite_check.h"

namespace content {

std::vector<std::string> checkSprites(engine::World& /*world*/) {
    return {};
}

}  // namespace content
