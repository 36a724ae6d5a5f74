// Taking what a run starts from, its clicks and its result into the run's record.
#include "game/run/run_recorder.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <utility>

#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/store/cached_store.h"
#include "game/combat/playerFSM.h"
#include "game/data/open_run.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

// Gives local time to the minute, such as "2031-04-09 07:05": 16 characters and the terminator,
// well inside the 32-byte buffer.
std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Every value of the game's progress the store holds, as it holds it; the run save apart.
std::vector<StoredValue> progressOf(const engine::PreferenceStore& store) {
    std::vector<StoredValue> values;
    // Only a CachedStore can be peeked for a value together with its type; with another kind of
    // store the list stays empty.
    const auto* cached = dynamic_cast<const engine::CachedStore*>(&store);
    if (!cached) return values;
    for (const std::string& key : prefkey::progressKeys()) {
        if (key == prefkey::PlayData || key == prefkey::PlayDataRefused) continue;
        const engine::PrefValue* v = cached->peek(key);
        // A key the store does not hold is left out, so a value never set stays distinct from one
        // stored as 0.
        if (!v) continue;
        StoredValue s;
        s.key = key;
        if (const int32_t* i = std::get_if<int32_t>(v)) {
            s.kind = 0;
            s.i = *i;
        } else if (const float* f = std::get_if<float>(v)) {
            s.kind = 1;
            s.f = *f;
        } else {
            // `kind` tells which member is filled: 0 for `i`, 1 for `f`, 2 for `s`. std::get
            // throws if the variant ever holds a further type, so a new one needs its own branch
            // above.
            s.kind = 2;
            s.s = std::get<std::string>(*v);
        }
        values.push_back(std::move(s));
    }
    return values;
}

// The run talent taken, by the member it sets.
std::string talentOf(const RunTalents& t) {
    const std::pair<const char*, int32_t> taken[] = {{"boxGod", t.boxGod},
                                                     {"Guarantee", t.Guarantee},
                                                     {"drop", t.drop},
                                                     {"tennext", t.tennext},
                                                     {"richT", t.richT},
                                                     {"Invisible", t.Invisible},
                                                     {"Thorns", t.Thorns},
                                                     {"Bats", t.Bats},
                                                     {"Robust", t.Robust},
                                                     {"cool", t.cool},
                                                     {"shoperaddblood", t.shoperaddblood},
                                                     {"addmaxhp", t.addmaxhp}};
    // The first non-zero member in table order wins: with drop and Bats both 1 the result is
    // "drop". With none set the result is empty, which takeResult relies on.
    for (const auto& [name, value] : taken)
        if (value != 0) return name;
    return {};
}

}  // namespace

RunRecorder* runRecorder(engine::World& world) {
    return world.instance<RunRecorder>();
}

// Fixes the run's starting point, against which the later clicks, speeds and lengths are measured.
// From here update() writes pieces of the open run, until settle() or close() turns them into one
// finished record.
void RunRecorder::awake() {
    engine::World& w = world();
    w.setInstance(*this);
    engine::PreferenceStore& store = w.store();
    replaying_ = w.instance<ReplayedRun>() != nullptr;
    // Must come before the new head is written below: both use the same keys, and this call drops
    // what it finds there, which would otherwise include the run now starting.
    if (!replaying_) recordLeftOpenRun(store);
    // Frames in the record count from this one: with a first step of 500, a click at frame 620 is
    // stored as 120.
    firstStep_ = w.time().frameCount;
    startTime_ = w.time().time;
    // The replayed generator and time scale go in before the record reads seed, position and time
    // scale from the world, so the record describes the run as it will be played.
    if (ReplayedRun* replay = w.instance<ReplayedRun>()) {
        auto random = std::make_unique<engine::Random>(replay->replayed.seed);
        random->setPosition(replay->replayed.position);
        w.setRandom(std::move(random));
        w.setTimeScale(replay->replayed.timeScale);
        replay->runBegins(firstStep_);
    }
    record.started = localDateTime();
    record.difficulty = store.getInt(prefkey::trouble, 1);
    record.pet = store.getInt(prefkey::savepetsnumber);
    record.skin = store.getInt(prefkey::skin);
    record.seed = w.random().seed();
    record.position = w.random().position();
    record.timeScale = w.time().timeScale;
    record.stored = progressOf(store);
    const save* carried = save::GameManagerInstance(w);
    record.continued = carried && carried->continuesStoredRun();
    record.id = takeRunId(store);
    // The settlement deletes PlayData, so a continued run keeps its own copy under its id.
    if (record.continued)
        store.setString(runSaveKey(record.id), store.getString(prefkey::PlayData).value_or(""));
    // The callback looks the recorder up at each click instead of capturing `this`, which would
    // dangle once the recorder is destroyed while the watch is still set.
    w.setClickWatch([&w](float x, float y) {
        if (RunRecorder* r = runRecorder(w)) r->press(x, y);
    });
    // The head is written once; each keep after it writes only what is new.
    store.setString(kHistoryOpenKey, runRecordText(record));
}

