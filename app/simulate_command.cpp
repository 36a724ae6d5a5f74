// Running a simulation from the command line and writing its report.
#include "app/simulate_command.h"

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/report_files.h"
#include "content/simulation/chart_scene.h"
#include "content/simulation/report.h"
#include "content/simulation/report_charts.h"
#include "content/simulation/simulation.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "frontend/frontend_error.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Plays a batch of seeded runs and writes what came of them into a report folder. simulateCommand
// turns the options into a plan, makes the folder, plays the runs while Progress reports on
// stderr, then writes the press logs, the tables, the charts and at last the summary that refers
// to them. A comparison of two balances branches off before any of this. The exit code is 1 when
// the plan, the folder or the report fails, and also when a run itself failed.
std::string clockText(double seconds) {
    // Adding a half before the cast rounds to the nearest second: 125.6 becomes 126 and is shown
    // as 2:06.
    const long s = static_cast<long>(seconds + 0.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

// Runs done, runs per second and time left: a bar redrawn in place on a terminal, a plain line
// every tenth of the way otherwise.
class Progress {
public:
    // One step of the count may stand for several runs, as a whole campaign does; runsPerUnit
    // turns steps into runs for the speed shown.
    explicit Progress(size_t runsPerUnit) : perUnit_(runsPerUnit), tty_(isatty(STDERR_FILENO)) {}

    void operator()(size_t done, size_t total) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        // With campaigns of 5 runs, 3 done after 10 seconds make 1.5 runs a second.
        const double rate = elapsed > 0 ? static_cast<double>(done * perUnit_) / elapsed : 0;
        // Assumes that the remaining units take as long as those done: 3 of 12 after 10 seconds
        // leaves 30. Before the first one is done there is nothing to go by, and the test avoids a
        // division by zero.
        const double left = done > 0 ? elapsed * static_cast<double>(total - done) / done : 0;
        char line[160];
        if (tty_) {
            constexpr int kWidth = 30;
            // Multiplying before dividing keeps the whole-number result useful: 50 of 200 fills 7
            // of the 30 places, where done / total alone would give 0 until the end.
            const int filled = static_cast<int>(kWidth * done / total);
            std::string bar(static_cast<size_t>(filled), '#');
            bar.resize(kWidth, '.');
            std::snprintf(line, sizeof line, "\r[%s] %zu/%zu, %.1f runs/s, %s left ", bar.c_str(),
                          done, total, rate, clockText(left).c_str());
            std::fputs(line, stderr);
            if (done == total) std::fputs("\n", stderr);
        } else if (done == total || done * 10 / total != (done - 1) * 10 / total) {
            // Reached only when the count enters a new tenth or is complete: of 200, the 20th
            // gives 1 against 0 for the 19th and prints, while the 21st does not.
            std::snprintf(line, sizeof line, "simulate: %zu of %zu done, %.1f runs/s, %s left\n",
                          done, total, rate, clockText(left).c_str());
            std::fputs(line, stderr);
        }
        std::fflush(stderr);
    }

private:
    // The clock starts at construction, so a Progress should be made just before the work it
    // measures.
    Clock::time_point start_ = Clock::now();
    size_t perUnit_;
    bool tty_;
};

// Gives the path relative to the report folder, and the summary and the replay command use the
// same one. Run 0 of campaign 3 at difficulty 2 with seed 7 becomes
// logs/difficulty2-campaign3-run1-seed7.txt; outside a campaign the run number is used as it is,
// from a negative campaign value.
std::string logName(const content::RunRecord& r) {
    const std::string head = "logs/difficulty" + std::to_string(r.difficulty) + "-";
    const std::string seed = "-seed" + std::to_string(r.seed) + ".txt";
    if (r.campaign >= 0)
        return head + "campaign" + std::to_string(r.campaign) + "-run" + std::to_string(r.run + 1) +
               seed;
    return head + "run" + std::to_string(r.run) + seed;
}

// The press log as an input script, with a comment saying how to replay it (with the balance it
// was played with) and what it plays.
std::string logText(const content::RunRecord& r, const std::string& balance) {
    // The script path is relative, so the command is meant to be run inside the report folder. The
    // temporary folder gives the replay an empty store to start from.
    std::string head = "# leafroad --seed " + std::to_string(r.seed) +
                       (balance.empty() ? "" : " --balance " + balance) +
                       " --data-dir \"$(mktemp -d)\" --script " + logName(r) + "\n";
    if (r.campaign >= 0)
        head += "# the campaign's runs 1 to " + std::to_string(r.run + 1) + "; the last ends (" +
                r.ending + ") at level " + std::to_string(r.level) + "\n";
    else
        head += "# ends (" + r.ending + ") at level " + std::to_string(r.level) + "\n";
    return head + r.inputLog;
}

}  // namespace

