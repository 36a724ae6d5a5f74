// The replay's clicks, its begin from the hub and its bar.
#include "content/home/run_replay.h"

#include <algorithm>
#include <utility>

#include "content/home/hub_scene.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace content {

namespace {

// The bar takes the top line's free middle, between the settings button and the coin count: every
// page of the run leaves that strip alone, so the bar covers none of the run's buttons or labels.
constexpr float kBarLeft = 136, kBarTop = 8, kBarWidth = 228, kBarHeight = 62;
constexpr float kInset = 6, kButtonHeight = 42, kGap = 6;
constexpr float kSpeedWidth = 60, kPauseWidth = 72,
                kQuitWidth = kBarWidth - 2 * kInset - kSpeedWidth - kPauseWidth - 2 * kGap;
constexpr float kTrackTop = kInset + kButtonHeight + 4, kTrackHeight = 6;
constexpr float kTrackWidth = kBarWidth - 2 * kInset;
constexpr engine::Color kBack{0.08f, 0.08f, 0.1f, 0.75f};
constexpr engine::Color kTrack{0.25f, 0.25f, 0.3f, 1};

void fillStore(engine::PreferenceStore& store, const leaf::RunHistoryRecord& record,
               const std::string& runSave) {
    for (const leaf::StoredValue& v : record.stored) {
        if (v.kind == 0) store.setInt(v.key, v.i);
        if (v.kind == 1) store.setFloat(v.key, v.f);
        if (v.kind == 2) store.setString(v.key, v.s);
    }
    if (record.continued) store.setString(leaf::prefkey::PlayData, runSave);
}

void setText(engine::World& world, engine::ObjectHandle handle, std::string text) {
    if (engine::GameObject* obj = world.get(handle))
        if (auto* t = obj->get<engine::UiText>()) t->text = std::move(text);
}

}  // namespace

RunReplay& startReplay(engine::World& world, leaf::RunHistoryRecord record,
                       const std::string& runSave) {
    auto store = std::make_shared<engine::MemoryStore>();
    fillStore(*store, record, runSave);
    world.setStore(store);
    world.setRandom(std::make_unique<engine::Random>(record.seed));
    engine::GameObject& obj = world.create("replay");
    auto& replay = obj.add<RunReplay>();
    replay.beginPath_ = record.continued ? kContinuePath : kNewRunPath;
    replay.loadsAtStart_ = world.sceneLoads();
    replay.replayed = std::move(record);
    world.keepOnLoad(obj);
    world.setInstance<leaf::ReplayedRun>(replay);
    world.setInstance(replay);
    world.setBeforeStep([&world] {
        if (RunReplay* r = runReplay(world)) r->beforeStep();
    });
    return replay;
}

void playReplayFromHub(engine::World& world, const leaf::RunHistoryRecord& record,
                       const std::string& runSave) {
    std::shared_ptr<engine::PreferenceStore> own = world.sharedStore();
    world.flushStore();
    RunReplay& replay = startReplay(world, record, runSave);
    replay.restore_ = std::move(own);
    world.loadScene(kHubScene);
}

void RunReplay::quit() {
    engine::World& w = world();
    if (!restore_) {
        w.requestQuit();
        return;
    }
    w.setBeforeStep({});
    w.setHeld(false);
    w.setUnscaledShare(0);
    w.setClickWatch({});
    w.setStore(std::move(restore_));
    w.destroy(gameObject());
    w.loadScene(kHubScene);
}

RunReplay* runReplay(engine::World& world) {
    return world.instance<RunReplay>();
}

uint64_t RunReplay::played() const {
    if (!begun_) return 0;
    return std::min(world().time().frameCount - firstStep_, replayed.steps);
}

void RunReplay::runBegins(uint64_t firstStep) {
    begun_ = true;
    firstStep_ = firstStep;
    next_ = 0;
    nextSpeed_ = 0;
    buildBar();
}

