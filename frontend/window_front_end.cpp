// Window creation, the event pump and the loop.
#include "frontend/window_front_end.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/elements.h"
#include "frontend/audio.h"
#include "frontend/audio_output.h"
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

// The usable area of every display, where a remembered window may open.
std::vector<ScreenArea> screens() {
    std::vector<ScreenArea> out;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(d, &r) == 0 || SDL_GetDisplayBounds(d, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// Without a display SDL falls back to a driver that draws nowhere, and the game would run
// unseen for ever. Those drivers are for runs that ask for them by name (the tests do).
void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string current = driver ? driver : "";
    if (current != "offscreen" && current != "dummy") return;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && current == asked) return;
    throw FrontendError(
        "no display to open the window on (DISPLAY or WAYLAND_DISPLAY is unset or cannot be "
        "reached); run with --headless to play without a window, or --screenshot FILE to draw "
        "frames offscreen");
}

RendererPtr makeRenderer(SDL_Window* window) {
    RendererPtr r(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) throw FrontendError(std::string("cannot draw in the window: ") + SDL_GetError());
    return r;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(engine::World& world, const RenderSetup& setup, WindowSize size,
                               std::filesystem::path placeFile)
    : session_(SDL_INIT_VIDEO), world_(world), pointer_(world), placeFile_(std::move(placeFile)) {
    requireDisplay();
    // A machine whose pads cannot be read still plays with the mouse and the keys.
    padsOn_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!padsOn_) world.log().line(std::string("gamepads are not read: ") + SDL_GetError());
    size = fitDisplay(size);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    bool remembered = false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!placeFile_.empty()) {
        WindowPlaceRead kept = readWindowPlace(placeFile_);
        if (!kept.problem.empty()) world.log().line("window place: " + kept.problem);
        if (kept.place) {
            const WindowPlace shown = placeOnScreens(*kept.place, screens());
            size = {shown.width, shown.height};
            x = shown.x, y = shown.y;
            remembered = true;
            if (shown.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
    }
    window_.reset(SDL_CreateWindow("leafroad", x, y, size.width, size.height, flags));
    if (!window_) throw FrontendError(std::string("cannot open a window: ") + SDL_GetError());
    // The kept place is the inside of the window, as SDL reports it; a new window is placed by
    // its frame, so under a title bar it would open a bar's height lower each time. Moving it
    // once it is shown places its inside again.
    if (remembered && !fullscreen()) SDL_SetWindowPosition(window_.get(), x, y);
    windowed_ = {x, y, size.width, size.height, false};
    noteWindowedPlace();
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
    keepPlace();
    scene_.reset();  // its textures belong to the renderer
    input_.reset();  // its pads close before their subsystem
    if (padsOn_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowFrontEnd::fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFrontEnd::noteWindowedPlace() {
    if (fullscreen()) return;
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
}

WindowPlace WindowFrontEnd::place() const {
    WindowPlace p = windowed_;
    p.fullscreen = fullscreen();
    // A move may not have been reported yet; the window itself knows where it is.
    if (!p.fullscreen) {
        SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
        SDL_GetWindowSize(window_.get(), &p.width, &p.height);
    }
    return p;
}

void WindowFrontEnd::toggleFullscreen() {
    noteWindowedPlace();
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) !=
        0)
        world_.log().line(std::string("cannot switch the full screen: ") + SDL_GetError());
}

void WindowFrontEnd::keepPlace() {
    if (placeFile_.empty()) return;
    noteWindowedPlace();
    // A place no window could have again (a tiny window on a test display) is not kept.
    WindowPlace p = place();
    if (!parseWindowPlace(formatWindowPlace(p)).place) return;
    if (std::string problem = writeWindowPlace(placeFile_, p); !problem.empty())
        world_.log().line("window place: " + problem);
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
        if (e.type == SDL_APP_WILLENTERBACKGROUND) world_.flushStore();
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            noteWindowedPlace();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            toggleFullscreen();
            continue;
        }
        input_->handle(e);
    }
    return open && !world_.quitRequested();
}

void WindowFrontEnd::drawFrame() {
    scene_->draw(world_, &pointer_);
    SDL_RenderPresent(renderer_.get());
}

bool WindowFrontEnd::frame() {
    if (!pumpEvents()) return false;
    if (!clock_) clock_.emplace(now());
    const int ticks = clock_->ticksFor(now());
    for (int i = 0; i < ticks; ++i) world_.tick(static_cast<float>(FixedStepClock::kStep));
    player_->follow(world_);
    drawFrame();
    return true;
}

void WindowFrontEnd::run(FrameStats* stats) {
    double start = now();
    clock_.emplace(start);
    FrameDeadline deadline(start, refreshInterval_);
    double last = start;
    while (frame()) {
        if (double wait = deadline.waitFrom(now()); wait > 0.0005)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        double t = now();
        if (stats) stats->add((t - last) * 1000);
        last = t;
    }
}

}  // namespace frontend