void RunRecorder::keepOpen() {
    const engine::Time& t = world().time();
    record.steps = t.frameCount - firstStep_;
    record.gameSeconds = t.time - startTime_;
    // The piece is built from the old counts, so they may only advance after it: with 3 clicks
    // kept and 5 recorded, the last two are new.
    const OpenRunPiece piece = openPieceOf(record, kept_.presses, kept_.speeds);
    // The increment comes first, so pieces are numbered from 1, the key recordLeftOpenRun looks
    // for.
    world().store().setString(openPieceKey(++kept_.pieces), openPieceText(piece));
    kept_.presses = record.presses.size();
    kept_.speeds = record.speeds.size();
    kept_.level = record.level;
    kept_.at = t.frameCount;
}

void RunRecorder::press(float x, float y) {
    if (finished_) return;
    record.presses.push_back({world().time().frameCount - firstStep_, x, y});
}

void RunRecorder::update() {
    noteSpeed();
    // Kept up to date, since a run left for the title loses its hero before its recorder.
    if (const gamecontrol* run = run_.get(); run && !finished_) takeResult(*run);
    // What changed reaches the store a second of game later at most, in one piece for all the
    // clicks of that second.
    if (finished_ || world().time().frameCount < kept_.at + kKeepEvery) return;
    // A change in kills or coins alone does not cause a write. If the last keep was at frame 600,
    // the earliest next one is frame 660.
    if (kept_.presses != record.presses.size() || kept_.speeds != record.speeds.size() ||
        kept_.level != record.level)
        keepOpen();
}

void RunRecorder::noteSpeed() {
    const engine::Time& t = world().time();
    // A zero frame time is skipped, since it is the divisor below.
    if (finished_ || t.unscaledDeltaTime <= 0) return;
    // Rounded to the nearest whole number: 0.05 over 0.016 is 3.125 and gives 3.
    const auto steps = static_cast<int32_t>(std::lround(t.stepSeconds / t.unscaledDeltaTime));
    // Only changes are stored: ratios of 1, 1, 2, 2, 1 leave three entries.
    if (!record.speeds.empty() && record.speeds.back().steps == steps) return;
    record.speeds.push_back({t.frameCount - firstStep_, steps});
}

// Both endings come through here. The flag stops further clicks, speeds and keeps, and makes a
// later settle() or close() do nothing. The caller holds the store action, so dropping the pieces
// and adding the finished record are committed together.
void RunRecorder::finish(RunEnding how) {
    finished_ = true;
    record.ending = how;
    // Measured again, because the last keep may be many frames old or may never have happened.
    record.steps = world().time().frameCount - firstStep_;
    record.gameSeconds = world().time().time - startTime_;
    engine::PreferenceStore& store = world().store();
    dropOpenRun(store);
    addRun(store, record);
}

RunRecorder::RunRecorder()
    : runLink_(*this, scenepath::kRunControl), heroLink_(*this, scenepath::kHeroBody) {}

RunRecorder::~RunRecorder() = default;

// A link that is not shown leaves its reference empty; the readers of run_ and hero_ test for
// that.
void RunRecorder::start() {
    if (runLink_.shown()) run_ = runLink_.ref();
    if (heroLink_.shown()) hero_ = heroLink_.ref();
}

void RunRecorder::takeResult(const gamecontrol& run) {
    // Without a hero the level keeps its last value, which update() refreshes while the run goes
    // on.
    if (const playerFSM* hero = hero_.get()) record.level = hero->parameter.lv;
    record.kills = run.kills;
    record.coins = run.coins;
    record.talent = talentOf(run);
    // The damage talent makes the hero harder to hurt and sets no flag of the run: a run under
    // way with no flag set took it.
    if (record.talent.empty() && run.LvNumber > 0)
        record.talent = kRunTalentNames[kDamageFreeTalent - 1];
}

void RunRecorder::settle(gamecontrol& run, int32_t leaves) {
    if (finished_) return;
    takeResult(run);
    record.leaves = leaves;
    // Health of 0 or less counts as a death; health of 1, or no hero to ask, counts as the end
    // button.
    const playerFSM* hero = hero_.get();
    finish(hero && hero->parameter.health <= 0 ? RunEnding::Died : RunEnding::EndButton);
}

void RunRecorder::close() {
    // A replay left for the hub gives the player's store back first: nothing of it is recorded.
    if (finished_ || replaying_) return;
    // Unlike settle(), which runs inside the settlement's action, this path has to open its own.
    engine::StoreAction action(world());
    // If the run controller is already gone, the values from the last update() stand.
    if (const gamecontrol* run = run_.get()) takeResult(*run);
    finish(RunEnding::Closed);
}

void RunRecorder::onDestroy() {
    // Does nothing after a settlement, since finished_ is already set.
    close();
}

void recordLeftOpenRun(engine::PreferenceStore& store) {
    // Either key is enough, so a first piece left without its head is still cleared away.
    if (!store.hasKey(kHistoryOpenKey) && !store.hasKey(openPieceKey(1))) return;
    store.beginAction();
    if (std::optional<RunHistoryRecord> record = readOpenRun(store)) {
        record->ending = RunEnding::Closed;
        addRun(store, std::move(*record));
    }
    // Dropped even when the record could not be read, so the same remains are not tried again at
    // the next start.
    dropOpenRun(store);
    store.endAction();
}

}  // namespace leaf
