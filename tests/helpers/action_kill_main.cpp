// The action kill campaign: plays each hub and run action that changes several stored values
// with the real game, headless and driven by an input script, and kills it with SIGKILL at a
// write of the store inside the action (the store's fault layer aims the kill, one write at a
// time across the writes the action makes). After each kill the game is started once more, as
// a player would, and what the store holds is compared with the store before the action and
// after it: anything else is a store that paid twice (a balance went up while the action is not
// all there, so it could be done again) or lost progress (something was paid for and not had).
// The history is compared as the runs it records: every run played is recorded exactly once,
// none is left open, and a run whose action landed has the ending that action gave it (a
// settled run's record is in the settlement's commit). The settlement is killed at each of its
// writes in turn, the others at writes chosen at random.
// Prints one line per action; exits 1 unless every count is 0.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/home/hub_advert.h"
#include "content/home/hub_scene.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/run/ad_pages.h"
#include "engine/json/data_error.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "game/data/pref_keys.h"
#include "game/data/run_history.h"
#include "game/data/wallet.h"
#include "game/home/redemption.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace key = leaf::prefkey;

// What a store holds: every value of progress, as text, without the desktop services' own keys
// (the play time changes with the clock); and the history as the runs it records (a record holds
// the clock's date) and the keys of a run still open.
struct State {
    std::map<std::string, std::string> progress;
    std::map<int64_t, int> runs;  // how each recorded run ended, by id; -1 when unreadable
    int open = 0;
};

// The id of the run whose record `key` is, or 0.
int64_t recordId(const std::string& key) {
    const std::string head = "history/";
    if (!key.starts_with(head) || key.size() == head.size() ||
        key.find_first_not_of("0123456789", head.size()) != std::string::npos)
        return 0;
    return std::atoll(key.c_str() + head.size());
}

State stateOf(const fs::path& file) {
    State s;
    auto store = engine::SqliteStore::open(file);
    store->forEachValue([&](const std::string& k, const engine::PrefValue& v) {
        if (k.starts_with("desktop_")) return;
        if (k.starts_with(leaf::kHistoryOpenKey)) {
            ++s.open;
            return;
        }
        if (const int64_t id = recordId(k)) {
            const std::string* text = std::get_if<std::string>(&v);
            try {
                s.runs[id] = text ? static_cast<int>(leaf::readRunRecord(*text, k).ending) : -1;
            } catch (const engine::DataError&) {
                s.runs[id] = -1;
            }
            return;
        }
        // The next id, the index and the run saves follow the records.
        if (k.starts_with("history/")) return;
        if (const int32_t* i = std::get_if<int32_t>(&v))
            s.progress[k] = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&v))
            s.progress[k] = std::to_string(*f);
        else
            s.progress[k] = std::get<std::string>(v);
    });
    return s;
}

std::string runsOf(const State& s) {
    std::string out;
    for (const auto& [id, ending] : s.runs)
        out += " " + std::to_string(id) + ":" + std::to_string(ending);
    return (out.empty() ? " none" : out) + (s.open ? ", and an open run" : "");
}

