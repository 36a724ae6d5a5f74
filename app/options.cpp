// The options and the help text, through CLI11.
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <limits>

#include "app/version.h"

namespace app {

namespace {

// Turns the command line into an Options value, or into an exit code when the program should stop
// at once. parseOptions describes each option to CLI11, which writes into the bound variables
// during the parse; numbers such as --frames, --seed and run IDs are first kept as text and
// converted by wholeNumber. Checks that concern several options follow the parse, and the history
// and simulate settings are copied into Options only when their subcommand was named. The scene
// list feeds the help text, the error for an empty scene name and the default scene filled in at
// the end.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none yet)" : out;
}

// The text repeats rules that other code carries out: dataFolder puts --data-dir before the user's
// folder, openStore names prefs.sqlite and openLog names leafroad.log. A change to one of those
// has to be made here as well.
std::string footer(const SceneList& scenes) {
    return "\nScenes: " + joined(scenes.names) + ". " + scenes.note +
           "\n\nSaves and the log live in the data folder: --data-dir when given, else "
           "$LEAFROAD_DATA_DIR, else $XDG_DATA_HOME/leafroad, else ~/.local/share/leafroad. "
           "prefs.sqlite there holds the permanent progress and the run save; leafroad.log holds "
           "the game's log. --headless and --screenshot runs keep progress in memory unless "
           "--data-dir is given.\n\nChinese text needs a CJK font: --font, else $LEAFROAD_FONT, "
           "else "
           "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc (Debian package fonts-wqy-microhei), "
           "else any Chinese font fontconfig lists.\n\nThe game's own data (the assets and "
           "config folders) is read from $LEAFROAD_DATA_ROOT when set, else from "
           "../share/leafroad beside the program, where an install puts it, else from the "
           "source tree of a program run in its build folder.\n";
}

// A whole number in [low, high] written in full: no sign unless low allows it, no spaces, no
// wrap-around and no saturation, so "-5" is not a huge seed and "1e3" is not a thousand.
template <class T>
std::optional<T> wholeNumber(const std::string& text, T low, T high) {
    // from_chars needs no terminator and ignores the locale. It also skips no leading spaces and
    // takes no plus sign, so the text has to start with the number itself.
    T value{};
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Each test stops a different input: ec catches empty text, letters and a number too big for
    // T; at != end catches leftovers, as in "1e3", where reading stops at the e with value 1; the
    // last two apply the caller's range, so "0" fails for --frames, whose low is 1.
    if (ec != std::errc() || at != end || value < low || value > high) return std::nullopt;
    return value;
}

// What a value of the command line must be, checked after parsing; an empty message when every
// value is good.
std::string badValue(const Options& o, const std::string& frames, bool framesGiven,
                     const std::string& seed, bool seedGiven, bool sceneGiven, bool screenshotGiven,
                     bool sheetGiven, const SceneList& scenes) {
    // The tests run from top to bottom and the first bad value decides the message, so only one
    // problem is reported at a time.
    constexpr int kMostFrames = std::numeric_limits<int>::max();
    // The given flag is needed because the text alone cannot tell an option left out from one
    // given as an empty string. Left out is fine; given but empty is an error.
    if (framesGiven && !wholeNumber<int>(frames, 1, kMostFrames))
        return "--frames takes a whole number of ticks from 1 to " + std::to_string(kMostFrames) +
               ", not \"" + frames + "\"";
    constexpr uint64_t kMostSeed = std::numeric_limits<uint64_t>::max();
    if (seedGiven && !wholeNumber<uint64_t>(seed, 0, kMostSeed))
        return "--seed takes a whole number from 0 to " + std::to_string(kMostSeed) + ", not \"" +
               seed + "\"";
    // Only an empty name is refused here; a name that is not in the list passes this check.
    if (sceneGiven && o.scene.empty())
        return "--scene takes the name of a scene: " + joined(scenes.names);
    if (screenshotGiven && o.screenshot.empty())
        return "--screenshot takes the name of the PNG file to write, e.g. --screenshot run.png";
    if (sheetGiven && o.contactSheet.empty())
        return "--contact-sheet takes the name of the PNG file to write, e.g. --contact-sheet "
               "sprites.png";
    return {};
}

}  // namespace

