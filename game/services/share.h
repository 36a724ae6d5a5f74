// The share button's behaviour: the platform's share sheet with the store page's link as the
// whole text.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace leaf {

class share : public engine::Behaviour {
public:
    std::string link;  // from the configuration

    void ShareTest();
};

}  // namespace leaf
