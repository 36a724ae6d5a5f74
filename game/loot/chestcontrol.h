// The hook on the chest picture: the end of its opening animation shows the batch's results.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace leaf {

class chestcontrol : public engine::Behaviour {
public:
    engine::ObjectHandle box;  // the object carrying the chest controller

    void start() override;
    bool message(std::string_view name) override;
    void showresult();
};

}  // namespace leaf
