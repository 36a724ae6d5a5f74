// The game in a window: a portrait canvas letterboxed in a resizable, high-DPI aware window,
// mouse, touch, keys and pads for the UI, and the fixed-step loop that ticks the world and draws
// once per display frame. F11 switches between the window and the full screen; the window's
// place is kept in a file (frontend/window_place.h) when one is given, and reopened there.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/ui/pointer.h"
#include "frontend/frame_clock.h"
#include "frontend/frame_stats.h"
#include "frontend/input_router.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_handles.h"
#include "frontend/sdl_session.h"
#include "frontend/window_place.h"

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
    // `placeFile`, when not empty, is where the window's place is read from and kept at the end;
    // a place found there wins over `size`.
    WindowFrontEnd(engine::World& world, const RenderSetup& setup, WindowSize size = {},
                   std::filesystem::path placeFile = {});
    ~WindowFrontEnd();

    // Ticks and draws until the window closes. Frame times go to `stats` when given.
    void run(FrameStats* stats = nullptr);
    // One pass of that loop without its wait, for hosts that call it once a display frame
    // (a browser): the events, the ticks due by now, the sound and one drawn frame. False once
    // the window was asked to close, and nothing is ticked or drawn then.
    bool frame();

    // Handles every queued event; false once the window was asked to close, by the player or
    // by the game's own quit request.
    bool pumpEvents();
    // Draws the world and shows the frame.
    void drawFrame();

    engine::UiPointer& pointer() { return pointer_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    // Where the window is and how large, as it would be kept: while it fills the screen, the
    // windowed place it goes back to, marked full screen.
    WindowPlace place() const;
    bool fullscreen() const;
    void toggleFullscreen();

private:
    double now() const;
    void noteWindowedPlace();
    void keepPlace();

    SdlSession session_;
    engine::World& world_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<AudioPlayer> player_;  // after audio_: its sounds go before the device
    engine::UiPointer pointer_;
    std::optional<InputRouter> input_;     // made once the renderer exists
    std::optional<FixedStepClock> clock_;  // from the first frame on
    double refreshInterval_ = 1.0 / 60;
    bool padsOn_ = false;
    std::filesystem::path placeFile_;
    WindowPlace windowed_;  // the last place the window had while not filling the screen
};

}  // namespace frontend
