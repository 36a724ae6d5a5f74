// Stepping through the character pictures.
#include "game/home/chooseplayer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

namespace {
// Steps through the sprite names in a ring and shows the current one, while update() names the
// hero kind from the same index; indices other than 1 and 2 read as the warrior.
constexpr int32_t kMage = 1, kArcher = 2;
}  // namespace

void chooseplayer::update() {
    engine::UiText* label = name.get();
    if (!label) return;
    label->text = number == kMage ? "法师" : number == kArcher ? "射手" : "战士";
}

void chooseplayer::ChangePlayer(int32_t leftorright) {
    if (weaps.empty()) return;
    const auto last = static_cast<int32_t>(weaps.size()) - 1;
    // With three pictures, stepping back from 0 gives 2 and stepping forward from 2 gives 0.
    if (leftorright == 1)
        number = number <= 0 ? last : number - 1;
    else
        number = number >= last ? 0 : number + 1;
    world().log().line("number:" + std::to_string(number));
    if (engine::GameObject* picture = weap.get())
        if (auto* image = picture->get<engine::UiImage>())
            image->sprite = weaps[static_cast<size_t>(number)];
}

}  // namespace leaf
