// Opening the share sheet.
#include "game/services/share.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/share_sheet.h"

namespace leaf {

// Passes the configured link to the platform's share sheet; without a platform, a sheet or a link,
// nothing happens.
void share::ShareTest() {
    engine::Platform* p = world().platform();
    if (!p || !p->share || link.empty()) return;
    p->share->share(link);
}

}  // namespace leaf
