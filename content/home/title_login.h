// The title's account buttons: sign in, sign out and share, with the sign-in behaviour that
// keeps the start button hidden until play is allowed.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kLoginButtonPath = "Canvas/login";
inline constexpr const char* kLogoutButtonPath = "Canvas/logout";
inline constexpr const char* kShareButtonPath = "Canvas/share";

// Hides `startButton` until the play-time check allows play. Throws engine::DataError when the
// platform configuration cannot be read.
void buildTitleLogin(engine::World& world, engine::GameObject& canvas,
                     engine::GameObject& startButton);

}  // namespace content
