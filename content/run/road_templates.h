// The templates of what travels along the road: the chest carrier and the campfire the scenery
// spawner sends, and the shop's stall and keeper the level loop sends for a shop stop.
#pragma once

#include "content/tuning/tuning.h"
#include "engine/core/object_template.h"

namespace content {

// A sprite walking towards the hero with a trigger of `radius` that hands over its chest.
engine::TemplateRef carrierTemplate(const PropTuning& prop, float radius);

// A sprite that lies on the scrolling ground.
engine::TemplateRef campfireTemplate(const PropTuning& prop);

// A sprite with the shop's walk; with a trigger of `radius` when that is above 0. Only the stall
// has one, so that meeting the shop opens the page (and heals) once, not once per object.
engine::TemplateRef shopTemplate(const PropTuning& prop, float radius);

}  // namespace content
