// The paged results window: every result not yet closed, ten cards and info panels a page.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"

namespace leaf {

struct RunRecord;

class openresult : public engine::Behaviour {
public:
    int32_t page = 1;
    int32_t maxpage = 0;
    engine::Ref<engine::UiText> number;               // the page shown
    std::vector<engine::ObjectHandle> windsshowinfo;  // the ten cards of a page
    std::vector<engine::ObjectHandle> windsinfo;      // their info panels
    engine::Ref<engine::UiText> pagecount;            // "共" + pages + "页"

    void start() override;
    void update() override;
    bool message(std::string_view name) override;

    void addpage();
    void scrpage();
    // Fills the page from the results list; called every frame while the window is shown.
    void redraw();

private:
    RunRecord* run() { return run_.get(); }
    void countPages();

    engine::SceneLink<RunRecord> run_{*this, scenepath::kRunControl};
};

}  // namespace leaf
