// The local account's sign-in dialog: a nickname field with the remembered name, and the
// confirm and cancel buttons.
#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {

struct SignInActions {
    std::function<void(const std::string& nickname)> confirm;
    std::function<void()> cancel;
};

engine::GameObject& buildSignInDialog(engine::World& world, const std::string& nickname,
                                      SignInActions actions);

}  // namespace leaf
