// A flash where a blow lands: the hero's melee window hits every enemy near it without a
// weapon object, so this marks the blow with a short burst at the reach point.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace content {

class SparkOnEvent : public engine::Behaviour {
public:
    std::string event;  // the animation event that lands the blow
    engine::TemplateRef spark;
    engine::ObjectHandle at;  // where the burst appears

    // Leaves the operation itself to the rules: the burst only marks it.
    bool message(std::string_view name) override;
};

}  // namespace content