struct Action {
    std::string name;
    std::function<void(engine::PreferenceStore&)> given;
    // Script steps that lead up to the action, and those that make it.
    std::vector<std::string> reach, act;
    int frames;  // how long the game plays
    // Kills at every write of the action in turn, not at writes chosen at random.
    bool everyWrite = false;
    // How the runs the history records have ended before the action and after it, by id.
    std::map<int64_t, int> runsBefore = {}, runsAfter = {};
};

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::vector<Action> actions(const std::string& runSave) {
    auto leaves = [](int32_t n) {
        return [n](engine::PreferenceStore& s) { s.setInt(key::gold_leaf, n); };
    };
    auto runAt = [runSave](engine::PreferenceStore& s) {
        s.setString(key::PlayData, runSave);
        s.setInt(key::trouble, 2);
        s.setInt(key::tianfuLv(7), 3);
        s.setInt(key::gold_leaf, 40);
    };
    auto ownedPet = [](engine::PreferenceStore& s) {
        s.setInt(key::petOwned(2), 1);
        s.setInt(key::petLV(2), 3);
        s.setInt(key::petinit_strone, 9);
    };
    const std::vector<std::string> toRun = {"0.2 click " + quoted(content::kContinuePath)};
    const std::vector<std::string> endRun = {"+0.5 click Canvas/menuButton",
                                             "+0.3 click Canvas/menu/settings/endrun",
                                             "+0.3 click Canvas/menu/endconfirm/panel/yes"};
    const std::vector<std::string> toCultivation = {
        "0.2 click " + quoted(content::kPetEntryPath),
        "+0.3 click " + quoted(content::kPetOpenCultivationPath)};
    const leaf::RedemptionConfig codes = leaf::loadRedemptionConfig();

    std::vector<Action> rows;
    std::vector<std::string> settle = toRun;
    settle.insert(settle.end(), endRun.begin(), endRun.end());
    const int closed = static_cast<int>(leaf::RunEnding::Closed);
    const int ended = static_cast<int>(leaf::RunEnding::EndButton);
    rows.push_back({"settlement", runAt, toRun, endRun, 120});
    rows.back().everyWrite = true;
    rows.back().runsBefore = {{1, closed}};  // the run closed with the game
    rows.back().runsAfter = {{1, ended}};
    rows.push_back({"death advert",
                    runAt,
                    settle,
                    {"+0.3 click " + std::string(content::kDeathWatchPath)},
                    60 * 8});
    rows.back().runsBefore = rows.back().runsAfter = {{1, ended}};
    rows.push_back(
        {"hub advert", leaves(5), {}, {"0.2 click " + quoted(content::kHubAdvertPath)}, 60 * 7});
    rows.push_back({"talent",
                    leaves(75),
                    {"0.2 click " + quoted(content::kTalentEntryPath)},
                    {"+0.3 click " + quoted(content::talentButtonPath(2))},
                    60});
    rows.push_back({"pet purchase",
                    [](engine::PreferenceStore& s) { s.setInt(key::pet_strone, 3); },
                    {"0.2 click " + quoted(content::kPetEntryPath)},
                    {"+0.3 click " + quoted(std::string(content::kPetCardPathHead) + "3/buy")},
                    60});
    rows.push_back(
        {"refine", ownedPet, toCultivation, {"+0.3 click " + quoted(content::kPetRefinePath)}, 60});
    rows.push_back({"advance",
                    ownedPet,
                    toCultivation,
                    {"+0.3 click " + quoted(content::kPetAdvancePath)},
                    60});
    rows.push_back({"exchange",
                    [](engine::PreferenceStore& s) { s.setInt(key::heroskinshards, 12); },
                    {"0.2 click " + quoted(content::kSkinEntryPath)},
                    {"+0.3 click " + quoted(content::kSkinExchangePath)},
                    60});
    for (int rule = 0; rule < leaf::kRedemptionRules; ++rule)
        rows.push_back({"redemption rule " + std::to_string(rule + 1),
                        leaves(7),
                        {"0.2 click " + quoted(content::kSkinEntryPath),
                         "+0.3 click " + quoted(content::kSkinCodeButtonPath)},
                        {"+0.3 type " + quoted(content::kCodeFieldPath) + " " +
                             quoted(codes.codes[static_cast<size_t>(rule)].code),
                         "+0.2 click " + quoted(content::kCodeRedeemPath)},
                        60});
    // The spin and its prize, five seconds later.
    rows.push_back({"wheel",
                    leaves(130),
                    {"0.2 click " + quoted(content::kWheelEntryPath)},
                    {"+0.3 click " + quoted(content::kWheelDrawPath)},
                    60 * 12});
    return rows;
}

