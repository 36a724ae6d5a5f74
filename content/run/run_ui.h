// The run scene's canvas: the level, coin and start labels, the talent draw and shop pages, and
// the pages the run controller and the run save show and hide, each a hidden placeholder until
// its own behaviour arrives.
#pragma once

#include "content/tuning/tuning.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
}

namespace content {

struct RunUi {
    engine::Ref<engine::UiText> coinnumber;
    engine::Ref<engine::UiText> lv;
    engine::Ref<engine::UiText> begingame;
    engine::ObjectHandle menu;
    engine::ObjectHandle shoppage;
    engine::ObjectHandle boxpage;
    engine::ObjectHandle openboxButton;
    engine::ObjectHandle openboxcloseButton;
    engine::ObjectHandle Bossresult;
    engine::ObjectHandle deadpage;
    engine::Ref<engine::UiText> deadtext;
    engine::Ref<engine::UiText> deadnumber;
    // What the run save shows and hides at the entry of a continued run.
    engine::ObjectHandle equipment;
    engine::ObjectHandle tianfu;
    engine::ObjectHandle next;
    engine::ObjectHandle transitLabel;
};

// `runControl` is the object carrying the run controller, which the talent pick starts.
RunUi buildRunUi(engine::World& world, const RunTuning& tuning, engine::ObjectHandle runControl);

}  // namespace content
