// Browsing the character pictures in the hub, with the name of the kind of hero shown. The
// choice stays in the hub: a run does not read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class chooseplayer : public engine::Behaviour {
public:
    std::vector<std::string> weaps;  // the pictures, by sprite name
    engine::ObjectHandle weap;       // shows the current picture
    engine::Ref<engine::UiText> name;

    void update() override;

    // 1 steps back (from the first picture to the last); anything else steps forward.
    void ChangePlayer(int32_t leftorright);

    int32_t shown() const { return number; }

private:
    int32_t number = 0;
};

}  // namespace leaf
