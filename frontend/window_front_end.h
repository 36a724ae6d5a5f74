// The game in a window: a portrait canvas letterboxed in a resizable, high-DPI aware window,
// mouse and touch for the UI, and the fixed-step loop that ticks the world and draws once per
// display frame.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "engine/ui/pointer.h"
#include "frontend/frame_stats.h"
#include "frontend/input_router.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_handles.h"
#include "frontend/sdl_session.h"

namespace engine {
class World;
}

namespace frontend {

class AudioOutput;
class AudioPlayer;

struct WindowSize {
    int width = 0, height = 0;  // 0, 0: as large as fits the display, in the canvas's shape
};

class WindowFrontEnd {
public:
    // Opens the window, its renderer and the sound device. Throws FrontendError.
    WindowFrontEnd(engine::World& world, const RenderSetup& setup, WindowSize size = {});
    ~WindowFrontEnd();

    // Ticks and draws until the window closes. Frame times go to `stats` when given.
    void run(FrameStats* stats = nullptr);

    // Handles every queued event; false once the window was asked to close, by the player or
    // by the game's own quit request.
    bool pumpEvents();
    // Draws the world and shows the frame.
    void drawFrame();

    engine::UiPointer& pointer() { return pointer_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    double now() const;

    SdlSession session_;
    engine::World& world_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<AudioPlayer> player_;  // after audio_: its sounds go before the device
    engine::UiPointer pointer_;
    std::optional<InputRouter> input_;  // made once the renderer exists
    double refreshInterval_ = 1.0 / 60;
};

}  // namespace frontend