// Runs the game to its end or its death; true when it was killed.
bool play(const std::string& game, const fs::path& dir, const std::vector<std::string>& args,
          const fs::path& control, std::string* errors = nullptr) {
    std::vector<std::string> all = {game, "--headless", "--no-autoplay", "--seed",
                                    "1",  "--data-dir", dir.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("LEAFROAD_STORE_FAULT_FILE=" + control.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const fs::path err = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s\n", game.c_str());
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (errors) {
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        *errors = text.str();
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

std::string scriptOf(const std::vector<std::string>& a, const std::vector<std::string>& b = {}) {
    std::string text;
    for (const auto& l : a) text += l + "\n";
    for (const auto& l : b) text += l + "\n";
    return text;
}

// A fresh data folder holding the action's starting store, with the script and the control file.
struct Round {
    fs::path dir, control, script;
};

Round prepare(const fs::path& root, const Action& a, const std::string& script) {
    Round r{root / "round", root / "control", root / "script.txt"};
    std::error_code ec;
    fs::remove_all(r.dir, ec);
    fs::create_directories(r.dir);
    {
        auto store = engine::SqliteStore::open(r.dir / "prefs.sqlite");
        a.given(*store);
        store->flush();
    }
    writeText(r.script, script);
    return r;
}

std::vector<std::string> actionArgs(const Action& a, const Round& r) {
    return {"--scene",         "Firstpage", "--script",
            r.script.string(), "--frames",  std::to_string(a.frames)};
}

// The game started again after the action: a wheel spin cut short pays at the title.
State afterRestart(const std::string& game, const Round& r) {
    writeText(r.control, "none");
    play(game, r.dir, {"--scene", "homepage", "--frames", "10"}, r.control);
    return stateOf(r.dir / "prefs.sqlite");
}

// How many writes the game makes through the store's file layer with `script`.
long writesWith(const std::string& game, const fs::path& root, const Action& a,
                const std::string& script, State* state) {
    const Round r = prepare(root, a, script);
    writeText(r.control, "count");
    std::string errors;
    play(game, r.dir, actionArgs(a, r), r.control, &errors);
    const std::string tag = "store fault layer: ";
    const size_t at = errors.rfind(tag);
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s: the game reported no write count:\n%s\n", a.name.c_str(),
                     errors.c_str());
        std::exit(2);
    }
    if (state) *state = afterRestart(game, r);
    return std::atol(errors.c_str() + at + tag.size());
}

bool anyBalanceAbove(const State& s, const State& than) {
    for (leaf::Currency c : {leaf::Currency::GoldLeaves, leaf::Currency::PetStones,
                             leaf::Currency::RefineStones, leaf::Currency::SkinShards}) {
        const std::string k(leaf::currencyKey(c));
        auto value = [&](const State& st) {
            auto it = st.progress.find(k);
            return it == st.progress.end() ? 0L : std::atol(it->second.c_str());
        };
        if (value(s) > value(than)) return true;
    }
    return false;
}

std::string differences(const State& s, const State& before, const State& after) {
    std::string out;
    std::map<std::string, int> keys;
    for (const auto* m : {&s, &before, &after})
        for (const auto& [k, v] : m->progress) keys[k];
    auto show = [](const State& m, const std::string& k) {
        auto it = m.progress.find(k);
        if (it == m.progress.end()) return std::string("(none)");
        return k == key::PlayData ? std::string("(a run save)") : it->second;
    };
    for (const auto& [k, unused] : keys) {
        if (show(s, k) == show(after, k) && show(s, k) == show(before, k)) continue;
        out += " " + k + ": " + show(s, k) + " (before " + show(before, k) + ", after " +
               show(after, k) + ")";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME RUN_SAVE ROUNDS [SEED]\n", argv[0]);
        return 2;
    }
    const std::string game = fs::absolute(argv[1]).string();
    std::ifstream saveFile(argv[2]);
    std::stringstream saveText;
    saveText << saveFile.rdbuf();
    // A run far enough on to pay leaves and earn the level skin when it settles.
    std::string runSave = saveText.str();
    const std::string level = "\"LvNumber\":";
    const size_t at = runSave.find(level);
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s holds no run save\n", argv[2]);
        return 2;
    }
    const size_t end = runSave.find_first_not_of("0123456789", at + level.size());
    runSave.replace(at + level.size(), end - at - level.size(), "120");
    const int rounds = std::atoi(argv[3]);
    std::mt19937 rng(argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1234u);

    char pattern[] = "/tmp/leafroad-action-kill-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const fs::path root = pattern;
    bool clean = true;
    try {
        for (const Action& a : actions(runSave)) {
            State before, after;
            const long first = writesWith(game, root, a, scriptOf(a.reach), &before);
            const long last = writesWith(game, root, a, scriptOf(a.reach, a.act), &after);
            if (before.progress == after.progress || last <= first) {
                std::fprintf(stderr, "%s: the action changed nothing (%ld to %ld writes)\n",
                             a.name.c_str(), first, last);
                clean = false;
                continue;
            }
            if (before.runs != a.runsBefore || after.runs != a.runsAfter) {
                std::fprintf(stderr,
                             "%s: the history holds runs%s before the action and%s after it\n",
                             a.name.c_str(), runsOf(before).c_str(), runsOf(after).c_str());
                clean = false;
                continue;
            }
            std::uniform_int_distribution<long> aim(first + 1, last);
            const int played = a.everyWrite ? std::max<int>(rounds, last - first) : rounds;
            int paidTwice = 0, lost = 0, killed = 0;
            int recordedTwice = 0, unrecorded = 0, apart = 0;
            for (int round = 0; round < played; ++round) {
                const Round r = prepare(root, a, scriptOf(a.reach, a.act));
                const long killAt = a.everyWrite ? first + 1 + round % (last - first) : aim(rng);
                writeText(r.control, "kill " + std::to_string(killAt));
                killed += play(game, r.dir, actionArgs(a, r), r.control);
                const State s = afterRestart(game, r);
                const bool asBefore = s.progress == before.progress;
                const bool asAfter = s.progress == after.progress;
                if (!asBefore && !asAfter) {
                    const bool twice = anyBalanceAbove(s, before);
                    (twice ? paidTwice : lost) += 1;
                    std::fprintf(stderr, "%s: killed at write %ld: %s:%s\n", a.name.c_str(), killAt,
                                 twice ? "paid twice" : "lost",
                                 differences(s, before, after).c_str());
                }
                // The history holds the runs played, each once and none still open; once the
                // action's progress is there, with the ending the action gave its run.
                const State& like = asAfter ? after : before;
                const char* fault = nullptr;
                if (s.open > 0 || s.runs.size() < like.runs.size()) {
                    ++unrecorded;
                    fault = "a run not recorded";
                } else if (s.runs.size() > like.runs.size()) {
                    ++recordedTwice;
                    fault = "a run recorded twice";
                } else if ((asBefore || asAfter) && s.runs != like.runs) {
                    ++apart;
                    fault = "a run recorded apart from the action";
                }
                if (fault)
                    std::fprintf(stderr,
                                 "%s: killed at write %ld: %s: runs%s (before%s, after%s)\n",
                                 a.name.c_str(), killAt, fault, runsOf(s).c_str(),
                                 runsOf(before).c_str(), runsOf(after).c_str());
            }
            std::printf(
                "%s: %d rounds, %d paid twice, %d lost; history: %d recorded twice, %d not "
                "recorded, %d apart from the action\n",
                a.name.c_str(), played, paidTwice, lost, recordedTwice, unrecorded, apart);
            std::fflush(stdout);
            if (killed < played)
                std::fprintf(stderr, "%s: %d of %d rounds ended before their kill\n",
                             a.name.c_str(), played - killed, played);
            clean = clean && paidTwice == 0 && lost == 0 && recordedTwice == 0 && unrecorded == 0 &&
                    apart == 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "action kill campaign: %s\n", e.what());
        clean = false;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return clean ? 0 : 1;
}