void RunReplay::beforeStep() {
    engine::World& w = world();
    if (!begun_) {
        // The hub's own button begins the run, as the player's press did.
        // On a hub loaded after the replay was asked for, not the one it was asked from.
        if (!clickedBegin_ && w.sceneLoads() > loadsAtStart_ && w.sceneName() == kHubScene &&
            w.find(beginPath_)) {
            clickedBegin_ = true;
            engine::UiPointer(w).click(beginPath_);
        }
        return;
    }
    // The run's rules scale each step by its speed over the steps a frame; at the replay's speed
    // both are the replay's, so every step is the recorded run's step. The run's controller is
    // looked up once, after the recorder (built first) has begun the replay.
    if (!run_)
        if (engine::GameObject* o = w.find(leaf::scenepath::kRunControl))
            run_ = o->ref<leaf::gamecontrol>();
    if (leaf::gamecontrol* run = run_.get()) leaf::setRunSpeed(*run, w, speed_);
    if (done_) return;
    const uint64_t step = w.time().frameCount - firstStep_;
    // The unscaled clock of the step about to run, as the recorded run's was.
    while (nextSpeed_ < replayed.speeds.size() && replayed.speeds[nextSpeed_].step <= step + 1)
        w.setUnscaledShare(replayed.speeds[nextSpeed_++].steps);
    engine::GameObject* bar = w.get(bar_);
    while (next_ < replayed.presses.size() && replayed.presses[next_].step <= step) {
        const leaf::RecordedPress& p = replayed.presses[next_++];
        // The bar is not part of the run: the click goes to what the player's click went to.
        if (bar) bar->setActive(false);
        engine::UiPointer(w).clickAt({p.x, p.y});
        if ((bar = w.get(bar_))) bar->setActive(true);
    }
    if (step >= replayed.steps) {
        done_ = true;
        w.setHeld(true);
        w.setUnscaledShare(0);
    }
}

void RunReplay::update() {
    if (!begun_) return;
    engine::GameObject* fill = world().get(fill_);
    if (!fill) return;
    const float share = replayed.steps == 0 ? 1.0f : static_cast<float>(played()) / replayed.steps;
    fill->get<engine::UiRect>()->width = kTrackWidth * share;
}

void RunReplay::setSpeed(int speed) {
    speed_ = std::clamp(speed, 1, 5);
    setText(world(), speedLabel_, "X" + std::to_string(speed_));
}

void RunReplay::setPaused(bool paused) {
    paused_ = paused;
    world().setHeld(paused || done_);
    setText(world(), pauseLabel_, paused ? "继续" : "暂停");
}

void RunReplay::buildBar() {
    engine::World& w = world();
    engine::GameObject* canvas = w.find("Canvas");
    if (!canvas) return;
    // Over the whole canvas, so the one watching cannot press the run's own buttons.
    engine::GameObject& bar =
        uiObject(w, *canvas, "replaybar", {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    bar.get<engine::UiRect>()->blocksPointer = true;
    bar_ = bar.handle();
    engine::GameObject& strip =
        uiObject(w, bar, "strip", fromTopLeft(kBarLeft, kBarTop, kBarWidth, kBarHeight));
    strip.add<engine::UiImage>().color = kBack;
    engine::GameObject& track =
        uiObject(w, strip, "track", fromTopLeft(kInset, kTrackTop, kTrackWidth, kTrackHeight));
    track.add<engine::UiImage>().color = kTrack;
    engine::GameObject& fill = uiObject(w, track, "fill", fromTopLeft(0, 0, 0, kTrackHeight));
    fill.add<engine::UiImage>().color = kGold;
    fill_ = fill.handle();
    engine::World* world = &w;
    auto replay = [world] { return runReplay(*world); };
    float left = kInset;
    auto place = [&left](float width) {
        const Place p = fromTopLeft(kBarLeft + left, kBarTop + kInset, width, kButtonHeight);
        left += width + kGap;
        return p;
    };
    speedLabel_ = textButton(w, bar, "speed", place(kSpeedWidth), "button_green", "X1", [replay] {
                      if (RunReplay* r = replay()) r->setSpeed(r->speed() % 5 + 1);
                  }).handle();
    pauseLabel_ = textButton(w, bar, "pause", place(kPauseWidth), "button_green", "暂停", [replay] {
                      if (RunReplay* r = replay()) r->setPaused(!r->paused());
                  }).handle();
    textButton(w, bar, "quit", place(kQuitWidth), "button_red", "退出", [replay] {
        if (RunReplay* r = replay()) r->quit();
    });
    setSpeed(speed_);
}

}  // namespace content
