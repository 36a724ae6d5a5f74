// Checking and counting the day's play time.
#include "game/services/play_time_rule.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/services/stand_in_ui.h"

namespace leaf {

namespace {
constexpr uint32_t kFramesASecond = 60;
constexpr const char* kAllowed = "允许游戏";
constexpr const char* kUsedUp = "今日游戏时间已用完";
constexpr float kNoticeTop = 300, kNoticeWidth = 440;
}  // namespace

std::string PlayTimeRule::localDay() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // A date such as 2026-12-25 takes ten characters and the terminator, which fits in the sixteen
    // bytes.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void PlayTimeRule::init(const engine::ComplianceConfig&, Callback callback) {
    callback_ = std::move(callback);
}

int32_t PlayTimeRule::secondsPlayedToday() const {
    const std::string stored = world_.store().getString(kPlayTimeKey).value_or("");
    const std::string day = today_();
    // With "2026-12-25 90" stored, the day covers the first ten characters and index 10 must be
    // the space. The size test comes first because it makes that index valid.
    if (stored.size() <= day.size() || stored.compare(0, day.size(), day) != 0 ||
        stored[day.size()] != ' ')
        return 0;  // another day, or nothing counted yet
    int32_t seconds = 0;
    const char* first = stored.data() + day.size() + 1;
    auto [end, error] = std::from_chars(first, stored.data() + stored.size(), seconds);
    // Text that is no number, is too large for the type or is negative counts as nothing played.
    return error == std::errc() && seconds > 0 ? seconds : 0;
}

void PlayTimeRule::storeSeconds(int32_t seconds) {
    world_.store().setString(kPlayTimeKey, today_() + " " + std::to_string(seconds));
}

void PlayTimeRule::report(int code, const std::string& message) {
    // Posting keeps the callback from running inside startup. The lambda holds `this`, so the rule
    // must outlive the answers it has posted.
    world_.postAnswer([this, code, message] { tell(code, message); });
}

void PlayTimeRule::tell(int code, const std::string& message) {
    // The notice goes up before the callback hears the code, and it appears even when no callback
    // was set.
    if (code == kPlayTimeUsedUp) showUsedUp();
    if (callback_) callback_(code, message);
}

// The check's own screen, over everything: the day's play is over, and its one button ends the
// game, as the phone's service stops play.
void PlayTimeRule::showUsedUp() {
    // Several checks may report the spent day, yet only one notice is built.
    if (world_.find(kPlayTimeNoticeName)) return;
    engine::GameObject& screen = standInScreen(world_, kPlayTimeNoticeName);
    world_.keepOnLoad(screen);
    engine::GameObject& text = world_.create("text", &screen);
    placeFromTop(text, kNoticeTop, kNoticeWidth, 60);
    standInLabel(text, kUsedUp, 36);
    engine::GameObject& hint = world_.create("hint", &screen);
    placeFromTop(hint, kNoticeTop + 80, kNoticeWidth, 40);
    standInLabel(hint, "未成年人游戏时间已达今日上限", 24);
    // The button captures the world and not the rule, so quitting does not depend on this object.
    engine::World* world = &world_;
    standInButton(world_, screen, "quit", kNoticeTop + 180, 220, "退出游戏",
                  [world] { world->requestQuit(); });
}

void PlayTimeRule::startup(const std::string&, bool) {
    // The number is raised before any return, so even a check that starts no counting ends the
    // earlier one.
    const uint64_t run = ++run_;
    if (dailyMinutes_ <= 0) {
        report(engine::kPlayAllowed, kAllowed);
        return;
    }
    // The limit is compared in seconds: 90 minutes make 5400, and reaching exactly 5400 is already
    // used up.
    if (secondsPlayedToday() >= dailyMinutes_ * 60) {
        report(kPlayTimeUsedUp, kUsedUp);
        return;
    }
    report(engine::kPlayAllowed, kAllowed);
    // The delay is counted in frames, so one step equals a real second only at 60 frames a second.
    world_.postAnswer([this, run] { countSecond(run); }, kFramesASecond);
}

void PlayTimeRule::countSecond(uint64_t run) {
    // A count left over from an earlier startup ends here; otherwise two chains would run and each
    // second would count twice.
    if (run != run_) return;
    // The total is read back from the store each time, so when the date changes it reads 0 and the
    // new day begins at 1.
    const int32_t seconds = secondsPlayedToday() + 1;
    storeSeconds(seconds);
    if (seconds >= dailyMinutes_ * 60) {
        // This already runs from a posted answer, so it tells directly. No further step is posted,
        // and counting rests until the next startup.
        tell(kPlayTimeUsedUp, kUsedUp);
        return;
    }
    world_.postAnswer([this, run] { countSecond(run); }, kFramesASecond);
}

}  // namespace leaf