// The options are declared first, then parsed, then checked, and the order matters: the values and
// counts mean nothing before cli.parse. An Options result means that the checks passed, while an
// int is the exit code to end with, its message already printed.
std::variant<Options, int> parseOptions(int argc, char** argv, const SceneList& scenes) {
    Options o;
    CLI::App cli{
        "leafroad: a 2D action roguelite. Without --headless, --screenshot or "
        "--check-data it opens a window."};
    cli.footer(footer(scenes));
    // The text is built in a callback, so versionText runs only when --version is asked for. CLI11
    // then leaves the parse by an exception, which the catch below turns into printed text and an
    // exit code.
    cli.set_version_flag(
        "--version", [] { return versionText(); },
        "print the game's version and those of the libraries it runs with");
    // Names the actual default in the help, for instance "scene to start in (default: homepage)",
    // or "none" when the list has no default.
    std::string sceneHelp = "scene to start in (default: " +
                            (scenes.defaultScene.empty() ? "none" : scenes.defaultScene) + ")";
    // The returned pointer is kept so that count() can tell after the parse whether the option was
    // given. The other pointers held below serve the same purpose or tie options together.
    auto* sceneOption = cli.add_option("--scene", o.scene, sceneHelp);
    // Numbers are read as text and checked here, so that a bad one gets a message that says
    // what is accepted.
    std::string seed, frameText;
    auto* seedOption =
        cli.add_option("--seed", seed,
                       "seed of the run's random generator, a whole number from 0 to 2^64-1, so "
                       "that a run can be replayed (default: taken from the clock)")
            ->type_name("N");
    auto* headless =
        cli.add_flag("--headless", o.headless,
                     "run without a window: --frames fixed 1/60 s ticks as fast as possible, "
                     "then print one line: level reached, kills, how the run ended, game time "
                     "and frames per second");
    auto* frames = cli.add_option("--frames", frameText,
                                  "ticks to run with --headless or before --screenshot, from 1")
                       ->type_name("N");
    auto* shot = cli.add_option("--screenshot", o.screenshot,
                                "run --frames ticks offscreen, then write the frame as a "
                                "540x960 PNG to FILE; needs no display");
    shot->type_name("FILE");
    // CLI11 enforces this during the parse: --screenshot without --frames is a usage error, so the
    // checks further down need not look for that case.
    shot->needs(frames);
    shot->excludes(headless);
    // A contact sheet is a job of its own, so it cannot be combined with a headless run or a
    // screenshot.
    auto* sheet =
        cli.add_option("--contact-sheet", o.contactSheet,
                       "write one PNG of every sprite, each labelled with its name and size, to "
                       "FILE and exit; needs no display")
            ->type_name("FILE")
            ->excludes(headless)
            ->excludes(shot);
    cli.add_flag("--check-data", o.checkData,
                 "load every data, sprite and configuration file and the font, print every "
                 "error and exit 1 on any, or print \"data ok\"");
    cli.add_flag("--stats", o.stats,
                 "when the window closes, print the frame times (p50, p95, p99, max) and a "
                 "histogram");
    cli.add_option("--font", o.font, "font file for Chinese text (see below)")->type_name("PATH");
    cli.add_option("--data-dir", o.dataDir, "folder for the saves and the log (see below)")
        ->type_name("DIR");
    cli.add_flag("--log-stderr", o.logStderr, "also write the game's log lines to stderr");
    cli.add_flag("--no-autoplay", o.noAutoplay,
                 "with --headless or --screenshot, no one plays: without it a built-in player "
                 "plays every page through the pointer as a person would (talent, chests, "
                 "equipment, shop skills, active skills, the hub), see content/player/"
                 "player_policy.h");
    auto* autoplay =
        cli.add_flag("--autoplay", o.autoplay,
                     "in the window too, the built-in player plays every page, as it does with "
                     "--headless; on the data folder's progress unless --data-dir names another");
    // This exclusion goes by name, so --no-autoplay must already have been added when this line
    // runs; moving the flag below it would make CLI11 throw while the options are being set up.
    autoplay->excludes("--no-autoplay");
    cli.add_flag("--take-ads", o.takeAds,
                 "the built-in player watches the rewarded adverts offered instead of declining "
                 "them");
    auto* script =
        cli.add_option(
               "--script", o.script,
               "press the steps of the input script FILE at their times, in the window too; "
               "it replaces the built-in player. Each line is \"TIME click PATH\" or "
               "\"TIME clickat X Y\" (TIME in seconds of game steps, 60 a second at every "
               "game speed and on in the pause menu, from the start, or \"+S\" after the "
               "previous step; a "
               "click waits for its object to show; \"#\" starts a comment). With the same "
               "--seed the same script plays the same run at the same game speed (menus and chest "
               "animations follow real time, so at another speed they last other numbers of "
               "steps and the run may differ). With --replay or --replay-file it "
               "presses the replay's bar as one watching would (Canvas/replaybar/speed, "
               "pause, quit). The format is described at the top of content/input_script.h")
            ->type_name("FILE");
    // The script takes the built-in player's place, so asking for both is refused rather than
    // letting one silently win.
    script->excludes(autoplay);
    // Sets the balance of a played game only. The simulate subcommand has its own --balance, bound
    // to sim.balance, and the two do not affect each other.
    cli.add_option("--balance", o.balance,
                   "play with the rules' numbers changed by FILE, as \"simulate --balance\" "
                   "does, so that a run a simulation played with it replays the same")
        ->type_name("FILE");
    // Read as text for the same reason as the seed: the check after the parse can then quote what
    // was typed.
    std::string replayText;
    auto* replay =
        cli.add_option("--replay", replayText,
                       "play run ID of the data folder's history again (leafroad history lists "
                       "them), in the window, or with --headless to its end, printing the line "
                       "the run printed; it plays in a store of its own and changes nothing")
            ->type_name("ID");
    // A run comes either from the history or from a file, so the two replay options shut each
    // other out.
    cli.add_option("--replay-file", o.replayFile,
                   "play the run a replay file holds (leafroad history --export), as --replay")
        ->type_name("FILE")
        ->excludes(replay);
    CLI::App* history = cli.add_subcommand(
        "history", "list the runs remembered in the data folder, newest first, one line each");
    // This local and hist are bound by reference, so they must live until the parse is over. They
    // reach the result only if the history subcommand was named.
    std::string exportId;
    HistoryCommand hist;
    history
        ->add_option("--export", exportId,
                     "write run ID as a replay file FILE, which --replay-file plays on another "
                     "machine")
        ->type_name("ID");
    // Without leading dashes the name makes this a positional argument. It stays optional for the
    // parser, because a plain listing needs no file; the check after the parse demands it when
    // --export is given.
    history->add_option("FILE", hist.exportFile, "the replay file --export writes");
    // Lets options of the main program be written after the subcommand too, so "history --data-dir
    // DIR" reaches o.dataDir.
    history->fallthrough();
    // The defaults in SimulateOptions hold for whatever is not given, so a bare "simulate" plays
    // 100 runs at difficulty 1 with seed 1.
    SimulateOptions sim;
    CLI::App* simulate = cli.add_subcommand(
        "simulate",
        "play many seeded runs headless with the built-in player, each its own world on a worker "
        "thread with its own store in memory, and write a report: runs.csv (one row a run, in "
        "seed order, the same for the same options on any machine), summary.md, levels.png "
        "(and campaign.png), and each run's presses as an input script under logs/ that "
        "\"leafroad --seed SEED --data-dir EMPTY_DIR --script FILE\" replays from a fresh store. "
        "Exits 1 when any run got stuck or "
        "failed.");
    simulate
        ->add_option("--runs", sim.runs,
                     "runs to play at each difficulty (with --campaign: campaigns; default 100)")
        ->check(CLI::PositiveNumber);
    // Zero cannot be typed here, so jobs is 0 only when the option is left out; simulationPlan
    // relies on that to choose the number of threads itself.
    simulate->add_option("--jobs", sim.jobs, "worker threads (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    // The delimiter splits one argument into several values and the range check applies to each:
    // "1,3" gives two difficulties, while "1,4" is refused. The list replaces the default rather
    // than adding to it.
    simulate
        ->add_option("--difficulty", sim.difficulties,
                     "difficulty chosen in the hub, 1 to 3; a list such as 1,2,3 plays --runs runs "
                     "(or campaigns) at each, on the same seeds (default 1)")
        ->delimiter(',')
        ->check(CLI::Range(1, 3));
    simulate->add_option("--seed", sim.seed,
                         "seed of the simulation; run i is seeded from it and i (default 1)");
    // As only positive numbers are accepted, a campaign of 0 can serve as the sign for separate
    // runs, and simulateCommand tests it that way.
    simulate
        ->add_option("--campaign", sim.campaign,
                     "play K runs in sequence on one store, the leaves carried into the hub "
                     "between them")
        ->check(CLI::PositiveNumber);
    simulate->add_option("--out", sim.out, "folder for the report (default: simulation)")
        ->type_name("DIR");
    simulate
        ->add_option(
            "--max-level", sim.maxLevel,
            "the player ends a run with the pause menu's end button once the hero fights this "
            "level (default 100)")
        ->check(CLI::PositiveNumber);
    // Bound to sim.takeAds, apart from the main program's flag of the same name; simulationPlan
    // reads this one.
    simulate->add_flag("--take-ads", sim.takeAds,
                       "the player watches the rewarded adverts instead of declining them");
    auto* balance =
        simulate
            ->add_option("--balance", sim.balance,
                         "play with the rules' numbers changed by FILE: a JSON file shaped like "
                         "assets/DataAssets/balance.json that names only the entries it changes "
                         "(an array's entries by place, {} for one kept as it is); everything "
                         "else comes from the shipped file")
            ->type_name("FILE");
    std::string compareA, compareB;
    // Nested under simulate, so naming compare means that simulate was parsed as well. The code
    // after the parse depends on that when it looks at compare only inside the simulate branch.
    CLI::App* compare = simulate->add_subcommand(
        "compare",
        "play the same seeds with the same options under two balances A and B (each a file "
        "of changes as --balance takes, or a whole balance file such as "
        "assets/DataAssets/balance.json) and write one report side by side: summary.md with "
        "per difficulty the level percentiles, the runs (and campaigns) past the first boss, "
        "the leaves per run and how runs ended, compare.png (and with --campaign "
        "campaign-boss-dN.png for each difficulty N), and "
        "runs-a.csv and runs-b.csv. The options of simulate may come before or after it");
    compare->add_option("A", compareA, "the first balance file")->required();
    compare->add_option("B", compareB, "the second balance file")->required();
    // Passes options that compare does not know up to simulate, which is what allows "simulate
    // compare A B --runs 50".
    compare->fallthrough();
    // The two files already say which balances to play, so a third from simulate's --balance is
    // refused.
    compare->excludes(balance);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as well as real errors. exit prints the fitting
        // text and returns the code, which is 0 for those requests.
        return cli.exit(e);
    }
    // Runs before any text is converted, so the conversions below can count on the numbers being
    // well formed.
    const std::string bad =
        badValue(o, frameText, frames->count() > 0, seed, seedOption->count() > 0,
                 sceneOption->count() > 0, shot->count() > 0, sheet->count() > 0, scenes);
    if (!bad.empty()) {
        std::fprintf(stderr, "%s\n", bad.c_str());
        return 2;
    }
    // In a window the player decides when to stop, so a tick count without --headless or
    // --screenshot is refused instead of being ignored.
    if (frames->count() && !o.headless && o.screenshot.empty()) {
        std::fprintf(stderr, "--frames needs --headless or --screenshot\n");
        return 2;
    }
    // Dereferencing needs no test, because badValue has already accepted the same text with the
    // same limits. Keep the two ranges alike, or an empty optional could be dereferenced here.
    if (frames->count())
        o.frames = *wholeNumber<int>(frameText, 1, std::numeric_limits<int>::max());
    // Without --seed the optional stays empty, which makes seedRandom take a seed from the clock.
    // A given 0 is a real seed and not a sign for "none".
    if (seedOption->count())
        o.seed = wholeNumber<uint64_t>(seed, 0, std::numeric_limits<uint64_t>::max());
    // A replay plays to its end; anything else without a window plays the frames it is given.
    if (o.headless && !frames->count() && !replay->count() && o.replayFile.empty()) {
        std::fprintf(stderr, "--headless needs --frames N (a replay plays to its end without)\n");
        return 2;
    }
    if (replay->count()) {
        // Run IDs start at 1 and must fit in 32 bits although the field is wider, so "0", "-3" and
        // "2147483648" all end in the message below.
        o.replay = wholeNumber<int64_t>(replayText, 1, std::numeric_limits<int32_t>::max());
        if (!o.replay) {
            std::fprintf(stderr,
                         "--replay takes the number of a run (leafroad history lists "
                         "them), found \"%s\"\n",
                         replayText.c_str());
            return 2;
        }
    }
    if (history->parsed()) {
        // Without --export the optional in hist stays empty, and the subcommand is a plain
        // listing.
        if (!exportId.empty()) {
            hist.exportId = wholeNumber<int64_t>(exportId, 1, std::numeric_limits<int32_t>::max());
            // The parser cannot ask for FILE only when --export is present, so the pair is checked
            // here: "history --export 3" alone fails, and so does a run number that is not whole.
            if (!hist.exportId || hist.exportFile.empty()) {
                std::fprintf(stderr,
                             "history --export takes the number of a run and a file: "
                             "history --export 3 run3.replay\n");
                return 2;
            }
        }
        // Having a value in o.history is how the caller learns that the subcommand was named, even
        // when both of its fields are empty.
        o.history = hist;
    }
    if (simulate->parsed()) {
        // The plain program name replaces argv[0], so the command shown in the report does not
        // depend on where the program was started from.
        sim.command = "leafroad";
        for (int i = 1; i < argc; ++i) sim.command += " " + std::string(argv[i]);
        // The list therefore holds either no entry or exactly two, A first; simulateCommand takes
        // a non-empty list as the request to compare.
        if (compare->parsed()) sim.compare = {compareA, compareB};
        o.simulate = sim;
    }
    // Done last, since an empty name given with --scene has been refused by now and only an option
    // left out gets the default. When the list has no default, the name stays empty.
    if (o.scene.empty()) o.scene = scenes.defaultScene;
    return o;
}

}  // namespace app
