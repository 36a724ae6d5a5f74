// Window creation, the event pump and the loop.
#include "frontend/window_front_end.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/elements.h"
#include "frontend/audio.h"
#include "frontend/audio_output.h"
#include "frontend/frame_clock.h"
#include "frontend/frontend_error.h"

namespace frontend {

namespace {

WindowSize fitDisplay(WindowSize asked) {
    if (asked.width > 0 && asked.height > 0) return asked;
    SDL_Rect usable{0, 0, 0, 0};
    int h = static_cast<int>(engine::Canvas::kHeight);
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        h = std::min(h, usable.h * 9 / 10);
    return {h * 9 / 16, h};
}

RendererPtr makeRenderer(SDL_Window* window) {
    RendererPtr r(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) throw FrontendError(std::string("cannot draw in the window: ") + SDL_GetError());
    return r;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(engine::World& world, const RenderSetup& setup, WindowSize size)
    : session_(SDL_INIT_VIDEO), world_(world), pointer_(world) {
    size = fitDisplay(size);
    window_.reset(SDL_CreateWindow("leafroad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw FrontendError(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = makeRenderer(window_.get());
    SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(engine::Canvas::kWidth),
                             static_cast<int>(engine::Canvas::kHeight));
    input_.emplace(pointer_, renderer_.get());
    scene_ = std::make_unique<SceneRenderer>(renderer_.get(), setup);
    audio_ = std::make_unique<AudioOutput>(world.log());
    player_ = std::make_unique<AudioPlayer>(*audio_, world.resources().root(), world.log());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refreshInterval_ = 1.0 / mode.refresh_rate;
    // SDL starts with text input on; the keyboard is the game's until a field has focus.
    SDL_StopTextInput();
}

WindowFrontEnd::~WindowFrontEnd() {
    scene_.reset();  // its textures belong to the renderer
}

double WindowFrontEnd::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WindowFrontEnd::pumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        // A phone may end the app any time once it is in the background.
        if (e.type == SDL_APP_WILLENTERBACKGROUND) world_.store().flush();
        input_->handle(e);
    }
    return open && !world_.quitRequested();
}

void WindowFrontEnd::drawFrame() {
    scene_->draw(world_, &pointer_);
    SDL_RenderPresent(renderer_.get());
}

void WindowFrontEnd::run(FrameStats* stats) {
    double start = now();
    FixedStepClock clock(start);
    FrameDeadline deadline(start, refreshInterval_);
    double last = start;
    while (pumpEvents()) {
        int ticks = clock.ticksFor(now());
        for (int i = 0; i < ticks; ++i) world_.tick(static_cast<float>(FixedStepClock::kStep));
        player_->follow(world_);
        drawFrame();
        if (double wait = deadline.waitFrom(now()); wait > 0.0005)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        double t = now();
        if (stats) stats->add((t - last) * 1000);
        last = t;
    }
    world_.store().flush();
}

}  // namespace frontend