// The balance file is passed apart from the options, so a caller can build plans that differ in
// nothing but their balance. Without one, plan.balance keeps its default.
content::SimulationPlan simulationPlan(const SimulateOptions& o, const std::string& balanceFile) {
    content::SimulationPlan plan;
    if (!balanceFile.empty()) {
        engine::Resources resources;
        plan.balance = leaf::changedBalanceFile(*leaf::loadBalance(resources), balanceFile);
    }
    plan.runs = o.runs;
    // hardware_concurrency may return 0 when the number of cores is unknown, so at least one
    // worker is forced.
    plan.jobs =
        o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    plan.seed = o.seed;
    plan.campaign = o.campaign;
    plan.difficulties = o.difficulties;
    plan.policy.takeAds = o.takeAds;
    plan.limits.maxLevel = o.maxLevel;
    return plan;
}

int simulateCommand(const SimulateOptions& o, const std::string& font) {
    // Must come first: a comparison has its own two balance files and does not use the single plan
    // built below.
    if (!o.compare.empty()) return compareCommand(o, font);
    content::SimulationPlan plan;
    try {
        // Built before the folder is made, so a faulty balance file ends the command without
        // leaving an empty report behind.
        plan = simulationPlan(o, o.balance);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "leafroad: %s\n", e.what());
        return 1;
    }

    const std::filesystem::path dir = o.out;
    std::error_code ec;
    // Creates the report folder and its logs folder in one call; folders that already exist are no
    // error.
    std::filesystem::create_directories(dir / "logs", ec);
    if (ec) {
        std::fprintf(stderr, "leafroad: cannot make the report folder %s: %s\n",
                     dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    Progress progress(o.campaign > 0 ? static_cast<size_t>(o.campaign) : 1);
    const Clock::time_point start = Clock::now();
    std::vector<content::RunRecord> records =
        content::simulate(plan, [&](size_t done, size_t total) { progress(done, total); });
    // Taken before any file is written, so the time reported covers the runs and not the report.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();

    try {
        content::SummaryFacts facts;
        facts.wallSeconds = wall;
        facts.jobs = plan.jobs;
        facts.command = o.command;
        for (const content::RunRecord& r : records)
            writeFile(dir / logName(r), logText(r, o.balance));
        // A negative index means that there is no run to name; worstRun is asked only after that
        // test, and both log names otherwise stay unset.
        if (int best = content::bestRun(records); best >= 0) {
            facts.bestLog = logName(records[static_cast<size_t>(best)]);
            facts.worstLog = logName(records[static_cast<size_t>(content::worstRun(records))]);
        }
        writeFile(dir / "runs.csv", content::runsCsv(records));
        {
            // writeChart needs an SDL session, and this block ends it as soon as the last chart is
            // written.
            frontend::SdlSession session(0);
            writeChart(content::levelHistogram(records), dir / "levels.png", font);
            facts.charts.push_back("levels.png");
            // One chart a difficulty: pooled, an easy difficulty's line hides a hard one's wall.
            if (o.campaign > 0)
                for (int32_t difficulty : plan.difficulties) {
                    const std::string name = "campaign-d" + std::to_string(difficulty) + ".png";
                    writeChart(content::campaignChart(records, difficulty), dir / name, font);
                    facts.charts.push_back(name);
                }
        }
        if (o.campaign > 0) writeFile(dir / "campaigns.md", content::campaignMarkdown(records));
        // Written last because facts has to hold the log names and every chart name by then.
        writeFile(dir / "summary.md", content::summaryMarkdown(records, facts));
    } catch (const frontend::FrontendError& e) {
        std::fprintf(stderr, "leafroad: %s\n", e.what());
        return 1;
    }
    int failed = 0;
    // Failed runs do not stop the report: it is complete by now, and they only change the exit
    // code to 1.
    for (const auto& r : records) failed += r.failed();
    std::printf("%zu runs in %.1f s; report in %s\n", records.size(), wall, dir.string().c_str());
    if (failed) {
        std::fprintf(stderr, "leafroad: %d run%s stuck or failed; see runs.csv\n", failed,
                     failed == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

}  // namespace app
